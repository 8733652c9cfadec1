#include "attachments/PictureZoom.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

struct ZoomCase
{
    const char *zoom;
    QRect paintBox;
    QSize canvas;
    bool scrollBars;
};

TEST(PictureZoomTest, PlacesAPictureForEveryEntryOfTheZoomList)
{
    // An 800 x 600 picture in a viewing area of 1000 x 700.
    const ZoomCase cases[] = {
        {"10%", {460, 2, 80, 60}, {1000, 700}, true},
        {"25%", {400, 2, 200, 150}, {1000, 700}, true},
        {"50%", {300, 2, 400, 300}, {1000, 700}, true},
        {"75%", {200, 2, 600, 450}, {1000, 700}, true},
        {"100%", {100, 2, 800, 600}, {1000, 700}, true},
        // Wider than the area: 10 pixels from the left, and as much room on the far sides.
        {"150%", {10, 2, 1200, 900}, {1220, 904}, true},
        {"200%", {10, 2, 1600, 1200}, {1620, 1204}, true},
        // The area's width less 60; higher than the area, so it scrolls down.
        {"Fensterbreite", {30, 2, 940, 705}, {1000, 709}, true},
        // Into 990 x 690, limited by the height.
        {"Ganze Seite", {40, 2, 920, 690}, {1000, 700}, false},
        // A zoom from a damaged file is no reason to show nothing.
        {"300%", {40, 2, 920, 690}, {1000, 700}, false},
    };
    for (const ZoomCase &c : cases) {
        SCOPED_TRACE(c.zoom);
        const PictureZoom::Layout layout = PictureZoom::layOut({800, 600}, {1000, 700}, QString::fromUtf8(c.zoom));
        EXPECT_EQ(layout.paintBox, c.paintBox);
        EXPECT_EQ(layout.canvas, c.canvas);
        EXPECT_EQ(layout.scrollBars, c.scrollBars);
    }
}

TEST(PictureZoomTest, WholePageEnlargesASmallPicture)
{
    EXPECT_EQ(PictureZoom::layOut({32, 32}, {1000, 700}, PictureZoom::WholePage).paintBox, QRect(155, 2, 690, 690));
}

TEST(PictureZoomTest, IconsStartAtTheirOwnSizeAndABadSettingGivesTheWholePage)
{
    EXPECT_EQ(PictureZoom::standardViewFor("/bilder/Logo.ICO", "50%"), "100%");
    EXPECT_EQ(PictureZoom::standardViewFor("/bilder/icon.png", "50%"), "50%");
    EXPECT_EQ(PictureZoom::standardView("Fensterbreite"), "Fensterbreite");
    EXPECT_EQ(PictureZoom::standardView("120%"), "Ganze Seite");
    EXPECT_EQ(PictureZoom::standardView(""), "Ganze Seite");
}

} // namespace
