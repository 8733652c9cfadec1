/*
 * Runs the tool's links command on a notes file whose file and picture links point into a
 * temporary directory, and checks both what it reports and that it writes nothing. SetUp creates
 * da.txt with 2048 bytes and da.jpg with 1024 bytes, then saves three notes: one with a missing
 * file, one in the paper bin with a missing picture, and one with no links. Plain links lists
 * every link whose target is absent; links --sizes adds up the linked files of live notes.
 */
#include "CliProcess.h"
#include "QStringPrinter.h"
#include "TestFiles.h"
#include "store/NoteStore.h"
#include "store/NotesFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A notes file whose notes link into a directory where some of the files are and some are not.
class LinksCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(WriteTestFile(dir.filePath("da.txt"), QByteArray(2048, 'x')));
        ASSERT_TRUE(WriteTestFile(dir.filePath("da.jpg"), QByteArray(1024, 'x')));
        NoteStore store;
        addNote(store, "Rechnungen", {"da.txt", "fehlt.pdf"}, {"da.jpg"});
        // Deleted 2 puts this note in the paper bin: its missing picture is still listed, but its
        // da.txt does not count in --sizes, which would otherwise show 4 kb of files.
        addNote(store, "Im Papierkorb", {"da.txt"}, {"weg.png"}, 2);
        addNote(store, "Ohne Verknüpfung", {}, {});
        notesFile = dir.filePath("links.dbqbx");
        ASSERT_TRUE(NotesFileWriter(store).save(notesFile).ok());
    }

    void addNote(NoteStore &store, const char *title, const QStringList &files, const QStringList &pictures,
                 int deleted = 0)
    {
        TNotiz note = NoteStore::newNote();
        note.Stichwort = QString::fromUtf8(title);
        note.Deleted = deleted;
        QStringList fileLinks, pictureLinks;
        for (const QString &name : files)
            fileLinks << dir.filePath(name) + QChar(0x03) + QStringLiteral("01.02.2024");
        for (const QString &name : pictures)
            pictureLinks << dir.filePath(name);
        note.Dateiliste = fileLinks.join(QChar(0x02));
        // Picture links are bare paths with no date.
        note.PicturePath = pictureLinks.join(QChar(0x02));
        store.addNewNote(note);
    }

    CliRun run(const QStringList &arguments) const { return RunCli(arguments, CliEnvironment(dir)); }

    QTemporaryDir dir;
    QString notesFile;
};

TEST_F(LinksCommandTest, ListsEveryLostLinkAndLeavesTheFileAsItWas)
{
    const QByteArray before = TestFileBytes(notesFile);
    const QDateTime modified = QFileInfo(notesFile).lastModified();

    const CliRun listed = run({"links", notesFile});

    EXPECT_EQ(listed.exitCode, 0);
    // One tab-separated line per lost link, giving note ID, title and path, followed by the count:
    // fehlt.pdf of note 1 and weg.png of note 2.
    EXPECT_EQ(listed.output, QStringLiteral("1\tRechnungen\t%1\n"
                                            "2\tIm Papierkorb\t%2\n"
                                            "2 verlorene Verknüpfungen gefunden.\n")
                                 .arg(dir.filePath("fehlt.pdf"), dir.filePath("weg.png")));
    EXPECT_EQ(TestFileBytes(notesFile), before);
    // An unchanged modification time shows the file was not even rewritten with the same bytes.
    EXPECT_EQ(QFileInfo(notesFile).lastModified(), modified);
    // entryList sorts by name, so the expected list is alphabetical.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"da.jpg", "da.txt", "links.dbqbx"}))
        << "no backup, no copy, nothing else written";
}

TEST_F(LinksCommandTest, SizesCountTheLinkedFilesOfLiveNotes)
{
    const CliRun sizes = run({"links", "--sizes", notesFile});
    EXPECT_EQ(sizes.exitCode, 0);
    // 2048 bytes of files show as 2 kb and 1024 bytes of pictures as 1 kb, for a total of 3 kb.
    EXPECT_EQ(sizes.output,
              "Die verknüpften Bilddateien und sonstigen Dateien nehmen\nfolgenden Speicherplatz in "
              "Anspruch:\n\nDateien: \t2 kb\nBilder:  \t\t1 kb\n\nTotal:   \t\t3 kb\n");
}

} // namespace
