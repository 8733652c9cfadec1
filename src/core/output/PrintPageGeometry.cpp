/*
 * Turns a Qt page layout into whole-millimetre paper and printable sizes, builds the PDF page
 * layout for a paper name, and maps a paper name to the key used to pick among a printer's page
 * sizes. SelectPaper goes through FindPaperName, so both follow the same name rules.
 */
#include "PrintPageGeometry.h"

#include "PrintTexts.h"

#include <QRectF>

#include <cmath>

namespace {

int roundMm(qreal mm)
{
    return int(std::lround(mm));
}

} // namespace

PrintPageGeometry PrintPageGeometry::of(const QPageLayout &layout)
{
    const QRectF paper = layout.fullRect(QPageLayout::Millimeter);
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    PrintPageGeometry geometry;
    geometry.paperWidth = roundMm(paper.width());
    geometry.paperHeight = roundMm(paper.height());
    geometry.printableWidth = roundMm(printable.width());
    geometry.printableHeight = roundMm(printable.height());
    // Left and top are measured, but right and bottom are derived from the rounded values, so the
    // strips and the printable size always add up to the rounded paper size; paper 210, printable
    // 202 and left 4 give right 4.
    geometry.leftOffset = roundMm(printable.left() - paper.left());
    geometry.topOffset = roundMm(printable.top() - paper.top());
    geometry.rightOffset = geometry.paperWidth - (geometry.printableWidth + geometry.leftOffset);
    geometry.bottomOffset = geometry.paperHeight - (geometry.printableHeight + geometry.topOffset);
    return geometry;
}

QString PrintPageGeometry::unprintableHint() const
{
    return QStringLiteral("Nicht bedruckbar: links: %1 mm, rechts: %2 mm, oben: %3 mm, unten: %4 mm.")
        .arg(leftOffset)
        .arg(rightOffset)
        .arg(topOffset)
        .arg(bottomOffset);
}

QPageLayout PdfPageLayout(const QString &paperName)
{
    // Any name other than "DIN A5", an empty one included, gives A4; the margins are zero, so the
    // whole sheet is printable.
    const QPageSize size(paperName == PrintTexts::PaperA5 ? QPageSize::A5 : QPageSize::A4);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
}

QString FindPaperName(const QString &paperName)
{
    for (const char *key : {"A3", "A4", "A5"}) {
        if (paperName.compare(QStringLiteral("DIN ") + QLatin1String(key), Qt::CaseInsensitive) == 0)
            return QLatin1String(key);
    }
    if (paperName.contains(QStringLiteral("dl"), Qt::CaseInsensitive))
        return QStringLiteral("DL");
    return {};
}

std::optional<QPageSize> SelectPaper(const QString &paperName, const QList<QPageSize> &supported)
{
    const QString key = FindPaperName(paperName);
    if (key.isEmpty())
        return std::nullopt;
    for (const QPageSize &size : supported) {
        if (size.name().contains(key, Qt::CaseInsensitive))
            return size;
    }
    return std::nullopt;
}
