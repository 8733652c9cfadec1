#include "PrintPicture.h"

#include "app/FitIntoBox.h"

#include <QPainter>

// Places and draws one picture, inside the printable area or over the whole sheet. The sheet's box
// starts at negative coordinates because the origin is the printable area's corner.
QRect PictureRectOnPage(const QSize &picture, const PrintPageGeometry &geometry, bool fitIn)
{
    constexpr int Units = PrintPageGeometry::UnitsPerMm;
    // The page's origin is the printable area's corner; the sheet begins before it.
    const QRect box = fitIn ? QRect(QPoint(0, 0), geometry.pageUnits())
                            : QRect(-geometry.leftOffset * Units, -geometry.topOffset * Units,
                                    geometry.paperWidth * Units, geometry.paperHeight * Units);
    const QSize size = FitIntoBox(box.width(), box.height(), picture.width(), picture.height());
    // With fitIn off and a 4 mm left strip, the box starts at -40, 2100 units wide, so a fitted
    // width of 1500 starts at -40 + 300 = 260.
    return QRect(box.left() + (box.width() - size.width()) / 2, box.top(), size.width(), size.height());
}

void PrintPicture(QPainter &painter, const QImage &picture, const PrintPageGeometry &geometry, bool fitIn)
{
    if (picture.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(PictureRectOnPage(picture.size(), geometry, fitIn), picture);
    painter.restore();
}
