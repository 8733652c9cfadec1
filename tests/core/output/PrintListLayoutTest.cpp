/*
 * Tests the list printout. PrintLineBreaker wraps text to a width measured with PrintCharWidths.
 * PrintListMetrics derives line pitch and font from paper, layout and margins.
 * PrintListLayout::build splits the chosen notes into pages of title, text and End lines. The
 * fixture appends notes to a NoteCollection and records each index in all, the selection passed to
 * build. printedLines flattens every page back into text so a test can compare the whole printout.
 */
#include "QStringPrinter.h"
#include "output/PrintLineBreaker.h"
#include "output/PrintListLayout.h"
#include "store/NoteCollection.h"
#include "store/Scrambler.h"

#include <gtest/gtest.h>

namespace {

// A fixed 30-pixel font, so the widths that every case measures come from one font.
QFont bodyFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(30);
    return font;
}

struct BreakCase
{
    const char *name;
    const char *text;
    // The expected lines in order; a blank at a break stays at the end of the earlier line.
    std::vector<const char *> lines;
};

class LineBreaking : public ::testing::TestWithParam<BreakCase>
{};

TEST_P(LineBreaking, BreaksAtBlanksAndLineBreaks)
{
    const PrintCharWidths widths(bodyFont());
    // Room for "aaaa aaaa" and not a character more.
    const PrintLineBreaker breaker(widths, widths.of(u"aaaa aaaa"));
    QStringList expected;
    for (const char *line : GetParam().lines)
        expected << QString::fromUtf8(line);
    EXPECT_EQ(breaker.wrap(QString::fromUtf8(GetParam().text)), expected);
}

// In the third case "aaaa aaaa " with its trailing blank is too wide, so the break comes after the
// first blank. An empty text still gives one empty line, and a final line break gives a trailing
// empty line. The last argument names each case so a failure shows which text broke.
INSTANTIATE_TEST_SUITE_P(
    Print, LineBreaking,
    ::testing::Values(BreakCase{"Fits", "aaaa aaaa", {"aaaa aaaa"}},
                      BreakCase{"AfterLastBlankThatFits", "aaaa aaaa aaaa", {"aaaa ", "aaaa aaaa"}},
                      BreakCase{"EmptyText", "", {""}},
                      BreakCase{"EmptyLinesKept", "eins\n\nzwei", {"eins", "", "zwei"}},
                      BreakCase{"EndingInLineBreak", "eins\n", {"eins", ""}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PrintLineBreaker, AWordWiderThanTheLineOverrunsByAtMostOneCharacter)
{
    const PrintCharWidths widths(bodyFont());
    const qreal limit = widths.of(u"aaaa aaaa");
    // Forty m's are far wider than the limit, so the word itself has to be cut across several
    // lines.
    const QString word(40, u'm');
    const QStringList lines = PrintLineBreaker(widths, limit).wrap(QStringLiteral("ab ") + word);

    // At least "ab ", one full middle piece and the rest of the word.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.first(), QStringLiteral("ab "));
    EXPECT_EQ(lines.join(QString()), QStringLiteral("ab ") + word) << "nothing lost, nothing doubled";
    // The last piece may be short, so only the middle pieces are checked. Each is wider than the
    // limit, yet fits without its last character, so it overruns by at most one character.
    for (const QString &line : lines.mid(1, lines.size() - 2)) {
        EXPECT_GT(widths.of(line), limit);
        EXPECT_LE(widths.of(QStringView(line).chopped(1)), limit);
    }
}

// Notes on a sheet whose every millimetre is printable, with the usual margins of 10 mm.
class PrintListLayoutTest : public ::testing::Test
{
protected:
    // Builds the metrics for a layout with equal top and bottom margins in millimetres. ListA5
    // gets A5 paper, and every other layout gets A4.
    PrintListMetrics metrics(PrintLayout layout = PrintLayout::ListA4, int topAndBottom = 10) const
    {
        PrintSettings settings;
        settings.layout = layout;
        settings.topMargin = settings.bottomMargin = topAndBottom;
        const QString paper = layout == PrintLayout::ListA5 ? QStringLiteral("DIN A5") : QStringLiteral("DIN A4");
        // PdfPageLayout turns the paper name into a page layout; PrintPageGeometry measures it,
        // and PrintListMetrics applies the settings.
        return PrintListMetrics::of(PrintPageGeometry::of(PdfPageLayout(paper)), settings);
    }

    // Appends a note with the given title, text and category, adds its index to the selection and
    // returns that index.
    int add(const QString &title, const QString &text, const QString &category = QStringLiteral("Privat"))
    {
        TNotiz note;
        note.Stichwort = title;
        note.Notiz = text;
        note.Kategorie = category;
        notes.append(note);
        all.push_back(notes.count() - 1);
        return notes.count() - 1;
    }

    // Every line of the printout, page after page, titles marked "#".
    QStringList printedLines(const PrintListLayout &layout) const
    {
        QStringList lines;
        for (int page = 1; page <= layout.pageCount(); ++page) {
            for (const PrintLine &line : layout.page(page)) {
                // End entries are skipped, so the result holds only title and text lines.
                if (line.kind != PrintLine::Kind::End)
                    lines << (line.kind == PrintLine::Kind::Title ? u'#' + line.text : line.text);
            }
        }
        return lines;
    }

    NoteCollection notes;
    std::vector<int> all;
};

TEST_F(PrintListLayoutTest, EveryNoteHasItsTitleLineAndEndsWithItsLastLine)
{
    // Lines inside a note are split at \x02, and a "\r\n" inside the text also starts a new line,
    // which gives eins, zwei, drei.
    add(QStringLiteral("Windows"), QStringLiteral("eins\r\nzwei\x02" "drei"));
    // A note with no text and no category prints its title with empty parentheses, followed by one
    // empty text line.
    add(QStringLiteral("Leer"), QString(), QString());
    // A trailing \x02 leaves an empty last line after Ende.
    add(QStringLiteral("Offen"), QStringLiteral("Ende\x02"));
    // The text is stored scrambled with the encoded password. build gets the same password and
    // prints the plain text.
    const QString password = EncodePassword(QStringLiteral("geheim"));
    add(QStringLiteral("Privat"), ScrambleText(QStringLiteral("lesbar"), password));

    const PrintListLayout layout = PrintListLayout::build(notes, all, password, metrics());

    // Each title reads as a number from 1, two blanks, the title, and the category in parentheses.
    EXPECT_EQ(printedLines(layout), QStringList({"#1  Windows (Privat)", "eins", "zwei", "drei", "#2  Leer ()", "",
                                                 "#3  Offen (Privat)", "Ende", "", "#4  Privat (Privat)", "lesbar"}));
}

TEST_F(PrintListLayoutTest, AnA5ListHasItsNarrowerPitchAndFont)
{
    // A5 uses a pitch of 33 and a 23-pixel font, against 40 and 30 on A4.
    const PrintListMetrics a5 = metrics(PrintLayout::ListA5);
    EXPECT_EQ(a5.linePitch, 33);
    EXPECT_EQ(a5.bodyFont().pixelSize(), 23);
    EXPECT_EQ(metrics().linePitch, 40);
    EXPECT_EQ(metrics().bodyFont().pixelSize(), 30);
}

TEST_F(PrintListLayoutTest, PagesFillToTheBodyLimitAndAFullLastPageAddsNoEmptySheet)
{
    // On A4 a body takes 66 lines: 22 notes of a title (two lines) and one line of text.
    for (int i = 1; i <= 22; ++i)
        add(QStringLiteral("Notiz %1").arg(i), QStringLiteral("Text"));
    // 22 notes of three lines fill the 66 lines exactly, and still give one page, not a second
    // empty one.
    EXPECT_EQ(PrintListLayout::build(notes, all, {}, metrics()).pageCount(), 1);

    for (int i = 23; i <= 100; ++i)
        add(QStringLiteral("Notiz %1").arg(i), QStringLiteral("Text"));
    const PrintListLayout layout = PrintListLayout::build(notes, all, {}, metrics());
    // 100 notes take 300 lines: four full pages of 66 and 36 lines on the fifth.
    ASSERT_EQ(layout.pageCount(), 5);
    // Page 2 begins with note 23, the first that did not fit on page 1.
    EXPECT_EQ(layout.page(2).front().text, QStringLiteral("23  Notiz 23 (Privat)"));
    // 200 entries means one title and one text line for each of the 100 notes.
    EXPECT_EQ(printedLines(layout).size(), 200);
    // Asking for a page past the last gives an empty page.
    EXPECT_TRUE(layout.page(6).empty());
}

TEST_F(PrintListLayoutTest, HoldsEveryPageBeyondNineHundredNinetyNine)
{
    // Margins of 130 mm leave room for two notes a page.
    for (int i = 1; i <= 2100; ++i)
        add(QStringLiteral("Notiz %1").arg(i), QStringLiteral("Text"));
    // The callback gets the number of notes done so far. The test records each call to check one
    // call per note, ending at 2100.
    std::vector<int> progress;
    const PrintListLayout layout =
        PrintListLayout::build(notes, all, {}, metrics(PrintLayout::ListA4, 130),
                               [&progress](int notesDone, int) { progress.push_back(notesDone); });

    // Two notes a page give 1050 pages, so page numbers past 999 must be kept; the last page
    // begins with note 2099.
    EXPECT_EQ(layout.pageCount(), 1050);
    EXPECT_EQ(layout.page(1050).front().text, QStringLiteral("2099  Notiz 2099 (Privat)"));
    EXPECT_EQ(progress.size(), 2100u);
    EXPECT_EQ(progress.back(), 2100);
}

TEST_F(PrintListLayoutTest, MarginsLeavingNoBodyStillPrintEveryLine)
{
    add(QStringLiteral("Eng"), QStringLiteral("eins\x02zwei"));
    // 200 mm margins leave no body, yet all three lines still come out, on three pages.
    const PrintListLayout layout = PrintListLayout::build(notes, all, {}, metrics(PrintLayout::ListA4, 200));
    EXPECT_EQ(layout.pageCount(), 3);
    EXPECT_EQ(printedLines(layout), QStringList({"#1  Eng (Privat)", "eins", "zwei"}));
}

} // namespace
