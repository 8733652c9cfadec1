/*
 * Loads notes files into a LoadRig store, writes the store back with NotesFileWriter, and compares
 * the saved bytes with what was read. The tests cover a current file saved unchanged, the layout
 * of an empty collection, fields matched by name in the header row, every kind of line end,
 * side-list entries of unusual shape, and sections in any order. The save helper always writes to
 * saved.dbqbx in the rig's directory and returns its bytes.
 */
#include "PinnedClock.h"
#include "StoreTestSupport.h"
#include "store/NotesFileWriter.h"
#include "store/StoreTexts.h"

#include <gtest/gtest.h>

using namespace StoreTest;

namespace {

class NotesFileRoundTrip : public ::testing::Test
{
protected:
    // Writes the current store and returns the bytes on disk; a failed save fails the test with
    // its error text.
    QByteArray save()
    {
        const QString target = rig.path("saved.dbqbx");
        const Result<SaveReport> saved = NotesFileWriter(rig.store).save(target);
        EXPECT_TRUE(saved.ok()) << saved.error().toStdString();
        return TestFileBytes(target);
    }

    LoadRig rig;
};

TEST_F(NotesFileRoundTrip, ACurrentFileIsWrittenBackByteForByte)
{
    const QByteArray original = TestFileBytes(FixturePath("v40-sample.dbqbx"));
    ASSERT_FALSE(original.isEmpty());
    const LoadOutcome outcome = rig.load("sample.dbqbx", original);
    ASSERT_TRUE(outcome.loaded);
    EXPECT_TRUE(rig.ui.shown().empty());
    EXPECT_FALSE(rig.store.isModified());
    EXPECT_EQ(rig.store.notes().count(), 4);
    EXPECT_EQ(rig.store.expandedCategories(), QStringList({"Arbeit"}));
    // A file of the current version loads with no message and unmodified, so saving it must give
    // back the very same bytes.
    EXPECT_EQ(save(), original);
}

TEST_F(NotesFileRoundTrip, AnEmptyCollectionHasEveryMarkerAndAHeaderEndingInTheSeparator)
{
    // Nothing is loaded first, so the store is saved empty, as the rig created it.
    const QByteArray bytes = save();
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 10); // nine lines, each ended by LF
    // The header line has its fields separated by \x01, and the last field is followed by one more
    // \x01.
    EXPECT_EQ(lines[0], "@cx-VER@\x01QBX20\x01"
                        "4.0\x01"
                        "40\x01MAC\x01"
                        "0\x01");
    EXPECT_EQ(lines[1], Win1252::encode(FieldNames));
    const char *markers[] = {"-@Mode:Kategorien", "-@Mode:Favoriten",         "-@Mode:Filterliste",
                             "-@Mode:Memos",      "-@Mode:Textbausteinliste", "-@Mode:Ablageliste",
                             "-@Mode:Datensatz"};
    // After the header and field-name lines come the seven section markers in this fixed order,
    // none with any entries.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(lines[i + 2], markers[i]);
    EXPECT_EQ(lines.last(), "");
}

TEST_F(NotesFileRoundTrip, FieldsAreMatchedByNameAndMissingOnesReadEmpty)
{
    const PinnedClock clock(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    // The field-name row repeats Stichwort and has a name the reader does not know, so rows are
    // read by column name, not by position. The first row sets title, ID, Notiz and Deleted. The
    // second row leaves Notiz and the later Stichwort empty. The third row has only three fields.
    const LoadOutcome outcome = rig.load(
        "order.dbqbx",
        cp1252Lines({header("40"), fields({"Stichwort", "Unbekannt", "ID", "Notiz", "Stichwort", "Deleted"}),
                     "-@Mode:Datensatz", fields({"früher", "weg", "12", "Text", "Titel", "0"}),
                     fields({"Kurz", "x", "13", "", "", "0"}), fields({"Zu kurz", "x", "14"})}));
    ASSERT_TRUE(outcome.loaded);
    // The repeated name takes the later field; a line too short for Deleted is refused.
    EXPECT_EQ(rig.titles(), QStringList({"Titel", ""}));
    const TNotiz &first = rig.store.notes()[0];
    EXPECT_EQ(first.ID, 12);
    EXPECT_EQ(first.Notiz, "Text");
    // Kategorie has no column, so it reads empty.
    EXPECT_EQ(first.Kategorie, "");
    // With no time column, both stamps come from the pinned clock: 2024-01-02 03:04:05 gives
    // 20240102030405.
    EXPECT_EQ(first.CreateTime, "20240102030405");
    EXPECT_EQ(first.LastTime, first.CreateTime);
    // The refused row's id 14 does not count, so the highest id is 13.
    EXPECT_EQ(rig.store.highestId(), 13);
    // The message quotes the refused line with its \x01 separators and is followed by the count of
    // unread lines.
    EXPECT_EQ(rig.ui.texts(), QStringList({"Datenzeile Zu kurz\x01x\x01"
                                           "14 ist ungültig!",
                                           StoreTexts::unreadLines(1)}));
}

TEST_F(NotesFileRoundTrip, LineEndsOfEveryKindReadTheSame)
{
    const QByteArray lf = TestFileBytes(FixturePath("v40-sample.dbqbx"));
    QByteArray crlf = lf, cr = lf;
    // Every LF becomes CR LF in one variant and CR in the other; both must save back to the LF
    // original.
    crlf.replace("\n", "\r\n");
    cr.replace('\n', '\r');
    for (const QByteArray &variant : {crlf, cr}) {
        ASSERT_TRUE(rig.load("variant.dbqbx", variant).loaded);
        EXPECT_EQ(save(), lf);
    }
}

TEST_F(NotesFileRoundTrip, SideListEntriesAreReadAndOddOnesSurvive)
{
    // Category lines of unusual shape: one with a fourth field, one with only a path, and one
    // whose icon field is not a number.
    const QString odd[] = {
        fields({"Pfad\x02"
                "12\x02"
                "1\x02"
                "Zusatz"}),
        "Nur Pfad",
        "Pfad mit Text\x02"
        "abc\x02"
        "0",
    };
    const QByteArray bytes =
        cp1252Lines({header("40"), FieldNames, "-@Mode:Kategorien", odd[0], odd[1], odd[2],
                     "-@Mode:Favoriten", "Ohne ID", "-@Mode:Memos", "kaputt", "-@Mode:Textbausteinliste",
                     "Nur ein Name", "-@Mode:Ablageliste", "", "-@Mode:Datensatz"});
    ASSERT_TRUE(rig.load("odd.dbqbx", bytes).loaded);

    const CategoryList &categories = rig.store.categories();
    // The categories do not keep file order: "Nur Pfad" comes first and "Pfad" second.
    ASSERT_EQ(categories.count(), 3);
    EXPECT_EQ(categories.at(0).path, "Nur Pfad");
    EXPECT_EQ(categories.at(0).icon, 0);
    EXPECT_EQ(categories.at(1).path, "Pfad");
    EXPECT_EQ(categories.at(1).icon, 12);
    EXPECT_EQ(categories.at(2).icon, 0); // not a number
    // Only the line whose third field is 1 is listed as expanded.
    EXPECT_EQ(rig.store.expandedCategories(), QStringList({"Pfad"}));

    const QByteArray saved = save();
    // On save, the fourth field is kept and the path-only line gains two fields of 0. Entries of
    // the other lists are written as they were, including the empty line in the Ablageliste
    // section.
    for (const char *kept :
         {"Pfad\x02"
          "12\x02"
          "1\x02"
          "Zusatz\n",
          "Nur Pfad\x02"
          "0\x02"
          "0\n",
          "\nOhne ID\n", "\nkaputt\n", "\nNur ein Name\n", "-@Mode:Ablageliste\n\n-@Mode:Datensatz\n"})
        EXPECT_TRUE(saved.contains(kept)) << kept;
}

TEST_F(NotesFileRoundTrip, SectionsMayComeInAnyOrderAndRepeat)
{
    // A line before the first marker belongs to no section. The data and Ablageliste sections each
    // appear twice, and their entries add up in file order.
    const QByteArray bytes =
        cp1252Lines({header("40"), FieldNames, "vor dem ersten Marker", "-@Mode:Datensatz",
                     fields({"1", "0", "", "Eins"}), "-@Mode:Ablageliste", "/a", "-@Mode:Datensatz",
                     fields({"2", "0", "", "Zwei"}), "-@Mode:Ablageliste", "/b", "-@Mode:Datensatz"});
    ASSERT_TRUE(rig.load("order.dbqbx", bytes).loaded);
    EXPECT_EQ(rig.titles(), QStringList({"Eins", "Zwei"}));
    EXPECT_EQ(rig.store.storageList(), QStringList({"/a", "/b"}));
}

} // namespace
