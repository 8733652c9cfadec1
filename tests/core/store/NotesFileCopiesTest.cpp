// The copies made beside a notes file (the daily backup, the copy of an old version) and the saved
// file itself keep what the user set up, and a link planted where a copy goes cannot redirect it.
#include "FileNodes.h"
#include "PinnedClock.h"
#include "StoreTestSupport.h"
#include "store/NotesFileSaver.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace StoreTest;

namespace {

const QDateTime Today(QDate(2024, 5, 10), QTime(12, 0));
const QDateTime Yesterday(QDate(2024, 5, 9), QTime(12, 0));

class NotesFileCopies : public ::testing::Test
{
protected:
    Result<SavedNotesFile> save(const QString &fileName)
    {
        store.notes()[store.createNote()].Stichwort = QStringLiteral("Geheim");
        return NotesFileSaver(store).save(fileName);
    }

    PinnedClock clock{Today};
    LoadRig rig;
    NoteStore &store = rig.store;
    const QString file = rig.path("notes.dbqbx");
    const QString backup = rig.path("notes.bak");
    const QString victim = rig.path("authorized_keys");
};

} // namespace

TEST_F(NotesFileCopies, APlantedBackupLinkIsReplacedAndItsTargetLeftAlone)
{
    ASSERT_TRUE(WriteTestFile(victim, "fremd"));
    ASSERT_TRUE(SetModificationTime(victim, Yesterday)); // so the backup is due for its daily refresh
    ASSERT_TRUE(save(file).ok());
    ASSERT_TRUE(QFile::remove(backup));

    // A link to a file (refreshed before writing) and a dangling one (made after writing).
    for (const QString &target : {victim, rig.path("fehlt")}) {
        SCOPED_TRACE(target.toStdString());
        QFile::remove(backup);
        ASSERT_TRUE(MakeSymlink(target, backup));
        const Result<SavedNotesFile> saved = save(file);
        ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
        EXPECT_TRUE(saved->backupProblem.isEmpty()) << saved->backupProblem.toStdString();
        EXPECT_TRUE(S_ISREG(NodeStatus(backup).st_mode));
        EXPECT_TRUE(TestFileBytes(backup).contains("Geheim"));
    }
    EXPECT_EQ(TestFileBytes(victim), QByteArray("fremd"));
    EXPECT_FALSE(QFileInfo::exists(rig.path("fehlt")));
}

TEST_F(NotesFileCopies, TheBackupIsNoMoreReadableThanTheNotesFile)
{
    for (const mode_t rights : {mode_t(0600), mode_t(0640)}) {
        SCOPED_TRACE(rights);
        QFile::remove(backup);
        ASSERT_TRUE(WriteTestFile(file, "alt"));
        ASSERT_TRUE(SetRights(file, rights));
        ASSERT_TRUE(save(file).ok());
        EXPECT_EQ(NodeStatus(file).st_mode & 07777, rights);
        EXPECT_EQ(NodeStatus(backup).st_mode & 07777, rights);
    }
}

TEST_F(NotesFileCopies, ABackupKeptFromEarlierTodayLosesRightsTheNotesFileNoLongerGives)
{
    ASSERT_TRUE(WriteTestFile(file, "alt"));
    ASSERT_TRUE(WriteTestFile(backup, "heute morgen"));
    ASSERT_TRUE(SetModificationTime(backup, Today)); // so it is kept as it is
    ASSERT_TRUE(SetRights(backup, 0644));
    ASSERT_TRUE(SetRights(file, 0600)); // made private since

    ASSERT_TRUE(save(file).ok());
    EXPECT_EQ(TestFileBytes(backup), QByteArray("heute morgen"));
    EXPECT_EQ(NodeRights(backup), mode_t(0600));
    EXPECT_EQ(NodeRights(file), mode_t(0600));
}

TEST_F(NotesFileCopies, ASymlinkedNotesFileStaysALinkAndKeepsOwnerAndGroup)
{
    const QString real = rig.path("echt.dbqbx");
    ASSERT_TRUE(WriteTestFile(real, "alt"));
    ASSERT_TRUE(SetRights(real, 0600));
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_TRUE(GiveAway(real, 4321, 4322));
    }
    ASSERT_TRUE(MakeSymlink(real, file));

    ASSERT_TRUE(save(file).ok());
    EXPECT_TRUE(S_ISLNK(NodeStatus(file).st_mode));
    EXPECT_TRUE(TestFileBytes(real).contains("Geheim"));
    const struct stat info = NodeStatus(real);
    EXPECT_EQ(info.st_mode & 07777, mode_t(0600));
    if (root) {
        EXPECT_EQ(info.st_uid, uid_t(4321));
        EXPECT_EQ(info.st_gid, gid_t(4322));
    }
}

TEST_F(NotesFileCopies, TheOldVersionCopyReplacesAPlantedLinkAndTakesTheOriginalsRights)
{
    const QString old = rig.path("x.hdb");
    const QString copy = rig.path("x-alt.hdb");
    const QByteArray original = TestFileBytes(FixturePath("v25.hdb"));
    ASSERT_TRUE(WriteTestFile(old, original));
    ASSERT_TRUE(SetRights(old, 0600));
    ASSERT_TRUE(WriteTestFile(victim, "fremd"));
    ASSERT_TRUE(MakeSymlink(victim, copy));

    ASSERT_TRUE(rig.loader.load(old).loaded);
    EXPECT_EQ(TestFileBytes(victim), QByteArray("fremd"));
    EXPECT_TRUE(S_ISREG(NodeStatus(copy).st_mode));
    EXPECT_EQ(NodeStatus(copy).st_mode & 07777, mode_t(0600));
    EXPECT_EQ(TestFileBytes(copy), original);
}

TEST_F(NotesFileCopies, ATargetThatIsNoFileIsRefusedWithTheReason)
{
    // A device or pipe in the notes file's place must not be swapped for a regular file.
    const QString pipe = rig.path("pipe.dbqbx");
    ASSERT_TRUE(MakePipe(pipe));
    const Result<SavedNotesFile> saved = save(pipe);
    ASSERT_FALSE(saved.ok());
    EXPECT_TRUE(saved.error().contains(pipe + QStringLiteral(" ist keine Datei.")))
        << saved.error().toStdString();
    EXPECT_TRUE(S_ISFIFO(NodeStatus(pipe).st_mode));
}
