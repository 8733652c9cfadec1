/*
 * Turns a zoom entry into a layout. layOut maps an unknown zoom to "Ganze Seite", and ZoomedSize
 * computes the drawn size: a percentage scales both sides, the window-width view fixes the width
 * less a scroll-bar margin, and the whole-page view fills the area less a margin through
 * FillBoxWithPicture. layOut then places that size and grows the canvas around it. The entries
 * list alone decides which zooms are valid, for isEntry, Percentage and standardView.
 */
#include "PictureZoom.h"

#include "PictureFit.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace PictureZoom {

namespace {

constexpr int WindowWidthMargin = 60;
constexpr int WholePageMargin = 10;
constexpr int LeftMarginWhenWider = 10;
constexpr int TopMargin = 2;

int Scaled(int side, double factor)
{
    return int(std::lround(side * factor));
}

// The percentage of "10%" .. "200%"; nothing for the fitted views.
std::optional<int> Percentage(const QString &zoom)
{
    // Checking the list first keeps a text such as "33%" from being taken as a percentage.
    if (!zoom.endsWith(u'%') || !isEntry(zoom))
        return std::nullopt;
    return zoom.chopped(1).toInt();
}

QSize ZoomedSize(const QSize &picture, const QSize &viewingArea, const QString &zoom)
{
    if (const std::optional<int> percent = Percentage(zoom))
        return QSize(Scaled(picture.width(), *percent / 100.0), Scaled(picture.height(), *percent / 100.0));
    if (zoom == WindowWidth) {
        // The width is at least 1 pixel, so an area narrower than the margin still gives a
        // picture. The height keeps the proportions: an 800x600 picture in a 460-wide area gets
        // width 400 and height 300.
        const int width = std::max(1, viewingArea.width() - WindowWidthMargin);
        return QSize(width, Scaled(picture.height(), double(width) / picture.width()));
    }
    // Whole page leaves a 10-pixel margin. A box shrunk to nothing is raised to 1x1, because
    // FillBoxWithPicture returns the picture unscaled for an empty box.
    const QSize box = viewingArea - QSize(WholePageMargin, WholePageMargin);
    return FillBoxWithPicture(picture, box.expandedTo(QSize(1, 1))).size();
}

} // namespace

const QStringList &entries()
{
    static const QStringList list = {QStringLiteral("10%"), QStringLiteral("25%"),  QStringLiteral("50%"),
                                     QStringLiteral("75%"), Original,              QStringLiteral("150%"),
                                     QStringLiteral("200%"), WindowWidth,          WholePage};
    return list;
}

bool isEntry(const QString &zoom)
{
    return entries().contains(zoom);
}

QString standardView(const QString &setting)
{
    return isEntry(setting) ? setting : WholePage;
}

QString standardViewFor(const QString &picturePath, const QString &standardView)
{
    return picturePath.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive) ? Original : standardView;
}

Layout layOut(const QSize &picture, const QSize &viewingArea, const QString &zoom)
{
    if (picture.isEmpty())
        return {QRect(), viewingArea, false};
    const QString known = isEntry(zoom) ? zoom : WholePage;
    const QSize size = ZoomedSize(picture, viewingArea, known);
    // With an area 500 wide, a 300-wide picture gets left 100. A 600-wide picture gets left 10,
    // and the canvas becomes 620 wide (right 609, + 1, + 10).
    const int left = size.width() > viewingArea.width()
                         ? LeftMarginWhenWider
                         : int(std::lround((viewingArea.width() - size.width()) / 2.0));
    const QRect paintBox(QPoint(left, TopMargin), size);
    // The canvas keeps the same margin on the far sides, so the picture can be scrolled clear of the edge.
    const QSize canvas = viewingArea.expandedTo(QSize(paintBox.right() + 1 + left, paintBox.bottom() + 1 + TopMargin));
    // Only the whole-page view goes without scroll bars; every other zoom asks for them, even when
    // the picture fits.
    return {paintBox, canvas, known != WholePage};
}

} // namespace PictureZoom
