#include "attachments/PictureFit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase
{
    QSize picture;
    QSize box;
    QRect shrinkOnly;
    QRect fill;
};

TEST(PictureFitTest, PlacesThePictureCentredAndScaledByTheLargerRatio)
{
    const FitCase cases[] = {
        // A photo wider than the box: touches its sides, centred vertically.
        {{1600, 1200}, {400, 400}, {0, 50, 400, 300}, {0, 50, 400, 300}},
        // A small picture keeps its size unless the box is to be filled.
        {{100, 50}, {400, 400}, {150, 175, 100, 50}, {0, 100, 400, 200}},
        // Higher than the box only; the sides are rounded, a half pixel of margin goes to the left.
        {{300, 1000}, {401, 300}, {156, 0, 90, 300}, {156, 0, 90, 300}},
        // Exactly the box.
        {{400, 300}, {400, 300}, {0, 0, 400, 300}, {0, 0, 400, 300}},
        // A box not laid out yet: the picture is not scaled to nothing.
        {{100, 50}, {0, 0}, {-50, -25, 100, 50}, {-50, -25, 100, 50}},
    };
    for (const FitCase &fit : cases) {
        SCOPED_TRACE(testing::Message() << fit.picture.width() << "x" << fit.picture.height() << " in "
                                        << fit.box.width() << "x" << fit.box.height());
        EXPECT_EQ(FitPictureIntoBox(fit.picture, fit.box), fit.shrinkOnly);
        EXPECT_EQ(FillBoxWithPicture(fit.picture, fit.box), fit.fill);
    }
}

TEST(PictureFitTest, APictureWithoutAreaDrawsNothing)
{
    EXPECT_TRUE(FitPictureIntoBox(QSize(0, 0), QSize(400, 400)).isEmpty());
    EXPECT_TRUE(FillBoxWithPicture(QSize(0, 0), QSize(400, 400)).isEmpty());
}

} // namespace
