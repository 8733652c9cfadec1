/*
 * Computes where the preview draws a sheet inside its client area, and where the printable area
 * lies on that sheet, both in client pixels.
 */
#include "PrintSheetPlacement.h"

#include "PrintTexts.h"

#include <cmath>

namespace {

// The sheet scaled by `factor` and centred across the client width again.
QRectF scaledAcross(const QRectF &sheet, qreal factor, int clientWidth)
{
    const qreal width = sheet.width() * factor;
    return QRectF(clientWidth / 2.0 - width / 2.0, sheet.top(), width, sheet.height() * factor);
}

} // namespace

QRect SheetRect(const QSize &client, const PrintPageGeometry &geometry, const QString &paperName, bool fullView)
{
    // A zero paper size, or a client 16 pixels high or less, gives an empty rect.
    if (geometry.paperWidth <= 0 || geometry.paperHeight <= 0 || client.height() <= 16)
        return {};
    const qreal cw = client.width();
    const qreal ch = client.height();
    const qreal paperAspect = qreal(geometry.paperWidth) / geometry.paperHeight;
    const qreal boxAspect = (cw - 10) / (ch - 8);
    QRectF sheet;
    // A box narrower than the paper makes width the limit. A 400x600 client with A4 gives aspects
    // 0.659 < 0.707, so the sheet is 380 wide and about 537 high, with its top near 39.
    if (boxAspect < paperAspect) {
        const qreal width = cw - 20;
        const qreal height = width / paperAspect;
        sheet = QRectF(10, ch / 2 + 8 - height / 2, width, height);
    } else if (!fullView) {
        const qreal height = ch - 16;
        const qreal width = height * paperAspect;
        sheet = QRectF(cw / 2 - width / 2, 8, width, height);
    } else {
        return QRect(20, 8, geometry.paperWidth * 5, geometry.paperHeight * 5);
    }
    if (!fullView) {
        if (paperName == PrintTexts::PaperA5)
            sheet = scaledAcross(sheet, 0.72, client.width());
        else if (paperName != PrintTexts::PaperA4 && (geometry.paperWidth < 210 || geometry.paperHeight < 290))
            sheet = scaledAcross(sheet, geometry.paperHeight / 210.0, client.width());
    }
    return sheet.toRect();
}

QRect PageImageRect(const QRect &sheet, const PrintPageGeometry &geometry)
{
    if (geometry.paperHeight <= 0)
        return {};
    // The scale is sheet pixels per millimetre, taken from the height alone; a 594-pixel A4 sheet
    // gives 2, so a 4 mm left strip puts the page 8 pixels in.
    const qreal scale = qreal(sheet.height()) / geometry.paperHeight;
    return QRectF(sheet.left() + geometry.leftOffset * scale, sheet.top() + geometry.topOffset * scale,
                  geometry.printableWidth * scale, geometry.printableHeight * scale)
        .toRect();
}
