/*
 * Checks the toolbar pieces. ToolbarItems names the known buttons and separators and gives the
 * default list. ToolbarLayout places a list of names as rectangles in large or small mode.
 * ToolbarFile reads the list file "Buttons.dat" and writes it on first use. ToolbarChoice turns a
 * list into an ordered, checkable selection for editing. Names in lists may carry a ";" comment
 * and are matched ignoring case, while layouts and choices report each item's own spelling.
 */
#include "app/ToolbarChoice.h"
#include "app/ToolbarFile.h"
#include "app/ToolbarItems.h"
#include "app/ToolbarLayout.h"

#include "QStringPrinter.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Expected geometry for one button size: the panel height, the top of every button, the left edge
// of each placed entry in default-list order, and the height of a separator, which sits one pixel
// below the buttons.
struct Mode
{
    const char *label;
    bool large;
    QSize button;
    int panelHeight;
    int top;
    std::vector<int> lefts;
    int separatorHeight;
};

class ToolbarLayoutModes : public testing::TestWithParam<Mode>
{
};

// Collects item names in placement order, to compare which entries the layout kept.
QStringList placedNames(const ToolbarLayout::Result &result)
{
    QStringList names;
    for (const auto &placement : result.placements)
        names.append(placement.item);
    return names;
}

} // namespace

TEST_P(ToolbarLayoutModes, PlacesTheDefaultListAtItsPositions)
{
    const Mode &mode = GetParam();
    const auto result = ToolbarLayout::arrange(ToolbarItems::defaultLayout(), mode.large, mode.button);
    EXPECT_EQ(result.panelHeight, mode.panelHeight);
    ASSERT_EQ(result.placements.size(), mode.lefts.size());
    // Lefts follow the default list's order, so an index here matches the line index in
    // ToolbarItems::defaultLayout().
    for (size_t i = 0; i < mode.lefts.size(); ++i) {
        const auto &placement = result.placements[i];
        SCOPED_TRACE(placement.item.toStdString());
        EXPECT_EQ(placement.geometry.left(), mode.lefts[i]);
        if (placement.separator) {
            EXPECT_EQ(placement.geometry.top(), mode.top + 1);
            EXPECT_EQ(placement.geometry.height(), mode.separatorHeight);
        } else {
            EXPECT_EQ(placement.geometry, QRect(QPoint(mode.lefts[i], mode.top), mode.button));
        }
    }
    // The last entry of the default list is spelt "bnEMail"; it places the button bnEmail.
    EXPECT_EQ(result.placements.back().item, QStringLiteral("bnEmail"));
}

// In large mode, the left edge steps by 72 from a button to the next button and by 75 from a
// button to a separator, and the separator takes 5: 1, 73, 148, then 153. Small mode steps by 30
// and 33 with the same 5 after each separator, a 30 pixel panel and a top of 3.
INSTANTIATE_TEST_SUITE_P(Toolbar, ToolbarLayoutModes,
                         testing::Values(Mode{"large",
                                              true,
                                              ToolbarLayout::LargeButton,
                                              47,
                                              1,
                                              {1, 73, 148, 153, 225, 297, 372, 377, 449, 524, 529, 601, 673},
                                              42},
                                         Mode{"small",
                                              false,
                                              ToolbarLayout::SmallButton,
                                              30,
                                              3,
                                              {1, 31, 64, 69, 99, 129, 162, 167, 197, 230, 235, 265, 295},
                                              24}),
                         [](const testing::TestParamInfo<Mode> &info) {
                             // The label becomes the test name suffix, so failures read as large
                             // or small.
                             return std::string(info.param.label);
                         });

TEST(ToolbarLayout, CommentsCaseAndUnknownNames)
{
    // "bnFind;Kommentar" keeps the name before ";". "bnGibtEsNicht" and "BEVEL9" are no items and
    // are dropped. " bnsave " matches bnSave despite its spaces and case.
    const QStringList list{QStringLiteral("bnFind;Kommentar"), QStringLiteral("bnGibtEsNicht"),
                           QStringLiteral("BEVEL9"), QStringLiteral(" bnsave ; gross/klein egal")};
    const auto result = ToolbarLayout::arrange(list, true, ToolbarLayout::LargeButton);
    EXPECT_EQ(placedNames(result), (QStringList{QStringLiteral("bnFind"), QStringLiteral("bnSave")}));
    // The names that are no item leave no gap.
    EXPECT_EQ(result.placements[1].geometry.left(), 73);

    // An empty list still gives a panel of the mode's height.
    const auto empty = ToolbarLayout::arrange({}, false, ToolbarLayout::SmallButton);
    EXPECT_TRUE(empty.placements.empty());
    EXPECT_EQ(empty.panelHeight, 30);
}

TEST(ToolbarItems, CaptionsIgnoreCase)
{
    // Lookup ignores case, and "sbBig" is no toolbar item, so its caption is empty. The count pins
    // the known items at 21, which ToolbarChoice also lists in full.
    EXPECT_EQ(ToolbarItems::ButtonCaption(QStringLiteral("bnEMail")), QStringLiteral("E-Mail"));
    EXPECT_EQ(ToolbarItems::ButtonCaption(QStringLiteral("BNREGISTERZOOM")), QStringLiteral("Größe"));
    EXPECT_EQ(ToolbarItems::ButtonCaption(QStringLiteral("Bevel1")), QStringLiteral("Trennbalken1"));
    EXPECT_EQ(ToolbarItems::ButtonCaption(QStringLiteral("sbBig")), QString());
    EXPECT_EQ(ToolbarItems::all().size(), 21u);
}

TEST(ToolbarFile, FirstLoadWritesTheDefaultList)
{
    QTemporaryDir dir;
    const QString path = ToolbarFile::path(dir.path());
    // A missing file is created from the default list, one name per line with "\n" endings,
    // keeping the spelling "bnEMail".
    const ToolbarFile::Layout layout = ToolbarFile::load(path);
    EXPECT_TRUE(layout.problem.ok());
    EXPECT_EQ(layout.lines, ToolbarItems::defaultLayout());
    EXPECT_EQ(TestFileBytes(path), QByteArray("bnSave\nbnPrint\nBevel1\nbnAdd\nbnEdit\nbnMin\nBevel2\n"
                                              "bnSelect\nbnWV\nBevel3\nbnHaftie\nbnFavoriten\nbnEMail\n"));
}

TEST(ToolbarFile, ReadsAHandEditedFileAsItIs)
{
    QTemporaryDir dir;
    const QString path = ToolbarFile::path(dir.path());
    // A hand-edited file with CRLF endings and a blank line is read with the blank line skipped
    // and the comment kept, and its bytes stay untouched.
    ASSERT_TRUE(WriteTestFile(path, "bnFind;Kommentar\r\n\r\nbnWV\r\n"));
    const ToolbarFile::Layout layout = ToolbarFile::load(path);
    EXPECT_EQ(layout.lines, (QStringList{QStringLiteral("bnFind;Kommentar"), QStringLiteral("bnWV")}));
    EXPECT_EQ(TestFileBytes(path), QByteArray("bnFind;Kommentar\r\n\r\nbnWV\r\n"));
}

TEST(ToolbarFile, AnUnreadableFileGivesTheDefaultAndStays)
{
    QTemporaryDir dir;
    const QString path = ToolbarFile::path(dir.path());
    // A directory in place of the file makes it unreadable. Load then reports an error text, falls
    // back to the default list and leaves the directory in place.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Buttons.dat")));
    const ToolbarFile::Layout layout = ToolbarFile::load(path);
    EXPECT_FALSE(layout.problem.ok());
    EXPECT_FALSE(layout.problem.error().isEmpty());
    EXPECT_EQ(layout.lines, ToolbarItems::defaultLayout());
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(ToolbarChoice, ListsTheLayoutCheckedThenTheRestInToolbarOrder)
{
    // Traced: checked entries come first in list order, with the duplicate "bnemail" and the
    // unknown name dropped and the comment stripped. The unchecked rest follows in toolbar order,
    // here starting with Bevel3 and bnMin and ending with bnWV, so each of the 21 items appears
    // once.
    const ToolbarChoice choice({QStringLiteral("bnEMail"), QStringLiteral("Unbekannt"),
                                QStringLiteral("bnFind;Suche"), QStringLiteral("bnemail")});
    const auto &entries = choice.entries();
    ASSERT_EQ(entries.size(), ToolbarItems::all().size());
    EXPECT_EQ(entries[0].name, QStringLiteral("bnEMail"));
    EXPECT_EQ(entries[1].name, QStringLiteral("bnFind"));
    EXPECT_TRUE(entries[0].checked && entries[1].checked);
    EXPECT_EQ(entries[2].name, QStringLiteral("Bevel3"));
    EXPECT_EQ(entries[3].name, QStringLiteral("bnMin"));
    EXPECT_FALSE(entries[2].checked);
    EXPECT_EQ(entries.back().name, QStringLiteral("bnWV"));
    EXPECT_EQ(choice.checkedNames(), (QStringList{QStringLiteral("bnEMail"), QStringLiteral("bnFind")}));
}

TEST(ToolbarChoice, MovingKeepsChecksAndStopsAtTheEnds)
{
    ToolbarChoice choice({QStringLiteral("bnSave"), QStringLiteral("bnPrint")});
    const int last = int(choice.entries().size()) - 1;
    // moveUp and moveDown return the row the entry now stands on, so at either end they return the
    // same row.
    EXPECT_EQ(choice.moveUp(0), 0);
    EXPECT_EQ(choice.moveDown(last), last);
    EXPECT_EQ(choice.checkedNames(), (QStringList{QStringLiteral("bnSave"), QStringLiteral("bnPrint")}));

    // An unchecked entry moved above the checked ones stays unchecked.
    int row = 2;
    // Row 2 is the first unchecked entry. Two moves up bring it to row 0 without checking it, and
    // checkedNames still lists only the checked entries in their order.
    row = choice.moveUp(row);
    row = choice.moveUp(row);
    EXPECT_EQ(row, 0);
    EXPECT_FALSE(choice.entries()[0].checked);
    EXPECT_EQ(choice.checkedNames(), (QStringList{QStringLiteral("bnSave"), QStringLiteral("bnPrint")}));

    // Checking the entry moved to row 0 (Bevel3) and moving it down gives bnSave, Bevel3, bnPrint,
    // so checkedNames follows row order.
    choice.setChecked(0, true);
    choice.moveDown(0);
    EXPECT_EQ(choice.checkedNames().first(), QStringLiteral("bnSave"));
    EXPECT_EQ(choice.checkedNames().at(1), QStringLiteral("Bevel3"));
}
