/*
 * Tests how the side lists of a notes file are read from and written back to single lines, and how
 * the sorted lists order their entries. Memos are five caret-separated whole numbers: a note
 * number and a rectangle. Favourites are a title and a note number split at 0x02. Text blocks are
 * a name and a text split at 0x01. The text list and the category list each keep their own order,
 * and both keep duplicates.
 */
#include "StoreTestSupport.h"
#include "store/CategoryList.h"
#include "store/FavouriteEntry.h"
#include "store/MemoEntry.h"
#include "store/SortedTextList.h"
#include "store/TextBlockEntry.h"

#include <gtest/gtest.h>

namespace {

TEST(SideListEntries, MemosNeedFiveWholeNumbers)
{
    const std::optional<MemoEntry> memo = MemoEntry::fromLine(u"12^-5^40^300^200");
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->noteId, 12);
    EXPECT_EQ(memo->geometry, QRect(-5, 40, 300, 200));
    EXPECT_EQ(memo->toLine(), "12^-5^40^300^200");
    // Four numbers, a non-digit inside a number, an empty line and six numbers are all refused:
    // only exactly five whole numbers make a memo.
    for (const char16_t *bad : {u"12^5^40^300", u"12^5^40^300^2x0", u"", u"1^2^3^4^5^6"})
        EXPECT_FALSE(MemoEntry::fromLine(bad)) << QString::fromUtf16(bad).toStdString();
}

TEST(SideListEntries, FavouritesAndTextBlocksSplitAtTheirSeparator)
{
    // The literal is split after "\x02" because "\x0242" would be read as one hex escape, not 0x02
    // followed by "42".
    const std::optional<FavouriteEntry> favourite = FavouriteEntry::fromLine(u"Einkauf\x02"
                                                                             "42");
    ASSERT_TRUE(favourite);
    EXPECT_EQ(favourite->title, "Einkauf");
    EXPECT_EQ(favourite->noteId, 42);
    EXPECT_EQ(favourite->toLine(), "Einkauf\x02"
                                   "42");
    EXPECT_FALSE(FavouriteEntry::fromLine(u"Ohne Nummer"));
    // A missing separator and a number part that is not a whole number both give no favourite.
    EXPECT_FALSE(FavouriteEntry::fromLine(u"Titel\x02zwölf"));

    const TextBlockEntry block = TextBlockEntry::fromLine(u"Gruß\x01Viele Grüße\x02und\x01mehr");
    EXPECT_EQ(block.name, "Gruß");
    // Only the first 0x01 ends the name; the 0x02 and the later 0x01 stay part of the text.
    EXPECT_EQ(block.text, "Viele Grüße\x02und\x01mehr");
    EXPECT_EQ(block.toLine(), "Gruß\x01Viele Grüße\x02und\x01mehr");
    // A line without a separator still gives a block, with the whole line as its name.
    EXPECT_EQ(TextBlockEntry::fromLine(u"Nur Name").name, "Nur Name");
}

TEST(SideListEntries, SortedListsKeepTheirOrderAndEqualsInOrderOfAdding)
{
    SortedTextList blocks;
    for (const char *text : {"beta\x01"
                             "1",
                             "Alpha\x01"
                             "1",
                             "alpha\x01"
                             "2",
                             "Ärger\x01"
                             "1",
                             "ALPHA\x01"
                             "3"})
        blocks.add(QString::fromUtf8(text));
    // Case is ignored here, so the three alphas keep their order of adding, ahead of "beta";
    // "Ärger" comes after "beta".
    EXPECT_EQ(blocks.texts(), QStringList({"Alpha\x01"
                                           "1",
                                           "alpha\x01"
                                           "2",
                                           "ALPHA\x01"
                                           "3",
                                           "beta\x01"
                                           "1",
                                           "Ärger\x01"
                                           "1"}));

    CategoryList categories;
    for (const char *path : {"b", "B", "a\\x", "a", "b"})
        categories.add({QString::fromUtf8(path), 0, {}});
    QStringList paths;
    for (const CategoryEntry &entry : categories.entries())
        paths << entry.path;
    // Unlike the text list, categories sort case-sensitively ("B" before "a"), and the duplicate
    // "b" is kept.
    EXPECT_EQ(paths, QStringList({"B", "a", "a\\x", "b", "b"}));
    // Index 3 is the first of the two equal "b" entries.
    EXPECT_EQ(categories.indexOf(u"b"), 3);
}

} // namespace
