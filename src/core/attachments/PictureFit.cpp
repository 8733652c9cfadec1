#include "PictureFit.h"

#include "app/FitIntoBox.h"

#include <cmath>

namespace {

QRect CentredInBox(const QSize &drawn, const QSize &box)
{
    const auto offset = [](int boxSide, int drawnSide) { return int(std::lround((boxSide - drawnSide) / 2.0)); };
    return QRect(QPoint(offset(box.width(), drawn.width()), offset(box.height(), drawn.height())), drawn);
}

} // namespace

QRect FitPictureIntoBox(const QSize &picture, const QSize &box)
{
    const bool fits = picture.width() <= box.width() && picture.height() <= box.height();
    return fits ? CentredInBox(picture, box) : FillBoxWithPicture(picture, box);
}

QRect FillBoxWithPicture(const QSize &picture, const QSize &box)
{
    if (picture.isEmpty())
        return QRect();
    // Scaling into a box without area (a window not laid out yet) would give nothing to look at.
    if (box.isEmpty())
        return CentredInBox(picture, box);
    return CentredInBox(FitIntoBox(box.width(), box.height(), picture.width(), picture.height()), box);
}
