/*
 * Tests page geometry, paper choice, picture placement and the printout of a single note.
 * PrintPageGeometry measures a QPageLayout in millimetres and uses page units of a tenth of a
 * millimetre. SelectPaper maps a paper name onto the printer's page sizes. PictureRectOnPage
 * scales a picture into the printable area or the whole sheet. PrintSingleNote writes a real PDF,
 * which is read back with the poppler tools from PrintPdfText.h.
 */
#include "PrintPdfText.h"
#include "QStringPrinter.h"
#include "output/PrintPageGeometry.h"
#include "output/PrintPicture.h"
#include "output/PrintSingleNote.h"
#include "store/TNotiz.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PrintPageGeometry, MeasuresThePrintableAreaAndTheUnprintableStrips)
{
    // Margins are left 4, top 5, right 6 and bottom 7 mm, in QMarginsF order.
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(4, 5, 6, 7),
                             QPageLayout::Millimeter);
    const PrintPageGeometry geometry = PrintPageGeometry::of(layout);

    EXPECT_EQ(geometry.paperWidth, 210);
    EXPECT_EQ(geometry.paperHeight, 297);
    // Printable width is 210 - 4 - 6 = 200 mm, and height is 297 - 5 - 7 = 285 mm.
    EXPECT_EQ(geometry.printableWidth, 200);
    EXPECT_EQ(geometry.printableHeight, 285);
    // Ten page units to the millimetre: 200 mm gives 2000.
    EXPECT_EQ(geometry.pageUnits(), QSize(2000, 2850));
    EXPECT_EQ(geometry.unprintableHint(),
              QStringLiteral("Nicht bedruckbar: links: 4 mm, rechts: 6 mm, oben: 5 mm, unten: 7 mm."));
}

TEST(PrintPaper, SelectsThePrintersFirstPaperOfTheName)
{
    const QList<QPageSize> printerPapers{QPageSize(QPageSize::Letter), QPageSize(QPageSize::A4),
                                         QPageSize(QPageSize::A5), QPageSize(QPageSize::DLE)};
    EXPECT_EQ(SelectPaper(QStringLiteral("DIN A5"), printerPapers), QPageSize(QPageSize::A5));
    // Names match regardless of case. "Umschlag DL" selects the DL envelope. A size the printer
    // lacks, or a name not known, gives nullopt.
    EXPECT_EQ(SelectPaper(QStringLiteral("din a4"), printerPapers), QPageSize(QPageSize::A4));
    EXPECT_EQ(SelectPaper(QStringLiteral("Umschlag DL"), printerPapers), QPageSize(QPageSize::DLE));
    EXPECT_EQ(SelectPaper(QStringLiteral("DIN A3"), printerPapers), std::nullopt) << "the printer has none";
    EXPECT_EQ(SelectPaper(QStringLiteral("Brief"), printerPapers), std::nullopt);
}

TEST(PrintPicture, FillsThePrintableAreaOrTheWholeSheet)
{
    // 5 mm margins leave 200 x 287 mm, or 2000 x 2870 units. A 400 x 300 picture scaled to 2000
    // wide is 1500 high, and 1575 high on the 2100-unit sheet. A 100 x 574 picture scaled to 2870
    // high is 500 wide, set at (2000 - 500) / 2 = 750.
    const PrintPageGeometry geometry = PrintPageGeometry::of(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
    // A small landscape picture is enlarged to the width.
    EXPECT_EQ(PictureRectOnPage(QSize(400, 300), geometry, true), QRect(0, 0, 2000, 1500));
    // The whole sheet begins 5 mm before the printable area.
    EXPECT_EQ(PictureRectOnPage(QSize(400, 300), geometry, false), QRect(-50, -50, 2100, 1575));
    // A tall picture is as high as the area and stands in the middle.
    EXPECT_EQ(PictureRectOnPage(QSize(100, 574), geometry, true), QRect(750, 0, 500, 2870));
}

// The single note's text is as high on a coarse printer as on a fine one.
TEST(PrintSingleNote, PrintsItsTextAboutTenPointHighAtAnyResolution)
{
    QTemporaryDir dir;
    TNotiz note;
    note.Stichwort = QStringLiteral("Einkauf");
    note.Kategorie = QStringLiteral("Privat");
    note.CreateTime = QStringLiteral("20240305101500");
    QStringList text;
    // 120 lines joined by \x02 are more than one A4 sheet holds, so the printout must go on to a
    // second page.
    for (int i = 1; i <= 120; ++i)
        text << QStringLiteral("Zeile%1").arg(i);
    note.Notiz = text.join(QChar(0x02));

    // The same note is printed at a coarse and a fine resolution so the text height can be
    // compared.
    for (const int dpi : {300, 1200}) {
        const QString pdf = dir.filePath(QStringLiteral("notiz%1.pdf").arg(dpi));
        {
            QPdfWriter writer(pdf);
            writer.setResolution(dpi);
            writer.setPageLayout(PdfPageLayout(QStringLiteral("DIN A4")));
            // The date passed in is the printing date, shown after "Ausdruck vom".
            ASSERT_TRUE(PrintSingleNote(writer, note, {}, QDate(2024, 3, 5)).ok());
        }
        const QString plain = PdfText(pdf);
        EXPECT_TRUE(plain.contains(QStringLiteral("Ausdruck vom: Di, 05.03.2024"))) << dpi;
        EXPECT_TRUE(plain.contains(QStringLiteral("Erfasst am:"))) << dpi;
        EXPECT_TRUE(plain.contains(QStringLiteral("05.03.2024"))) << dpi;
        EXPECT_TRUE(plain.contains(QStringLiteral("Zeile120"))) << dpi;
        EXPECT_EQ(PdfPageCount(pdf), 2) << "the text goes on on a second sheet at " << dpi << " dpi";

        // The height of the word "Zeile1" in points, from the word boxes.
        const QRegularExpression box(QStringLiteral("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">Zeile1<"));
        // With -bbox, pdftotext writes word boxes with yMin and yMax in points. The closing "<"
        // keeps Zeile10 to Zeile120 from matching.
        const QRegularExpressionMatch match = box.match(PdfText(pdf, {QStringLiteral("-bbox")}));
        ASSERT_TRUE(match.hasMatch()) << dpi;
        const double height = match.captured(2).toDouble() - match.captured(1).toDouble();
        // A height between 8 and 13 points at both 300 and 1200 dpi shows the font does not shrink
        // or grow with the resolution.
        EXPECT_GT(height, 8.0) << dpi;
        EXPECT_LT(height, 13.0) << dpi;
    }
}

} // namespace
