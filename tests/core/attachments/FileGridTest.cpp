/*
 * Checks the rows shown for a note's file links. Each link is split into file name, lower-case
 * type, lower-case directory and date. The rows are sorted by one of four columns in either
 * direction, and a click on a column title changes the sort. Links are written readably, with "^"
 * turned into the 0x03 separator.
 */
#include "attachments/FileGrid.h"
#include "QStringPrinter.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// "^" stands for 0x03 between path and link date.
LinkList links(std::initializer_list<const char *> texts)
{
    LinkList list;
    for (const char *text : texts)
        list.links.push_back(LinkEntry::fromText(QString::fromUtf8(text).replace(u'^', QChar(0x03))));
    return list;
}

LinkList storedLinks()
{
    // Names, extensions and directories differ in letter case, and two links share a date, so the
    // tie rules come into play.
    return links({"/home/b/Zeta.PDF^03.01.2024", "/home/a/alpha.txt^01.01.2024", "/home/c/README^02.01.2024",
                  "/home/a/beta.odt^01.01.2024", "/home/B/gamma.Txt^05.01.2024"});
}

QStringList fileNames(const std::vector<FileGridRow> &rows)
{
    QStringList names;
    for (const FileGridRow &row : rows)
        names << row.fileName;
    return names;
}

struct OrderCase
{
    // column is a FileGridSort column. ascending is the expected name order, and descending is
    // checked as its exact reverse.
    int column;
    QStringList ascending;
};

TEST(FileGridTest, SortsByEachColumnBothWays)
{
    const OrderCase cases[] = {
        // Case does not matter.
        {FileGridSort::FileName, {"alpha.txt", "beta.odt", "gamma.Txt", "README", "Zeta.PDF"}},
        // No extension sorts first; equal types by the whole link.
        {FileGridSort::Type, {"README", "beta.odt", "Zeta.PDF", "alpha.txt", "gamma.Txt"}},
        // "/home/b" and "/home/B" are one key; the links decide between them.
        {FileGridSort::Directory, {"alpha.txt", "beta.odt", "gamma.Txt", "Zeta.PDF", "README"}},
        // Equal dates keep the stored order, so descending shows them the other way round.
        {FileGridSort::Date, {"alpha.txt", "beta.odt", "README", "Zeta.PDF", "gamma.Txt"}},
    };
    for (const OrderCase &c : cases) {
        SCOPED_TRACE(c.column);
        // The second field, true here, gives the ascending order.
        EXPECT_EQ(fileNames(FillFileGrid(storedLinks(), {c.column, true})), c.ascending);
        // Descending must reverse even tied rows, so ties need a fixed tie-break (the whole link,
        // or the stored order for dates).
        QStringList descending(c.ascending.rbegin(), c.ascending.rend());
        EXPECT_EQ(fileNames(FillFileGrid(storedLinks(), {c.column, false})), descending);
    }
}

TEST(FileGridTest, RowsShowTypeAndDirectoryInLowerCase)
{
    const std::vector<FileGridRow> rows = FillFileGrid(
        links({"/Daten/Briefe/Antrag.Final.PDF^24.12.2023", "/Daten/README^", "/Bilder.2024/scan"}),
        {FileGridSort::FileName, true});
    // The type is only what follows the last dot of the file name, in lower case. The directory
    // keeps its trailing slash and is lowered as well.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].path, "/Daten/Briefe/Antrag.Final.PDF");
    EXPECT_EQ(rows[0].fileName, "Antrag.Final.PDF");
    EXPECT_EQ(rows[0].type, ".pdf");
    EXPECT_EQ(rows[0].directory, "/daten/briefe/");
    EXPECT_EQ(rows[0].date, "24.12.2023");
    EXPECT_EQ(rows[1].type, "") << "a dot in a directory is no extension";
    EXPECT_EQ(rows[1].fileName, "README");
    EXPECT_EQ(rows[1].directory, "/daten/");
    // This link has no date field at all, and its only dot is in a directory.
    EXPECT_EQ(rows[2].type, "");
}

TEST(FileGridTest, LinksWithoutARealDateSortFirstByDate)
{
    const std::vector<FileGridRow> rows =
        FillFileGrid(links({"/b^02.01.2024", "/keins", "/a^01.01.2024", "/falsch^31.02.2024"}),
                     {FileGridSort::Date, true});
    // "keins" has no date and "falsch" has 31.02, which is no real date. Both sort before real
    // dates, in their stored order.
    EXPECT_EQ(fileNames(rows), QStringList({"keins", "falsch", "a", "b"}));
}

TEST(FileGridTest, ATitleClickSortsByItsColumnAndASecondTurnsTheDirection)
{
    FileGridSort sort;
    // The first click on a column sets down to true.
    sort = sort.afterTitleClick(FileGridSort::Type);
    EXPECT_EQ(sort.column, FileGridSort::Type);
    EXPECT_TRUE(sort.down);
    sort = sort.afterTitleClick(FileGridSort::Type);
    EXPECT_EQ(sort.column, FileGridSort::Type);
    EXPECT_FALSE(sort.down);
    sort = sort.afterTitleClick(FileGridSort::Date);
    EXPECT_EQ(sort.column, FileGridSort::Date);
    EXPECT_FALSE(sort.down) << "another column keeps the direction";
}

} // namespace
