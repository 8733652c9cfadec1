/*
 * Turns a mouse drag over a screen copy into the rectangle inside the frame drawn around it. It
 * also tells a screen copy that holds no picture from one that does.
 */
#include "CaptureArea.h"

std::optional<QRect> CaptureArea(QPoint start, QPoint end)
{
    if (end.x() <= start.x() || end.y() <= start.y())
        return std::nullopt;
    // The frame takes one pixel on each side. A drag from (10,10) to (15,13) leaves 3 by 1 pixels,
    // starting at (11,11).
    const QSize inside(end.x() - start.x() - 2, end.y() - start.y() - 2);
    if (inside.isEmpty())
        return std::nullopt;
    return QRect(start + QPoint(1, 1), inside);
}

bool IsBlankScreenCopy(const QImage &image)
{
    if (image.isNull())
        return true;
    // Converting to RGB32 gives every row the same 32-bit pixel layout, so each scan line can be
    // read as QRgb values whatever the source format was.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (qRed(line[x]) | qGreen(line[x]) | qBlue(line[x]))
                return false;
        }
    }
    return true;
}
