// Damaged, foreign and crafted files: whatever they hold, loading says what it could not read, never
// floods the user with messages, never shows protected text, and refuses what it cannot take.
#include "StoreTestSupport.h"
#include "store/NotesFileWriter.h"
#include "store/Scrambler.h"
#include "store/StoreTexts.h"

#include <gtest/gtest.h>

#include <new>

using namespace StoreTest;

namespace {

using Answer = Interaction::Answer;

// A data line with all twelve fields of FieldNames.
QString noteLine(const QString &id, const QString &deleted, const QString &title)
{
    // The second value is Deleted, which the NoteRemovedForGood case below sets to "-2".
    return fields({id, deleted, "", title, "", "0", "", "", "", "", "20240101120000", "20240101120000"});
}

QString invalidNote(int n)
{
    // Four values with an ID that is not a number. A line like it with ID "9" loads, so the ID is
    // what gets these refused. The number keeps each line's text, and so each message, distinct.
    return fields({"kaputt" + QString::number(n), "0", "", "Titel " + QString::number(n)});
}

TEST(InvalidDataLines, TheFirstFiveAreShownThenOneSummaryAndEmptyLinesPassSilently)
{
    LoadRig rig;
    QStringList lines = {header("40"), FieldNames, "-@Mode:Datensatz"};
    // Each refused line is followed by an empty line, which must add neither a message nor
    // anything to the unread count of 8.
    for (int n = 1; n <= 8; ++n)
        lines << invalidNote(n) << "";
    lines << fields({"9", "0", "", "Gut"});
    ASSERT_TRUE(rig.load("x.dbqbx", cp1252Lines(lines)).loaded);

    EXPECT_EQ(rig.titles(), QStringList{"Gut"});
    QStringList expected;
    for (int n = 1; n <= 5; ++n)
        expected << StoreTexts::invalidDataLine(invalidNote(n));
    // After five quoted lines come one summary of the other 3 (8 - 5) and one message about all 8
    // lines left out.
    expected << "Die gemeldeten und 3 weitere ungültige Datenzeilen wurden übersprungen."
             << "8 Zeilen der Datei konnten nicht gelesen werden und fehlen in den geladenen Notizen. Die "
                "Datei selbst ist unverändert; bevor sie überschrieben wird, fragt das Programm nach.";
    EXPECT_EQ(rig.ui.texts(), expected);
    EXPECT_EQ(rig.store.unreadLineCount(), 8);
}

TEST(InvalidDataLines, APlainTextFileTakenOverAsOldVersionGivesSevenMessagesNotHundreds)
{
    LoadRig rig;
    QStringList prose;
    // 300 sentences with empty lines between them; once the user agrees to read the file as
    // version 1, each sentence is refused.
    for (int n = 0; n < 300; ++n)
        prose << "Ein ganz gewöhnlicher Satz in einer Textdatei."
              << "";
    rig.ui.answer(Answer::Yes);
    ASSERT_TRUE(rig.load("brief.dbqbx", cp1252Lines(prose)).loaded);

    const QStringList shown = rig.ui.texts();
    // The version question, five quoted lines, the summary of 295 more (300 - 5), and the unread
    // count of 300.
    ASSERT_EQ(shown.size(), 8) << shown.join(" | ").toStdString();
    EXPECT_EQ(shown[0], StoreTexts::version1Question());
    EXPECT_EQ(shown[6], StoreTexts::moreInvalidDataLines(295));
    EXPECT_EQ(shown[7], StoreTexts::unreadLines(300));
    EXPECT_TRUE(rig.store.notes().isEmpty());
}

TEST(InvalidDataLines, OneMoreIsToldInTheSingular)
{
    // With a count of 1 the wording turns singular: "Datenzeile", "Zeile", "konnte" and "fehlt".
    EXPECT_EQ(StoreTexts::moreInvalidDataLines(1),
              "Die gemeldeten und 1 weitere ungültige Datenzeile wurden übersprungen.");
    EXPECT_TRUE(
        StoreTexts::unreadLines(1).startsWith("1 Zeile der Datei konnte nicht gelesen werden und fehlt "));
}

// A refused line of a protected note or a wholly scrambled file is named by its number only.
struct ProtectedCase
{
    const char *name;
    // Empty means a file without a password; the stored password is then empty too.
    QString password; // typed
    bool wholeFile;
    QString privacy;    // Sichtschutz of the refused line
    bool scrambledText; // its Notiz scrambled with "@PSW@"
};

class ProtectedLines : public ::testing::TestWithParam<ProtectedCase>
{
};

TEST_P(ProtectedLines, AreNamedByTheirNumberOnly)
{
    const ProtectedCase &c = GetParam();
    LoadRig rig;
    const QString stored = c.password.isEmpty() ? QString() : EncodePassword(c.password);
    const QString text = c.scrambledText ? ScrambleText("PIN 1234", stored) : QStringLiteral("PIN 1234");
    const QString refused = fields({"x7", "0", "", "Konto", "", c.privacy, text});

    // An empty store saved with the same password and whole-file setting gives a valid file head,
    // and the refused line is appended to its bytes.
    NoteStore source;
    source.setStoredPassword(stored);
    source.setWholeFile(c.wholeFile);
    const QString path = rig.path("p.dbqbx");
    ASSERT_TRUE(NotesFileWriter(source).save(path).ok());
    QByteArray bytes = TestFileBytes(path);
    // With N newline-ended lines saved, the appended line is number N + 1.
    const qint64 lineNumber = bytes.count('\n') + 1;
    // In a wholly scrambled file the entire line is scrambled with the stored password, so loading
    // needs the typed one.
    bytes += Win1252::encode((c.wholeFile ? ScrambleLine(refused, stored) : refused) + u'\n');
    if (c.wholeFile)
        rig.ui.enter(c.password);
    ASSERT_TRUE(rig.load("p.dbqbx", bytes).loaded);

    QStringList messages = rig.ui.texts();
    // The password prompt is recorded along with the messages, so it is dropped before comparing.
    if (c.wholeFile)
        messages.removeFirst(); // the password dialog
    // The message names the line by its number, not its content, and the unread count is 1.
    EXPECT_EQ(messages, QStringList({"Die Datenzeile in Zeile " + QString::number(lineNumber) +
                                         " der Datei ist ungültig!",
                                     StoreTexts::unreadLines(1)}));
}

// Private notes with and without a password file, scrambled text whose privacy flag is "0", and a
// wholly scrambled file; each name becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    Store, ProtectedLines,
    ::testing::Values(ProtectedCase{"PrivateNoteWithoutPassword", {}, false, "-1", false},
                      ProtectedCase{"PrivateNoteOfAPasswordFile", "Sesam", false, "-1", true},
                      ProtectedCase{"ScrambledTextWithoutPrivacyFlag", "Sesam", false, "0", true},
                      ProtectedCase{"WhollyScrambledFile", "Sesam", true, "0", false}),
    [](const auto &info) { return std::string(info.param.name); });

// Without "ID" and "Stichwort" every note would be read as ID 0 without a title and the next save
// would write the file over with them.
TEST(FieldNameLine, WithoutIdOrTitleTheFileIsNotOpened)
{
    // An empty line, names without ID, names without Stichwort, and a data line where the names
    // belong; each gets the same single message.
    const QString cases[] = {"",
                             "Deleted\x01"
                             "Stichwort\x01"
                             "Notiz",
                             "ID\x01"
                             "Deleted\x01"
                             "Notiz",
                             fields({"1", "0", "", "Titel"})};
    for (const QString &names : cases) {
        LoadRig rig;
        const LoadOutcome outcome = rig.load(
            "x.hdb", cp1252Lines({header("35"), names, "-@Mode:Datensatz", fields({"1", "0", "", "Titel"})}));
        EXPECT_FALSE(outcome.loaded) << names.toStdString();
        EXPECT_EQ(rig.ui.texts(), QStringList{StoreTexts::fieldNamesMissing(2)});
        EXPECT_TRUE(rig.store.notes().isEmpty());
        // A refused file leaves no x-alt.hdb beside it.
        EXPECT_FALSE(QFile::exists(rig.path("x-alt.hdb")));
    }

    // With STICHWORT before id, "Titel" still becomes the title and 4 the ID, so the order of
    // names is free too.
    LoadRig rig; // names are compared without regard to case
    ASSERT_TRUE(rig.load("x.dbqbx", cp1252Lines({header("40"), "STICHWORT\x01id", "-@Mode:Datensatz",
                                                 fields({"Titel", "4"})}))
                    .loaded);
    EXPECT_EQ(rig.titles(), QStringList{"Titel"});
    EXPECT_EQ(rig.store.notes()[0].ID, 4);
}

struct MarkerCase
{
    const char *name;
    QStringList between; // lines between the storage section and the notes
    QStringList after;   // lines after the notes
    QStringList titles;
    int categories;
    int unread;
};

class DamagedMarkers : public ::testing::TestWithParam<MarkerCase>
{
};

TEST_P(DamagedMarkers, NotesAreFoundAndWhatCannotBePlacedIsCounted)
{
    const MarkerCase &c = GetParam();
    LoadRig rig;
    // One category "Arbeit" and one storage path "/scan" come before c.between, then two notes and
    // c.after; the storage path must survive every case.
    const QStringList lines = QStringList{header("40"),
                                          FieldNames,
                                          "-@Mode:Kategorien",
                                          "Arbeit\x02"
                                          "0\x02"
                                          "0",
                                          "-@Mode:Ablageliste",
                                          "/scan"} +
                              c.between +
                              QStringList{noteLine("1", "0", "Eins"), noteLine("2", "0", "Zwei")} + c.after;
    ASSERT_TRUE(rig.load("x.dbqbx", cp1252Lines(lines)).loaded);

    EXPECT_EQ(rig.titles(), c.titles);
    EXPECT_EQ(rig.store.categories().count(), c.categories);
    EXPECT_EQ(rig.store.storageList(), QStringList{"/scan"});
    EXPECT_EQ(rig.store.unreadLineCount(), c.unread);
    // A message appears only when lines went unread, and then it is the unread count alone.
    EXPECT_EQ(rig.ui.texts(), c.unread ? QStringList{StoreTexts::unreadLines(c.unread)} : QStringList());
}

const QStringList BothNotes = {"Eins", "Zwei"};

// Both notes are found despite a NUL inside the notes marker, a lowercase marker with a leading
// blank, or no notes marker at all. A category named like a marker is a second category, and an
// unknown marker leaves 2 lines unread. After the notes, a note-shaped line under a new Kategorien
// marker is counted unread while the category after it is kept. A note with Deleted "-2" is still
// listed yet counted as 1 unread line.
INSTANTIATE_TEST_SUITE_P(
    Store, DamagedMarkers,
    ::testing::Values(
        MarkerCase{"Intact", {"-@Mode:Datensatz"}, {}, BothNotes, 1, 0},
        MarkerCase{
            "NulByteInTheNotesMarker", {"-@Mode:Daten" + QString(QChar(0)) + "satz"}, {}, BothNotes, 1, 0},
        MarkerCase{"NotesMarkerInOtherCaseWithABlank", {" -@mode:datensatz"}, {}, BothNotes, 1, 0},
        MarkerCase{"NotesMarkerMissing", {}, {}, BothNotes, 1, 0},
        MarkerCase{"CategoryNamedLikeAMarker",
                   {"-@Mode:Kategorien",
                    "-@Mode:Alt\x02"
                    "0\x02"
                    "0",
                    "-@Mode:Datensatz"},
                   {},
                   BothNotes,
                   2,
                   0},
        MarkerCase{"MarkerNamingNoSection",
                   {"-@Mode:Favor1ten",
                    "Eins\x02"
                    "1",
                    "-@Mode:Datensatz"},
                   {},
                   BothNotes,
                   1,
                   2},
        MarkerCase{"NoteShapedLineInASideListAfterTheNotes",
                   {"-@Mode:Datensatz"},
                   {"-@Mode:Kategorien", noteLine("3", "0", "Verirrt"),
                    "Privat\x02"
                    "0\x02"
                    "0"},
                   BothNotes,
                   2,
                   1},
        MarkerCase{"NoteRemovedForGood",
                   {"-@Mode:Datensatz"},
                   {noteLine("3", "-2", "Endgültig weg")},
                   {"Eins", "Zwei", "Endgültig weg"},
                   1,
                   1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DamagedMarkers, LinesBeforeTheFirstMarkerAreCountedOrReadAsNotes)
{
    LoadRig rig;
    // Without any marker, the category-shaped line is counted unread, the empty line passes, and
    // the note-shaped line is read as a note.
    ASSERT_TRUE(rig.load("x.dbqbx", cp1252Lines({header("40"), FieldNames,
                                                 "Arbeit\x02"
                                                 "0\x02"
                                                 "0",
                                                 "", noteLine("1", "0", "Eins")}))
                    .loaded);
    EXPECT_EQ(rig.titles(), QStringList{"Eins"});
    EXPECT_EQ(rig.store.unreadLineCount(), 1);
}

TEST(HeaderLine, AnAbsurdlyLongHeaderIsRefusedAndALongFirstLineWithoutOneBelongsToAnOldFile)
{
    LoadRig rig;
    const QByteArray rest = cp1252Lines({FieldNames, "-@Mode:Datensatz", fields({"1", "0", "", "Titel"})});
    // The header line is padded with 100000 \x01 bytes before its newline; the file is refused
    // with the header-length message and nothing loads.
    LoadOutcome outcome =
        rig.load("x.dbqbx", Win1252::encode(header("40")) + QByteArray(100'000, '\x01') + "\n" + rest);
    EXPECT_FALSE(outcome.loaded);
    EXPECT_EQ(rig.ui.texts(), QStringList{StoreTexts::headerTooLong(64)});
    EXPECT_TRUE(rig.store.notes().isEmpty());

    rig.ui.clear();
    rig.ui.answer(Answer::Yes);
    // With no header, a 100002-byte first line is offered as a version 1 file and, on Yes, read as
    // one note whose title keeps all 100000 characters.
    outcome = rig.load("x.dbqbx", "1\x01" + QByteArray(100'000, 'x') + "\n");
    EXPECT_TRUE(outcome.loaded);
    EXPECT_EQ(rig.ui.texts(), QStringList{StoreTexts::version1Question()});
    ASSERT_EQ(rig.store.notes().count(), 1);
    EXPECT_EQ(rig.store.notes()[0].Stichwort.size(), 100'000);
}

// Runs out of memory at the first message, as loading a crafted file may.
class MemoryRunsOut : public ScriptedInteraction
{
public:
    // Only the first call throws; later calls record as usual, so the out-of-memory message that
    // follows can be seen.
    void inform(const QString &text, const QString &caption) override
    {
        if (!m_ranOut) {
            m_ranOut = true;
            throw std::bad_alloc();
        }
        ScriptedInteraction::inform(text, caption);
    }

private:
    bool m_ranOut = false;
};

TEST(OutOfMemory, IsToldInGermanAndNothingIsOpened)
{
    LoadRig rig;
    MemoryRunsOut ui;
    NoteStore store;
    // A loader of its own with this store and MemoryRunsOut; the rig supplies only its settings
    // and directory.
    NotesFileLoader loader(store, ui, rig.settings, rig.path("config"));
    ASSERT_TRUE(WriteTestFile(rig.path("x.hdb"), TestFileBytes(FixturePath("v25.hdb"))));
    const LoadOutcome outcome = loader.load(rig.path("x.hdb"));
    EXPECT_FALSE(outcome.loaded);
    // The only message recorded is OutOfMemory, because the first message threw and was never
    // recorded.
    EXPECT_EQ(ui.texts(), QStringList{StoreTexts::OutOfMemory});
    EXPECT_TRUE(store.notes().isEmpty());
    // Nothing half-read stays behind: there are no notes and no modified flag.
    EXPECT_FALSE(store.isModified());
}

} // namespace
