/*
 * Checks the import path in three parts: ImportedNote builds one TNotiz from a record's values
 * following the assignment's rows, ImportNotes adds the records of a text to a NoteStore, and
 * ReadImportText refuses binary files and decodes text files. assignmentOf makes one item per
 * column with headings S1 to S8 and assigns columns to fields by number, with an expectation on
 * each assignment. The fixture's store holds one marked note with ID 41 before any import.
 */
#include "output/ImportNotes.h"
#include "PinnedClock.h"
#include "QStringPrinter.h"
#include "TestFiles.h"
#include "output/ImportFile.h"
#include "output/ImportTexts.h"
#include "store/NoteStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An assignment of columns to fields: field name and the column numbers in order.
ImportAssignment assignmentOf(const std::vector<std::pair<QString, std::vector<int>>> &map, int columns = 8)
{
    QStringList items;
    for (int column = 1; column <= columns; ++column)
        items << ImportAssignment::columnItem(QStringLiteral("S%1").arg(column), column);
    ImportAssignment assignment(items);
    for (const auto &[field, numbers] : map)
        for (const int column : numbers)
            EXPECT_TRUE(assignment.assignColumn(field, column));
    return assignment;
}

TEST(ImportedNote, AppliesEachFieldByItsRules)
{
    // The pinned clock makes the default times known: now is 20260304050607 for both the created
    // and the changed time.
    PinnedClock clock(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    using Map = std::vector<std::pair<QString, std::vector<int>>>;
    struct Case
    {
        const char *what;
        Map map;
        QStringList fields;
        QString (*read)(const TNotiz &);
        QString expected;
    };
    const auto title = [](const TNotiz &n) { return n.Stichwort; };
    const auto deleted = [](const TNotiz &n) { return QString::number(n.Deleted); };
    const auto times = [](const TNotiz &n) { return n.CreateTime + u'/' + n.LastTime; };
    const auto idAndWords = [](const TNotiz &n) { return QString::number(n.ID) + n.Schlagwort; };
    const QString now = "20260304050607/20260304050607";
    // A column past the end of the record reads as empty. 2024-02-29 is a leap day and valid,
    // 2023-02-29 is not, so both times fall back to now. A changed time without a created one also
    // gives now for both. ID and Schlagwort take nothing from the record, so the result is ID 0
    // with an empty Schlagwort.
    const Case cases[] = {
        {"two columns joined by a blank",
         {{"Stichwort", {1, 2}}},
         {"Vorname", "Name"},
         title,
         "Vorname Name"},
        {"an empty value adds no blank", {{"Stichwort", {1, 2}}}, {"", "Name"}, title, "Name"},
        {"a missing column is empty", {{"Stichwort", {1, 5}}}, {"Titel"}, title, "Titel"},
        {"an integer", {{"Deleted", {1}}}, {"7"}, deleted, "7"},
        {"no integer is ignored", {{"Deleted", {1}}}, {"sieben"}, deleted, "0"},
        {"a valid date",
         {{"CreateTime", {1}}, {"LastTime", {2}}},
         {"20240229120000", "20240301000000"},
         times,
         "20240229120000/20240301000000"},
        {"an invalid date is ignored", {{"CreateTime", {1}}}, {"20230229120000"}, times, now},
        {"a changed time without a created one", {{"LastTime", {1}}}, {"20240101000000"}, times, now},
        {"ID and Schlagwort take nothing",
         {{"ID", {1}}, {"Schlagwort", {2}}},
         {"99", "Wort"},
         idAndWords,
         "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.read(ImportedNote(c.fields, assignmentOf(c.map).rows())), c.expected) << c.what;
}

class ImportNotesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TNotiz existing = NoteStore::newNote();
        existing.Stichwort = "Alt";
        // It is marked so the test can show that an import clears the marks on notes already in
        // the store.
        existing.Marked = true;
        store.noteIdInUse(40);
        store.addNewNote(existing); // ID 41
    }

    NoteStore store;
};

TEST_F(ImportNotesTest, AddsMarkedNotesWithTheNextIdsAndSkipsBlankLines)
{
    const QString text = "Titel;Kategorie;Text\n"
                         "Erste;Privat;eins\n"
                         "   \t \n"
                         "Zweite;Arbeit\\Kunden;zwei\n";
    // The true skips the heading line, and the line of blanks and a tab is skipped as well, so two
    // notes are added with IDs 42 and 43. The new category is added to the store's category list.
    const Result<int> imported =
        ImportNotes(store, text, assignmentOf({{"Stichwort", {1}}, {"Kategorie", {2}}, {"Notiz", {3}}}),
                    {Delimiter::Semicolon, true, std::nullopt}, "liste.txt");

    ASSERT_TRUE(imported.ok());
    EXPECT_EQ(*imported, 2);
    ASSERT_EQ(store.notes().count(), 3);
    EXPECT_FALSE(store.notes()[0].Marked);
    const TNotiz &first = store.notes()[1];
    const TNotiz &second = store.notes()[2];
    EXPECT_EQ(first.ID, 42);
    EXPECT_EQ(second.ID, 43);
    EXPECT_TRUE(first.Marked && second.Marked);
    EXPECT_EQ(first.Stichwort + u'|' + first.Kategorie + u'|' + first.Notiz.toString(), "Erste|Privat|eins");
    EXPECT_EQ(second.Kategorie, "Arbeit\\Kunden");
    EXPECT_TRUE(store.isModified());
    EXPECT_GE(store.categories().indexOf(u"Arbeit\\Kunden"), 0);
    EXPECT_EQ(store.LiveNoteCount(), 3);
}

TEST_F(ImportNotesTest, ChosenCategoryWinsAndTheFirstLineCountsWithoutSkipping)
{
    const Result<int> imported =
        ImportNotes(store, "A;Privat\nB;\n", assignmentOf({{"Stichwort", {1}}, {"Kategorie", {2}}}),
                    {Delimiter::Semicolon, false, QString("Import")}, "x");
    ASSERT_TRUE(imported.ok());
    EXPECT_EQ(*imported, 2);
    EXPECT_EQ(store.notes()[1].Kategorie, "Import");
    EXPECT_EQ(store.notes()[2].Kategorie, "Import");
}

TEST_F(ImportNotesTest, NothingImportedLeavesTheFileUnchanged)
{
    // With default options the heading line is not imported; since nothing is added, the store
    // stays unmodified.
    const Result<int> imported =
        ImportNotes(store, "Titel\n\n", assignmentOf({{"Stichwort", {1}}}), {}, "leer.txt");
    ASSERT_TRUE(imported.ok());
    EXPECT_EQ(*imported, 0);
    EXPECT_FALSE(store.isModified());
}

TEST(ImportFile, RefusesFilesThatAreNotTextAndDecodesLikeANotesFile)
{
    QTemporaryDir dir;
    const QString binary = dir.filePath("bild.png");
    // The explicit size of 16 keeps the embedded zero bytes, which a plain C string would cut off.
    ASSERT_TRUE(WriteTestFile(binary, QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)));
    const Result<QString> refused = ReadImportText(binary, false);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), ImportTexts::notText(binary));

    const QString text = dir.filePath("liste.txt");
    struct Case
    {
        QByteArray bytes;
        bool fromDos;
        QString expected;
    };
    // Bytes that are not valid UTF-8 are read as Windows-1252. UTF-8 is recognised with or without
    // a BOM. With fromDos the bytes are read in the DOS code page.
    const Case cases[] = {
        {"Gr\xFC\xDF"
         "e",
         false, QStringLiteral("Grüße")},
        {"\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F"
         "e €",
         false, QStringLiteral("Grüße €")},
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         false, QStringLiteral("Grüße")},
        {"Gr\x81\xE1"
         "e",
         true, QStringLiteral("Grüße")},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(WriteTestFile(text, c.bytes));
        const Result<QString> read = ReadImportText(text, c.fromDos);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(*read, c.expected);
    }
}

} // namespace
