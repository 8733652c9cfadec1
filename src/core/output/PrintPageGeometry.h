#pragma once

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>
#include <QString>

#include <optional>

// A sheet of paper and the part of it a printer reaches, in whole millimetres. Printouts are drawn
// in tenths of a millimetre with the origin at the printable area's top left corner, so one drawing
// serves the preview image, any printer and a PDF alike.
struct PrintPageGeometry
{
    static constexpr int UnitsPerMm = 10;

    int paperWidth = 0;
    int paperHeight = 0;
    int printableWidth = 0;
    int printableHeight = 0;
    int leftOffset = 0; // the unprintable strips
    int topOffset = 0;
    int rightOffset = 0;
    int bottomOffset = 0;

    // Measured from a printer's (or a PDF writer's) page layout.
    static PrintPageGeometry of(const QPageLayout &layout);

    // The printable area in drawing units.
    QSize pageUnits() const { return {printableWidth * UnitsPerMm, printableHeight * UnitsPerMm}; }
    // "Nicht bedruckbar: links: 4 mm, rechts: 4 mm, oben: 4 mm, unten: 4 mm."
    QString unprintableHint() const;

    bool operator==(const PrintPageGeometry &) const = default;
};

// The page layout of a PDF without a printer: the paper portrait and all of it printable.
QPageLayout PdfPageLayout(const QString &paperName);

// What a paper's name must contain to be the one meant: "A3", "A4", "A5", or "DL" when the name
// contains "dl"; empty for any other name.
QString FindPaperName(const QString &paperName);
// The first of the printer's papers whose name holds the key of FindPaperName, letter case aside;
// nothing for an unknown name, so the printer keeps its paper.
std::optional<QPageSize> SelectPaper(const QString &paperName, const QList<QPageSize> &supported);
