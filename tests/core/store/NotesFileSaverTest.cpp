/*
 * Saves a NoteStore with NotesFileSaver to notes.dbqbx in a temporary directory, then checks the
 * file, its notes.bak backup and the reported result. The clock is pinned to 10 May 2024 at noon.
 * makeBackup plants a backup with chosen content and modification time, so a test can tell whether
 * a save replaced it. The file-name helpers are tested on their own.
 */
#include "store/NotesFileSaver.h"
#include "FileSizeLimit.h"
#include "PinnedClock.h"
#include "TestFiles.h"
#include "store/NoteStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QDateTime Today(QDate(2024, 5, 10), QTime(12, 0));

class NotesFileSaving : public ::testing::Test
{
protected:
    // Each call builds a fresh saver over the same store and file.
    Result<SavedNotesFile> save() { return NotesFileSaver(store).save(file); }

    // createNote returns the index of the new note, whose title is then set.
    void addNote(const QString &title) { store.notes()[store.createNote()].Stichwort = title; }

    // A backup with the given content, last changed at `when`.
    void makeBackup(const QByteArray &content, const QDateTime &when)
    {
        // The backup is written first and then reopened to set its modification time, since
        // writing stamps the file with the real time.
        ASSERT_TRUE(WriteTestFile(backup, content));
        QFile stamped(backup);
        ASSERT_TRUE(stamped.open(QIODevice::ReadWrite));
        ASSERT_TRUE(stamped.setFileTime(when, QFileDevice::FileModificationTime));
    }

    PinnedClock clock{Today};
    QTemporaryDir dir;
    QString file = dir.filePath("notes.dbqbx");
    QString backup = dir.filePath("notes.bak");
    NoteStore store;
};

TEST(NotesFileNames, TheExtensionIsReplacedOrAppended)
{
    // Only the file name's extension is replaced or added, so the dot in the directory a.b is left
    // alone. The backup name replaces only the last extension.
    EXPECT_EQ(ChangeFileExtension("/a/notes.hdb", ".dbqbx"), "/a/notes.dbqbx");
    EXPECT_EQ(ChangeFileExtension("/a/notes", ".dbqbx"), "/a/notes.dbqbx");
    EXPECT_EQ(ChangeFileExtension("/a.b/notes", ".dbqbx"), "/a.b/notes.dbqbx");
    EXPECT_EQ(BackupFileName("/a/my.notes.dbqbx"), "/a/my.notes.bak");
}

TEST_F(NotesFileSaving, TheFirstSaveMakesABackupEqualToTheFile)
{
    addNote("Eins");
    const Result<SavedNotesFile> saved = save();
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    EXPECT_TRUE(saved->backupProblem.isEmpty());
    EXPECT_EQ(saved->report.fileSize, QFileInfo(file).size());
    EXPECT_FALSE(TestFileBytes(file).isEmpty());
    // With no backup yet, the first save leaves one that equals the saved file byte for byte.
    EXPECT_EQ(TestFileBytes(backup), TestFileBytes(file));
}

// The backup keeps the file as it was before the first save of a day of the month.
struct BackupCase
{
    const char *name;
    QDateTime backupTime;
    // True when the second save must copy the previous file over the planted backup.
    bool refreshed;
};

class BackupDay : public NotesFileSaving, public ::testing::WithParamInterface<BackupCase>
{
};

TEST_P(BackupDay, TheBackupIsRefreshedOnlyOnAnotherDayOfTheMonth)
{
    // The first save writes before. The planted backup then stands for one made at backupTime, and
    // the second save decides from its date whether to replace it with before.
    addNote("Alt");
    ASSERT_TRUE(save().ok());
    const QByteArray before = TestFileBytes(file);
    makeBackup("ältere Sicherung", GetParam().backupTime);

    addNote("Neu");
    ASSERT_TRUE(save().ok());
    EXPECT_NE(TestFileBytes(file), before);
    EXPECT_EQ(TestFileBytes(backup), GetParam().refreshed ? before : QByteArray("ältere Sicherung"));
}

// Today is the 10th. A backup from 08:00 on the 10th is kept and one from the 9th is replaced. One
// from 10 April is also kept, because its day of the month is also 10.
INSTANTIATE_TEST_SUITE_P(
    Days, BackupDay,
    ::testing::Values(BackupCase{"EarlierToday", QDateTime(QDate(2024, 5, 10), QTime(8, 0)), false},
                      BackupCase{"Yesterday", QDateTime(QDate(2024, 5, 9), QTime(23, 59)), true},
                      // Only the day of the month counts, as it always has.
                      BackupCase{"SameDayLastMonth", QDateTime(QDate(2024, 4, 10), QTime(8, 0)), false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(NotesFileSaving, AReadOnlyFileIsMadeWritableAndSaved)
{
    addNote("Eins");
    ASSERT_TRUE(save().ok());
    // The owner loses write permission between the two saves.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    addNote("Zwei");
    ASSERT_TRUE(save().ok());
    EXPECT_TRUE(QFile::permissions(file).testFlag(QFileDevice::WriteOwner));
    EXPECT_TRUE(TestFileBytes(file).contains("Zwei"));
}

TEST_F(NotesFileSaving, AFailedWriteLeavesFileAndBackupAsTheyWere)
{
    addNote("Eins");
    ASSERT_TRUE(save().ok());
    const QByteArray before = TestFileBytes(file);
    makeBackup("gestern", QDateTime(QDate(2024, 5, 10), QTime(7, 0)));

    // 5000 characters of note text cannot fit under the limit of 1000 set below.
    store.notes()[store.createNote()].Notiz = QString(5000, u'x');
    // Declared outside the block so the result outlives diskFull, whose limit holds only inside
    // it.
    Result<SavedNotesFile> saved = Result<SavedNotesFile>::failure({});
    {
        FileSizeLimit diskFull(1000);
        saved = save();
    }
    ASSERT_FALSE(saved.ok());
    // The error names the file, and both the file and the backup keep their earlier content.
    EXPECT_TRUE(saved.error().contains(file));
    EXPECT_EQ(TestFileBytes(file), before);
    EXPECT_EQ(TestFileBytes(backup), "gestern");
}

TEST_F(NotesFileSaving, ABackupThatCannotBeMadeIsReportedButTheFileIsWritten)
{
    // A directory in the backup's place cannot be replaced by a file; made today, it is due for a
    // refresh tomorrow.
    ASSERT_TRUE(QDir().mkpath(backup));
    clock.moveTo(QDateTime::currentDateTime().addDays(1));
    addNote("Eins");
    ASSERT_TRUE(save().ok());
    addNote("Zwei");
    const Result<SavedNotesFile> saved = save();
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    // The save succeeds, and the backup problem is reported alongside it instead of as a failure.
    EXPECT_FALSE(saved->backupProblem.isEmpty());
    EXPECT_TRUE(TestFileBytes(file).contains("Zwei"));
}

} // namespace
