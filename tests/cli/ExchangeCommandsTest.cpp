/*
 * Runs the command-line tool's export and import commands against a notes file in a temporary
 * directory, then checks the files written, the messages, the exit codes and the notes file
 * afterwards. SetUp saves three notes through NoteStore and NotesFileWriter, so every test starts
 * from IDs 1 to 3 in the order they were added. run starts the tool with its home and
 * configuration inside that directory. load reads the file back read-only through NotesFileLoader,
 * the way the program itself would.
 */
#include "CliProcess.h"
#include "QStringPrinter.h"
#include "TestFiles.h"
#include "app/AppSettings.h"
#include "app/Clock.h"
#include "store/NoteStore.h"
#include "store/NotesFileLoader.h"
#include "store/NotesFileWriter.h"

#include "ScriptedInteraction.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A notes file with two live notes (one in a category) and one in the paper bin.
class ExchangeCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        NoteStore store;
        // The semicolon is the default export separator: the all-fields export expects it turned
        // into a space, while the scheme export keeps it.
        addNote(store, "Zweite; mit Semikolon", "Arbeit");
        addNote(store, "Erste", "");
        // A nonzero Deleted puts this note in the paper bin, which is why the export counts only
        // two notes.
        addNote(store, "Weg", "", 4);
        notesFile = dir.filePath("notizen.dbqbx");
        ASSERT_TRUE(NotesFileWriter(store).save(notesFile).ok());
    }

    static void addNote(NoteStore &store, const char *title, const char *category, int deleted = 0)
    {
        TNotiz note = NoteStore::newNote();
        note.Stichwort = QString::fromUtf8(title);
        note.Kategorie = QString::fromUtf8(category);
        // The text carries a 0x02 character, which the all-fields export writes out unchanged.
        note.Notiz = QStringLiteral("Text\x02von ") + note.Stichwort;
        note.Deleted = deleted;
        store.addNewNote(note);
    }

    // Every run gets an environment whose HOME and XDG_CONFIG_HOME lie inside dir, so the tool
    // never reads the real user's settings.
    CliRun run(const QStringList &arguments) const { return RunCli(arguments, CliEnvironment(dir)); }

    // The notes file as the program would load it now.
    std::unique_ptr<NoteStore> load() const
    {
        auto store = std::make_unique<NoteStore>();
        ScriptedInteraction ui;
        // The settings file may not exist; the loader is then given default settings.
        const AppSettings settings(dir.filePath("settings.ini"));
        const LoadOutcome outcome =
            NotesFileLoader(*store, ui, settings, dir.path()).load(notesFile, LoadMode::ReadOnly);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions that
        // return void.
        EXPECT_TRUE(outcome.loaded);
        return store;
    }

    QTemporaryDir dir;
    QString notesFile;
};

TEST_F(ExchangeCommandsTest, ExportWritesTheViewInTitleOrderWithAllFieldsOrASchemesColumns)
{
    const QString out = dir.filePath("export.txt");
    // Without a scheme, all fields of the live notes are written, sorted by title: "Erste" with ID
    // 2 comes before "Zweite" with ID 1.
    const CliRun all = run({"export", notesFile, out});
    EXPECT_EQ(all.exitCode, 0);
    EXPECT_EQ(all.messages, "Insgesamt 2 Notizen exportiert!\n");
    const QList<QByteArray> lines = TestFileBytes(out).split('\n');
    // The last line ends with a line break, so split leaves an empty fourth element.
    ASSERT_EQ(lines.size(), 4); // header, two notes, nothing after the last line end
    EXPECT_EQ(lines[0], "ID;Deleted;Automation;Stichwort;Kategorie;Sichtschutz;Notiz;Schlagwort;Dateiliste;"
                        "PicturePath;CreateTime;LastTime");
    EXPECT_TRUE(lines[1].startsWith("2;0;;Erste;;;Text\x02von Erste;"));
    EXPECT_TRUE(lines[2].startsWith("1;0;;Zweite  mit Semikolon;Arbeit;"));

    const QString scheme = dir.filePath("titel.EPF");
    // With this scheme, only Stichwort and Kategorie are exported, under the headers Titel and
    // Ordner and separated by a tab, as the expected bytes below show.
    ASSERT_TRUE(
        WriteTestFile(scheme, "[ORB-VER 3.0]\nx.txt\n\t\nToAnsi\nStichwort=Titel\nKategorie=Ordner\n"));
    // --category keeps only the note in "Arbeit", and the scheme export leaves its semicolon as it
    // is.
    const CliRun chosen = run({"export", notesFile, out, "--scheme", scheme, "--category", "Arbeit"});
    EXPECT_EQ(chosen.exitCode, 0);
    EXPECT_EQ(TestFileBytes(out), "Titel\tOrdner\nZweite; mit Semikolon\tArbeit\n");

    // An unknown delimiter name is a usage error, exit code 2, unlike the failures that give 1.
    EXPECT_EQ(run({"export", notesFile, out, "--delimiter", "pipe"}).exitCode, 2);
}

TEST_F(ExchangeCommandsTest, ImportAppendsMarkedNotesAndSavesWithBackup)
{
    const QString in = dir.filePath("adressen.txt");
    // The first line is a header and the line of spaces is skipped, so three data lines give two
    // notes.
    ASSERT_TRUE(WriteTestFile(in, "Vorname;Name;Bemerkung\nAnna;Berg;erste\n   \nBen;Acker;zweite\n"));
    const CliRun imported =
        run({"import", notesFile, in, "--map", "Stichwort=1+2,Notiz=3", "--category", "Kontakte"});
    EXPECT_EQ(imported.exitCode, 0);
    EXPECT_EQ(imported.messages, "Insgesamt 2 Notizen importiert!\n");
    // The notes file is backed up beside itself with the .bak extension before it is saved.
    EXPECT_TRUE(QFile::exists(dir.filePath("notizen.bak")));

    const auto store = load();
    // Three existing notes plus two imported ones makes five; the imports are appended, so Anna's
    // note sits at index 3 and gets the next ID, 4.
    ASSERT_EQ(store->notes().count(), 5);
    const TNotiz &anna = store->notes()[3];
    EXPECT_EQ(anna.ID, 4);
    EXPECT_EQ(anna.Stichwort, "Anna Berg");
    EXPECT_EQ(anna.Notiz, "erste");
    EXPECT_EQ(anna.Kategorie, "Kontakte");
    EXPECT_EQ(store->notes()[4].Stichwort, "Ben Acker");

    const QByteArray before = TestFileBytes(notesFile);
    // Column 9 does not exist in a three-column file: a usage error that leaves the notes file
    // untouched.
    EXPECT_EQ(run({"import", notesFile, in, "--map", "Stichwort=9"}).exitCode, 2);
    // Twelve bytes with a NUL in them; the import refuses the file with exit code 1 and the notes
    // file stays byte for byte as it was.
    ASSERT_TRUE(WriteTestFile(in, QByteArray("Titel\0binär", 12)));
    EXPECT_EQ(run({"import", notesFile, in, "--map", "Stichwort=1"}).exitCode, 1);
    EXPECT_EQ(TestFileBytes(notesFile), before);
}

TEST_F(ExchangeCommandsTest, CsvExportImportedIntoANewFileGivesTheSameNotes)
{
    const QString csv = dir.filePath("alle.csv");
    ASSERT_EQ(run({"export", notesFile, csv, "--delimiter", "csv"}).exitCode, 0);
    const QString fresh = dir.filePath("neu.dbqbx");
    // Every column except the first (the ID) is mapped, so the new file gives fresh IDs and the
    // comparison below leaves IDs out.
    const CliRun imported = run({"import", fresh, csv, "--delimiter", "csv", "--map",
                                 "Deleted=2,Automation=3,Stichwort=4,Kategorie=5,Sichtschutz=6,Notiz=7,"
                                 "Schlagwort=8,Dateiliste=9,PicturePath=10,CreateTime=11,LastTime=12"});
    EXPECT_EQ(imported.exitCode, 0);
    // A notes file that does not exist yet is announced as created before the count.
    EXPECT_EQ(imported.messages, "Die Datei " + fresh + " wird neu angelegt.\nInsgesamt 2 Notizen importiert!\n");

    const QString again = dir.filePath("wieder.csv");
    ASSERT_EQ(run({"export", fresh, again, "--delimiter", "csv"}).exitCode, 0);
    // New IDs are given in file order; every other column comes back as it was.
    const auto withoutIds = [](const QByteArray &bytes) {
        QList<QByteArray> lines = bytes.split('\n');
        for (QByteArray &line : lines)
            line = line.mid(line.indexOf(','));
        return lines;
    };
    EXPECT_EQ(withoutIds(TestFileBytes(again)), withoutIds(TestFileBytes(csv)));

    // A directory that is not there is no new file.
    EXPECT_EQ(run({"import", dir.filePath("fehlt/neu.dbqbx"), csv, "--map", "Stichwort=4"}).exitCode, 1);
}

} // namespace
