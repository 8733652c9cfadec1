/*
 * Drives the notes file loader through a LoadRig, which brings together a scripted interface, a
 * store, settings and a temporary directory, and checks what each load does. Older files come from
 * fixtures or are built line by line with cp1252Lines, header and fields. The tests then compare
 * the outcome flags, every text the scripted interface showed, the notes, categories and lists in
 * the store, and whether the store counts as modified. Answers and typed passwords are queued on
 * rig.ui before a load, and in the version table every queued answer must be used. Whole-file
 * password files are first written with NotesFileWriter and then loaded back.
 */
#include "FileNodes.h"
#include "PinnedClock.h"
#include "StoreTestSupport.h"
#include "store/NotesFileWriter.h"
#include "store/Scrambler.h"
#include "store/StoreTexts.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace StoreTest;

namespace {

using Answer = Interaction::Answer;

// One row of the version table: the fixture to load, the answers queued for the questions it
// raises, and the expected outcome, shown texts, note titles, ids, texts and modified flag.
struct VersionCase
{
    const char *name;
    QString fixtureName;
    QList<Answer> answers;
    bool loaded;
    QStringList messages; // every text shown, in order; "*" matches the old-version notice
    QStringList titles;
    QList<int> ids;
    QStringList texts; // Notiz of each note
    bool modified;
};

// Lets gtest print a failing parameter by its short name instead of dumping the whole struct.
void PrintTo(const VersionCase &c, std::ostream *os)
{
    *os << c.name;
}

// Placeholder in messages that is matched by prefix, because the old-version notice is not
// compared whole.
const QString OldVersion = "*";

class ReadingVersions : public ::testing::TestWithParam<VersionCase>
{
protected:
    // The clock is fixed for the fixture's lifetime, so any time the loader takes from it is the
    // same on every run.
    PinnedClock clock{QDateTime(QDate(2024, 6, 1), QTime(12, 0))};
    LoadRig rig;
};

TEST_P(ReadingVersions, ReadsAndConvertsOrRefuses)
{
    const VersionCase &c = GetParam();
    // The queued answers are taken in order by the questions the load asks. The v10 and v15 rows
    // each queue one answer to the single version question.
    for (const Answer answer : c.answers)
        rig.ui.answer(answer);
    const LoadOutcome outcome = rig.load(c.fixtureName, TestFileBytes(FixturePath(c.fixtureName)));

    EXPECT_EQ(outcome.loaded, c.loaded);
    const QStringList shown = rig.ui.texts();
    // The counts must match before the texts are compared one by one, so a missing or extra
    // message fails here with the whole list printed.
    ASSERT_EQ(shown.size(), c.messages.size()) << shown.join(" | ").toStdString();
    for (int i = 0; i < shown.size(); ++i) {
        // For the wildcard, only the start of the notice is checked.
        if (c.messages[i] == OldVersion)
            EXPECT_TRUE(shown[i].startsWith("Information zur Datei:\r\r")) << shown[i].toStdString();
        else
            EXPECT_EQ(shown[i], c.messages[i]);
    }
    EXPECT_EQ(rig.titles(), c.titles);
    QList<int> ids;
    QStringList texts;
    // Ids and texts are gathered in store order and compared as whole lists.
    for (const TNotiz &note : rig.store.notes()) {
        ids << note.ID;
        texts << note.Notiz.toString();
    }
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(rig.store.isModified(), c.modified);
    // Every queued answer must have been asked for; an unused one means a question was not shown.
    EXPECT_TRUE(rig.ui.scriptUsedUp());
}

const QString Version1Question = StoreTexts::version1Question();

// The v10 declined row still reports loaded, but it leaves the store empty and unmodified. The
// converting rows mark the store modified. Only the v40 sample loads with no message and no
// modification. \x02 in the expected texts separates lines within a note.
INSTANTIATE_TEST_SUITE_P(
    Store, ReadingVersions,
    ::testing::Values(
        VersionCase{"v10",
                    "v10.hdb",
                    {Answer::Yes},
                    true,
                    {Version1Question},
                    {"Titel eins", "Titel zwei"},
                    {1, 2},
                    {"a\x02"
                     "b",
                     "c"},
                    true},
        VersionCase{"v15",
                    "v15.hdb",
                    {Answer::Yes},
                    true,
                    {Version1Question},
                    {"Titel"},
                    {1},
                    {"a\x02"
                     "b"},
                    true},
        VersionCase{"v10 declined", "v10.hdb", {Answer::No}, true, {Version1Question}, {}, {}, {}, false},
        VersionCase{"v25 without markers",
                    "v25.hdb",
                    {},
                    true,
                    {OldVersion},
                    {"Erste", "Zweite"},
                    {8, 9},
                    {"eins", "zwei"},
                    true},
        VersionCase{"v35 of the Windows edition",
                    "v35-win32.hdb",
                    {},
                    true,
                    {StoreTexts::WindowsFile35Notice, OldVersion},
                    {"Windows-Notiz"},
                    {4},
                    {"Text"},
                    true},
        VersionCase{"v40",
                    "v40-sample.dbqbx",
                    {},
                    true,
                    {},
                    {"Übersicht Projekte", "Einkaufsliste", "Alte Notiz", "ärger"},
                    {1, 2, 3, 5},
                    {"Zeile eins\x02Zeile zwei – 5 €",
                     "Milch\x02"
                     "Brot",
                     "gelöscht", ""},
                    false}),
    [](const ::testing::TestParamInfo<VersionCase> &info) {
        // gtest allows only letters, digits and underscores in parameter names, so "v10 declined"
        // becomes v10_declined.
        return QString::fromUtf8(info.param.name)
            .replace(QRegularExpression("[^A-Za-z0-9]"), "_")
            .toStdString();
    });

class Loading : public ::testing::Test
{
protected:
    LoadRig rig;
};

TEST_F(Loading, VersionTwoFileLinksGetTheirDateSeparator)
{
    // In the expected list, a path is followed by \x03 and a date, and the entries are joined by
    // \x02. The middle entry "a,b" carries no date.
    ASSERT_TRUE(rig.load("v2.hdb", TestFileBytes(FixturePath("v2.hdb"))).loaded);
    EXPECT_EQ(rig.store.notes()[0].Dateiliste, "C:\\docs\\brief.doc\x03"
                                               "12.03.2001\x02"
                                               "a,b\x02"
                                               "C:\\x.txt\x03"
                                               "01.02.1999");
}

TEST_F(Loading, RefusesForeignNewerAndWindowsFiles)
{
    // Each header differs from a good version 40 header in one field: the two trailing fields, a
    // higher version, Win32, or a version that is no number. Each must be refused with exactly its
    // own message.
    const std::pair<QString, QString> cases[] = {
        {header("40", {}, "MAC", "XYZ10"), StoreTexts::ForeignFile},
        {header("41"), StoreTexts::NewerVersion},
        {header("40", {}, "Win32"), StoreTexts::WindowsFileTooNew},
        {header("vierzig"), StoreTexts::unknownVersion("vierzig")},
    };
    for (const auto &[headerLine, message] : cases) {
        // The scripted interface is cleared each round, so texts() holds only this case's message.
        rig.ui.clear();
        const LoadOutcome outcome =
            rig.load("x.hdb", cp1252Lines({headerLine, FieldNames, "-@Mode:Datensatz", fields({"1", "0"})}));
        EXPECT_FALSE(outcome.loaded);
        EXPECT_EQ(rig.ui.texts(), QStringList({message}));
        EXPECT_TRUE(rig.store.notes().isEmpty());
        // Even a refused file sets the current name, with the extension already changed to .dbqbx,
        // and is remembered as the last file.
        EXPECT_EQ(outcome.currentFileName, rig.path("x.dbqbx"));
        EXPECT_TRUE(outcome.rememberAsLastFile);
    }
}

TEST_F(Loading, MissingDirectoryOrFileLeavesNoFileOpen)
{
    const QString missingDir = rig.path("fehlt/notizen.dbqbx");
    // A missing directory is reported by the directory's own path, not the file's.
    LoadOutcome outcome = rig.loader.load(missingDir);
    EXPECT_FALSE(outcome.loaded);
    EXPECT_TRUE(outcome.currentFileName.isEmpty());
    EXPECT_EQ(rig.ui.texts(), QStringList({StoreTexts::directoryMissing(rig.path("fehlt"))}));

    rig.ui.clear();
    outcome = rig.loader.load(rig.path("fehlt.dbqbx"));
    EXPECT_FALSE(outcome.loaded);
    EXPECT_TRUE(outcome.currentFileName.isEmpty());
    // A missing file gets a single warning, and no file is left as current.
    ASSERT_EQ(rig.ui.shown().size(), 1u);
    EXPECT_EQ(rig.ui.shown()[0].kind, ScriptedInteraction::Shown::Kind::Warn);
    EXPECT_EQ(rig.ui.shown()[0].text, StoreTexts::fileNotFound(rig.path("fehlt.dbqbx")));

    // Something that is there but no file is named as such, not as missing.
    ASSERT_TRUE(QDir(rig.dir.path()).mkdir("ordner.dbqbx"));
    ASSERT_TRUE(MakePipe(rig.path("pipe.dbqbx")));
    for (const QString name : {"ordner.dbqbx", "pipe.dbqbx"}) {
        rig.ui.clear();
        EXPECT_FALSE(rig.loader.load(rig.path(name)).loaded);
        EXPECT_EQ(rig.ui.texts(), QStringList({StoreTexts::notAFile(rig.path(name))}));
    }
}

TEST_F(Loading, OlderVersionLeavesAnAltCopyAndTakesTheNewExtension)
{
    const QByteArray original = TestFileBytes(FixturePath("v35-win32.hdb"));
    // Loading x.hdb of version 35 leaves the original bytes unchanged in x-alt.hdb next to it and
    // switches the current name to x.dbqbx. The last text names the new file and the old version.
    const LoadOutcome outcome = rig.load("x.hdb", original);
    ASSERT_TRUE(outcome.loaded);
    EXPECT_EQ(outcome.currentFileName, rig.path("x.dbqbx"));
    EXPECT_TRUE(outcome.oldVersionCopyMade);
    EXPECT_TRUE(rig.store.hasOldVersionCopy());
    EXPECT_EQ(TestFileBytes(rig.path("x-alt.hdb")), original);
    EXPECT_EQ(rig.ui.texts().last(), StoreTexts::olderVersion(rig.path("x.dbqbx"), "35"));
}

TEST_F(Loading, AFailedAltCopyIsReportedAndLoadingGoesOn)
{
    QDir(rig.dir.path()).mkdir("x-alt.hdb"); // a directory where the copy should go
    const LoadOutcome outcome = rig.load("x.hdb", TestFileBytes(FixturePath("v25.hdb")));
    EXPECT_TRUE(outcome.loaded);
    // The failed copy does not stop the load: both notes of the v25 fixture are read, and the
    // failure is the last text shown.
    EXPECT_FALSE(outcome.oldVersionCopyMade);
    EXPECT_EQ(rig.ui.texts().last(), StoreTexts::AltCopyFailed);
    EXPECT_EQ(rig.store.notes().count(), 2);
}

TEST_F(Loading, OlderFilesTakeTheFiltersOfTheSettings)
{
    // With NrOf 3 but no Fil2, the missing entry is skipped rather than ending the list, so Fil1
    // and Fil3 are taken in that order.
    ASSERT_TRUE(rig.settings.file().writeInt("Filter", "NrOf", 3).ok());
    ASSERT_TRUE(rig.settings.file().writeString("Filter", "Fil1", "Eins|x").ok());
    ASSERT_TRUE(rig.settings.file().writeString("Filter", "Fil3", "Drei|y").ok());
    ASSERT_TRUE(rig.load("x.hdb", TestFileBytes(FixturePath("v25.hdb"))).loaded);
    EXPECT_EQ(rig.store.filters(), QStringList({"Eins|x", "Drei|y"}));
}

TEST_F(Loading, AGarbledFilterCountInTheSettingsDoesNotHoldUpLoading)
{
    // A count of two billion in the settings still lets the load finish, and Fil2 is found among
    // the entries.
    ASSERT_TRUE(rig.settings.file().writeInt("Filter", "NrOf", 2'000'000'000).ok());
    ASSERT_TRUE(rig.settings.file().writeString("Filter", "Fil2", "Zwei|z").ok());
    ASSERT_TRUE(rig.load("x.hdb", TestFileBytes(FixturePath("v25.hdb"))).loaded);
    EXPECT_EQ(rig.store.filters(), QStringList({"Zwei|z"}));
}

TEST_F(Loading, StorageListFallsBackToTheSettingsAndThenTheProgramDataDirectory)
{
    // A version 40 file with no data lines and no Ablageliste section. It is loaded twice, first
    // with nothing in the settings and then with entries.
    const QByteArray empty = cp1252Lines({header("40"), FieldNames, "-@Mode:Datensatz"});
    ASSERT_TRUE(rig.load("a.dbqbx", empty).loaded);
    // With no list in the file or the settings, the list holds the rig's config directory alone.
    EXPECT_EQ(rig.store.storageList(), QStringList({rig.path("config")}));

    ASSERT_TRUE(rig.settings.file().writeString("AblageListe", "Entry0", "/scan/eins").ok());
    ASSERT_TRUE(rig.settings.file().writeString("AblageListe", "Entry1", "/scan/zwei").ok());
    // Entry2 is missing, so Entry3 is not taken, unlike Fil3 in the filter test above.
    ASSERT_TRUE(rig.settings.file().writeString("AblageListe", "Entry3", "/scan/nach-der-Lücke").ok());
    ASSERT_TRUE(rig.load("a.dbqbx", empty).loaded);
    EXPECT_EQ(rig.store.storageList(), QStringList({"/scan/eins", "/scan/zwei"}));
}

TEST_F(Loading, BadNumbersRefuseTheLineAndLoadingGoesOn)
{
    // Version 25 rows: one with an ID that is no number, one with a Deleted that is no number, and
    // one good row.
    const QByteArray bytes = cp1252Lines(
        {header("25"), fields({"ID", "Deleted", "Stichwort"}), fields({"x1", "0", "Schlechte ID"}),
         fields({"2", "weg", "Schlechtes Deleted"}), fields({"3", "0", "Gut"})});
    ASSERT_TRUE(rig.load("x.hdb", bytes).loaded);
    EXPECT_EQ(rig.titles(), QStringList({"Gut"}));
    const QStringList shown = rig.ui.texts();
    // Four texts: the first is not compared here, then one message per refused line quoting the
    // raw line, then the count of lines not read.
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[1], StoreTexts::invalidDataLine(fields({"x1", "0", "Schlechte ID"})));
    EXPECT_EQ(shown[2], StoreTexts::invalidDataLine(fields({"2", "weg", "Schlechtes Deleted"})));
    EXPECT_EQ(shown[3], StoreTexts::unreadLines(2));
}

// Opening such a file half and saving it later would lose its notes: it is not opened at all.
TEST_F(Loading, VersionsWithoutReaderAreRefusedBeforeAnythingIsLoaded)
{
    const QByteArray bytes = cp1252Lines({header("30"), FieldNames, "-@Mode:Kategorien",
                                          "Bleibt\x02"
                                          "0\x02"
                                          "0",
                                          "-@Mode:Datensatz", fields({"1", "0"}), fields({"2", "0"})});
    const LoadOutcome outcome = rig.load("x.hdb", bytes);
    // Nothing of the version 30 file reaches the store, not even its categories section that
    // precedes the data, and no alt copy is made.
    EXPECT_FALSE(outcome.loaded);
    EXPECT_TRUE(rig.store.categories().isEmpty());
    EXPECT_EQ(rig.ui.texts(), QStringList{StoreTexts::versionWithoutReader("30")});
    EXPECT_FALSE(QFile::exists(rig.path("x-alt.hdb")));
}

TEST_F(Loading, PlainPrivateTextsOfAPasswordFileAreScrambledOnTheWayIn)
{
    // Of the fixture's private texts, the one already scrambled stays as it is and the plain one
    // is scrambled on load, which marks the store modified.
    const LoadOutcome outcome = rig.load("p.dbqbx", TestFileBytes(FixturePath("v40-password.dbqbx")));
    ASSERT_TRUE(outcome.loaded);
    EXPECT_TRUE(rig.store.isModified());
    const QString password = EncodePassword("geheim");
    ASSERT_EQ(rig.store.storedPassword(), password);
    EXPECT_EQ(UnscrambleText(rig.store.notes()[0].Notiz.toString(), password), "Schon verschlüsselt");
    EXPECT_EQ(rig.store.notes()[1].Notiz, ScrambleText("Kontonummer 1234", password));
}

TEST_F(Loading, OldFormattedTextsBecomePlainAndStayScrambled)
{
    const QString password = EncodePassword("pw");
    // Three version 40 rows whose last field is an old formatted text: an open one, one flagged -1
    // and scrambled with the password, and one with a broken escape.
    const QByteArray bytes = cp1252Lines(
        {header("40", password), FieldNames, "-@Mode:Datensatz",
         fields({"1", "0", "", "Offen", "", "0", "{\\rtf1 Hallo\\par Welt}"}),
         fields({"2", "0", "", "Privat", "", "-1", ScrambleText("{\\rtf1 Geheim\\par Text}", password)}),
         fields({"3", "0", "", "Kaputt", "", "0", "{\\rtf1 \\'zz}"})});
    ASSERT_TRUE(rig.load("r.dbqbx", bytes).loaded);
    // \par becomes \x02 and the rest of the markup is dropped. The scrambled text is unscrambled,
    // converted and scrambled again. A text that fails to convert is kept as it was.
    EXPECT_EQ(rig.store.notes()[0].Notiz, "Hallo\x02Welt");
    EXPECT_EQ(rig.store.notes()[1].Notiz, ScrambleText("Geheim\x02Text", password));
    EXPECT_EQ(rig.store.notes()[2].Notiz, "{\\rtf1 \\'zz}");
    EXPECT_TRUE(rig.store.isModified());
}

class WholeFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Builds the file to open: a stored password, the whole-file flag, one category and one
        // note with Sichtschutz "-1", whose text is scrambled with that password, with fixed time
        // stamps.
        NoteStore source;
        source.setStoredPassword(EncodePassword("Sesam"));
        source.setWholeFile(true);
        source.categories().add({"Tresor", 3, {}});
        TNotiz secret;
        secret.ID = 1;
        secret.Stichwort = "Geheim";
        secret.Sichtschutz = "-1";
        secret.Notiz = ScrambleText("PIN 1234", source.storedPassword());
        secret.CreateTime = secret.LastTime = "20240101000000";
        source.notes().append(secret);
        ASSERT_TRUE(NotesFileWriter(source).save(rig.path("tresor.dbqbx")).ok());
    }

    LoadRig rig;
};

TEST_F(WholeFile, TheRightPasswordOpensIt)
{
    // The typed password is queued before the load; exactly one prompt, of the password kind, must
    // be shown.
    rig.ui.enter("Sesam");
    const LoadOutcome outcome = rig.loader.load(rig.path("tresor.dbqbx"));
    ASSERT_TRUE(outcome.loaded);
    ASSERT_EQ(rig.ui.shown().size(), 1u);
    EXPECT_EQ(rig.ui.shown()[0].kind, ScriptedInteraction::Shown::Kind::Password);
    EXPECT_EQ(rig.ui.shown()[0].text, StoreTexts::WholeFilePasswordLabel);
    EXPECT_TRUE(rig.store.isWholeFile());
    EXPECT_EQ(rig.store.storedPassword(), EncodePassword("Sesam"));
    EXPECT_EQ(rig.titles(), QStringList({"Geheim"}));
    EXPECT_EQ(rig.store.categories().at(0).path, "Tresor");
    // Inside a wholly scrambled file private texts are stored plain; in memory they are held
    // scrambled like in any password file, which needs no rewrite of the file.
    EXPECT_EQ(rig.store.notes()[0].Notiz, ScrambleText("PIN 1234", EncodePassword("Sesam")));
    // Opening with the right password leaves the store unmodified.
    EXPECT_FALSE(rig.store.isModified());
}

TEST(WholeFileMark, WithoutAPasswordMeansNothingIsScrambled)
{
    LoadRig rig;
    // header("40", "\x03") puts that value in the password field. With no password beside it, no
    // prompt is shown, the whole-file flag stays off and the title reads as written.
    const LoadOutcome outcome =
        rig.load("x.dbqbx", cp1252Lines({header("40", "\x03"), FieldNames, "-@Mode:Datensatz",
                                         fields({"1", "0", "", "Lesbar"})}));
    ASSERT_TRUE(outcome.loaded);
    EXPECT_TRUE(rig.ui.shown().empty());
    EXPECT_FALSE(rig.store.isWholeFile());
    EXPECT_EQ(rig.titles(), QStringList({"Lesbar"}));
}

TEST_F(WholeFile, AWrongEmptyOrCancelledPasswordOpensNothing)
{
    const QByteArray before = TestFileBytes(rig.path("tresor.dbqbx"));
    // Three inputs: a password differing only in case, an empty one, and a cancelled prompt given
    // as an empty optional.
    for (const std::optional<QString> &typed :
         {std::optional<QString>("sesam"), std::optional<QString>(""), std::optional<QString>()}) {
        rig.ui.clear();
        typed ? rig.ui.enter(*typed) : rig.ui.cancelInput();
        const LoadOutcome outcome = rig.loader.load(rig.path("tresor.dbqbx"));
        EXPECT_FALSE(outcome.loaded);
        EXPECT_TRUE(rig.store.notes().isEmpty());
        // A typed but wrong password adds WrongPassword after the prompt; cancelling shows only
        // the prompt.
        const QStringList expected =
            typed ? QStringList({StoreTexts::WholeFilePasswordLabel, StoreTexts::WrongPassword})
                  : QStringList({StoreTexts::WholeFilePasswordLabel});
        EXPECT_EQ(rig.ui.texts(), expected);
    }
    // None of the failed attempts touches the file on disk.
    EXPECT_EQ(TestFileBytes(rig.path("tresor.dbqbx")), before);
}

} // namespace
