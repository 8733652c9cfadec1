/*
 * Tests MoveFileTo, CopyFileTo, writeFileAtomically and readRegularFile on real files in temporary
 * directories, through symbolic links, pipes, a device, file rights, ownership and a file size
 * limit. Failures come back in a result whose German error text names the path and a reason;
 * cannotWrite and cannotRead build the expected texts. Tests that need root or a second file
 * system skip themselves. The helpers AsUnprivilegedUser and FileSizeLimit set up the permission
 * and size-limit cases.
 */
#include "app/FileOperations.h"
#include "AsUnprivilegedUser.h"
#include "FileNodes.h"
#include "FileSizeLimit.h"
#include "QStringPrinter.h"
#include "TestFiles.h"
#include "app/FileErrorText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

QString cannotWrite(const QString &path, const QString &reason)
{
    // The reason follows the sentence about the path after one space.
    return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden. %2").arg(path, reason);
}

QString cannotRead(const QString &path, const QString &reason)
{
    return QStringLiteral("Die Datei %1 konnte nicht gelesen werden. %2").arg(path, reason);
}

// A user and a group that own nothing on a test machine.
constexpr uid_t Stranger = 4321;
constexpr gid_t StrangeGroup = 4322;

} // namespace

TEST(FileOperations, MoveCreatesTheDirectoryAndReplaces)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("bild.png"));
    const QString target = dir.filePath(QStringLiteral("neu/tiefer/bild.png"));
    ASSERT_TRUE(WriteTestFile(source, "neu"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
    ASSERT_TRUE(WriteTestFile(target, "alt"));

    // The existing target is replaced by the source's bytes, and the source is gone.
    ASSERT_TRUE(MoveFileTo(source, target));
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_EQ(TestFileBytes(target), QByteArray("neu"));

    // A second move finds no source: it fails with a read error naming the source and leaves the
    // target alone.
    const Status missing = MoveFileTo(source, target);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error(),
              cannotRead(source, QStringLiteral("Die Datei oder das Verzeichnis existiert nicht.")));
    EXPECT_EQ(TestFileBytes(target), QByteArray("neu"));
}

TEST(FileOperations, MoveToAnotherFileSystemKeepsTheTime)
{
    QTemporaryDir memoryDir(QStringLiteral("/dev/shm/quillbox-test-XXXXXX"));
    QTemporaryDir diskDir;
    // Without a separate file system under /dev/shm, the move would be a plain rename and prove
    // nothing about copying the time.
    if (!memoryDir.isValid() ||
        QStorageInfo(memoryDir.path()).device() == QStorageInfo(diskDir.path()).device())
        GTEST_SKIP() << "no second file system at hand";
    const QString source = memoryDir.filePath(QStringLiteral("notiz.txt"));
    ASSERT_TRUE(WriteTestFile(source, "Inhalt"));
    const QDateTime modified(QDate(2020, 5, 17), QTime(10, 30));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }

    const QString target = diskDir.filePath(QStringLiteral("ablage/notiz.txt"));
    ASSERT_TRUE(MoveFileTo(source, target));
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_EQ(TestFileBytes(target), QByteArray("Inhalt"));
    EXPECT_EQ(QFileInfo(target).lastModified(), modified);
}

TEST(FileOperations, FailedCopyLeavesTheDestination)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Notizen.bak"));
    ASSERT_TRUE(WriteTestFile(target, "Sicherung"));
    // Copying a missing source fails and must not truncate the existing backup.
    const Status copied = CopyFileTo(dir.filePath(QStringLiteral("fehlt.dbqbx")), target);
    EXPECT_FALSE(copied);
    EXPECT_EQ(TestFileBytes(target), QByteArray("Sicherung"));

    ASSERT_TRUE(WriteTestFile(dir.filePath(QStringLiteral("da.dbqbx")), "Notizen"));
    ASSERT_TRUE(CopyFileTo(dir.filePath(QStringLiteral("da.dbqbx")), target));
    EXPECT_EQ(TestFileBytes(target), QByteArray("Notizen"));
}

TEST(FileOperations, ACopyReplacesALinkInItsPlaceInsteadOfWritingThroughIt)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("notes.dbqbx"));
    const QString victim = dir.filePath(QStringLiteral("authorized_keys"));
    const QString nowhere = dir.filePath(QStringLiteral("fehlt"));
    const QString copy = dir.filePath(QStringLiteral("notes.bak"));
    ASSERT_TRUE(WriteTestFile(source, "Notizen"));
    ASSERT_TRUE(WriteTestFile(victim, "fremd"));

    // One link points at an existing file and one at a missing path: each time the copy swaps the
    // link for a regular file, leaves the linked file as it was and does not create the missing
    // one.
    for (const QString &target : {victim, nowhere}) {
        QFile::remove(copy);
        ASSERT_TRUE(MakeSymlink(target, copy));
        const Status copied = CopyFileTo(source, copy);
        ASSERT_TRUE(copied) << copied.error().toStdString();
        EXPECT_TRUE(S_ISREG(NodeStatus(copy).st_mode)) << target.toStdString();
        EXPECT_EQ(TestFileBytes(copy), QByteArray("Notizen"));
    }
    EXPECT_EQ(TestFileBytes(victim), QByteArray("fremd"));
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

TEST(FileOperations, AWriteThroughALinkReplacesItsFileAndKeepsTheLink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("echt")));
    const QString file = dir.filePath(QStringLiteral("echt/notes.dbqbx"));
    const QString link = dir.filePath(QStringLiteral("notes.dbqbx"));
    ASSERT_TRUE(WriteTestFile(file, "alt"));
    ASSERT_TRUE(SetRights(file, 0640));
    ASSERT_TRUE(MakeSymlink(QStringLiteral("echt/notes.dbqbx"), link)); // relative, as users make them

    // Through a relative link, the real file gets the new bytes and keeps its 0640 rights, and the
    // link stays a link.
    ASSERT_TRUE(writeFileAtomically(link, "neu"));
    EXPECT_TRUE(S_ISLNK(NodeStatus(link).st_mode));
    EXPECT_EQ(TestFileBytes(file), QByteArray("neu"));
    EXPECT_EQ(NodeRights(file), mode_t(0640));
}

TEST(FileOperations, PathsThatAreNoFilesAreNeitherReadNorReplaced)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("notes.dbqbx"));
    ASSERT_TRUE(WriteTestFile(source, "Notizen"));
    const QString folder = dir.filePath(QStringLiteral("ordner"));
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(MakePipe(pipe));

    // A pipe would block the reader and /dev/zero never end; a directory, device or pipe must not
    // be swapped for a file.
    for (const QString &path : {folder, pipe, QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        const mode_t kind = NodeStatus(path).st_mode & S_IFMT;
        const QString notAFile = QStringLiteral("%1 ist keine Datei.").arg(path);
        EXPECT_EQ(writeFileAtomically(path, "x").error(), cannotWrite(path, notAFile));
        EXPECT_EQ(CopyFileTo(source, path).error(), cannotWrite(path, notAFile));
        EXPECT_EQ(MoveFileTo(source, path).error(), cannotWrite(path, notAFile));
        EXPECT_EQ(readRegularFile(path, 1024).error(), cannotRead(path, notAFile));
        EXPECT_EQ(CopyFileTo(path, dir.filePath(QStringLiteral("kopie"))).error(), cannotRead(path, notAFile));
        EXPECT_EQ(NodeStatus(path).st_mode & S_IFMT, kind);
    }
    // Only notes.dbqbx, ordner and pipe remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 3)
        << "no temporary file or copy left behind";
    EXPECT_EQ(TestFileBytes(source), QByteArray("Notizen"));
}

TEST(FileOperations, ReadingStopsAtTheSizeLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.txt"));
    ASSERT_TRUE(WriteTestFile(path, QByteArray(2048, 'x')));
    // The limit includes its last byte: 2048 bytes read under a limit of 2048, and a limit of 2047
    // shows as 2 kb in the message.
    EXPECT_EQ(readRegularFile(path, 2048).value(), QByteArray(2048, 'x'));
    EXPECT_EQ(readRegularFile(path, 2047).error(), cannotRead(path, QStringLiteral("Sie ist größer als 2 kb.")));
}

TEST(FileOperations, ACopyIsNeverMoreReadableThanItsOriginal)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("notes.dbqbx"));
    const QString copy = dir.filePath(QStringLiteral("notes.bak"));
    ASSERT_TRUE(WriteTestFile(source, "Passwort im Kopf"));
    // For both rights, a new copy and a copy over an older 0666 one both end up with the source's
    // rights.
    for (const mode_t rights : {mode_t(0600), mode_t(0640)}) {
        SCOPED_TRACE(rights);
        ASSERT_TRUE(SetRights(source, rights));
        QFile::remove(copy);
        ASSERT_TRUE(CopyFileTo(source, copy));
        EXPECT_EQ(NodeRights(copy), rights) << "new copy";
        ASSERT_TRUE(SetRights(copy, 0666));
        ASSERT_TRUE(CopyFileTo(source, copy));
        EXPECT_EQ(NodeRights(copy), rights) << "copy over an older one";
    }
}

TEST(FileOperations, CopiesAndRewrittenFilesKeepOwnerAndGroup)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give files to another user";
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("notes.dbqbx"));
    const QString copy = dir.filePath(QStringLiteral("notes.bak"));
    ASSERT_TRUE(WriteTestFile(source, "Notizen"));
    ASSERT_TRUE(SetRights(source, 0640));
    // The source now belongs to a user and group that own nothing else; a copy made by root and an
    // atomic rewrite must both keep owner, group and 0640.
    ASSERT_TRUE(GiveAway(source, Stranger, StrangeGroup));

    ASSERT_TRUE(CopyFileTo(source, copy));
    ASSERT_TRUE(writeFileAtomically(source, "neu"));
    for (const QString &path : {source, copy}) {
        const struct stat info = NodeStatus(path);
        EXPECT_EQ(info.st_uid, Stranger) << path.toStdString();
        EXPECT_EQ(info.st_gid, StrangeGroup) << path.toStdString();
        EXPECT_EQ(info.st_mode & 07777, mode_t(0640)) << path.toStdString();
    }
}

TEST(FileOperations, ACopyWhoseGroupCannotBeKeptGivesThatGroupNothing)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs a file of a group the user is not in";
    QTemporaryDir dir;
    // 0777 lets the unprivileged user create the copy in this directory.
    ASSERT_TRUE(SetRights(dir.path(), 0777));
    const QString source = dir.filePath(QStringLiteral("notes.dbqbx"));
    const QString copy = dir.filePath(QStringLiteral("notes.bak"));
    ASSERT_TRUE(WriteTestFile(source, "Notizen"));
    ASSERT_TRUE(SetRights(source, 0640));
    ASSERT_TRUE(GiveAway(source, 65534, StrangeGroup)); // nobody's file, but not nobody's group

    const std::optional<QString> copied = AsUnprivilegedUser([&] { return CopyFileTo(source, copy).error(); });
    // An empty error means the copy worked; a value at all means the unprivileged run took place.
    ASSERT_EQ(copied, QString());
    EXPECT_NE(NodeStatus(copy).st_gid, StrangeGroup);
    // The group could not be kept, so the copy's group rights drop to none and 0640 becomes 0600.
    EXPECT_EQ(NodeRights(copy), mode_t(0600));
}

TEST(FileOperations, FailuresNameTheReasonInGerman)
{
    QTemporaryDir dir;
    // 0755 lets the unprivileged user reach the two subdirectories.
    ASSERT_TRUE(SetRights(dir.path(), 0755));
    const QString closed = dir.filePath(QStringLiteral("zu"));
    const QString open = dir.filePath(QStringLiteral("offen"));
    ASSERT_TRUE(QDir().mkpath(closed) && QDir().mkpath(open));
    // zu refuses new files, while offen lets anyone create them.
    ASSERT_TRUE(SetRights(closed, 0555) && SetRights(open, 0777));
    const QString inClosed = closed + QStringLiteral("/neu.txt");
    const QString readOnly = open + QStringLiteral("/fest.txt");
    const QString secret = open + QStringLiteral("/geheim.txt");
    ASSERT_TRUE(WriteTestFile(readOnly, "fest") && WriteTestFile(secret, "geheim"));
    // fest.txt may only be read, and geheim.txt allows no access at all.
    ASSERT_TRUE(SetRights(readOnly, 0444) && SetRights(secret, 0));

    const std::optional<QString> failures = AsUnprivilegedUser([&] {
        // The three errors are joined with line breaks, so one unprivileged run returns them all.
        return writeFileAtomically(inClosed, "x").error() + u'\n' + writeFileAtomically(readOnly, "x").error() +
               u'\n' + readRegularFile(secret, 1024).error();
    });
    ASSERT_TRUE(failures);
    EXPECT_EQ(failures->split(u'\n'),
              QStringList({cannotWrite(inClosed, QStringLiteral("Keine Berechtigung.")),
                           cannotWrite(readOnly, QStringLiteral("Die Datei ist schreibgeschützt.")),
                           cannotRead(secret, QStringLiteral("Keine Berechtigung."))}));
    EXPECT_EQ(TestFileBytes(readOnly), QByteArray("fest"));

    // A file size limit fails the write the way a full disk does, and the old file stays.
    const QString copy = open + QStringLiteral("/kopie.txt");
    const QString large = open + QStringLiteral("/gross.txt");
    ASSERT_TRUE(WriteTestFile(copy, "alt") && WriteTestFile(large, QByteArray(8192, 'x')));
    const QString tooLarge = QStringLiteral("Die Datei ist zu groß für das Dateisystem.");
    {
        // The limit only lasts until the end of this block.
        FileSizeLimit limit(4096);
        // 8192 bytes over a 4096-byte limit fail the same way for a rewrite and for a copy, and
        // the old content "alt" stays.
        EXPECT_EQ(writeFileAtomically(copy, QByteArray(8192, 'y')).error(), cannotWrite(copy, tooLarge));
        EXPECT_EQ(CopyFileTo(large, copy).error(), cannotWrite(copy, tooLarge));
    }
    EXPECT_EQ(TestFileBytes(copy), QByteArray("alt"));
}

TEST(FileErrorText, ReasonsThatTestsCannotProvoke)
{
    EXPECT_EQ(fileErrorReason(ENOSPC, QStringLiteral("/a")),
              QStringLiteral("Auf dem Datenträger ist nicht genügend Speicherplatz."));
    // A full quota reads the same as a full disk; an errno without a text of its own is shown by
    // its number.
    EXPECT_EQ(fileErrorReason(EDQUOT, QStringLiteral("/a")), fileErrorReason(ENOSPC, QStringLiteral("/a")));
    EXPECT_EQ(fileErrorReason(EROFS, QStringLiteral("/a")), QStringLiteral("Der Datenträger ist schreibgeschützt."));
    EXPECT_EQ(fileErrorReason(EISDIR, QStringLiteral("/a")), QStringLiteral("/a ist keine Datei."));
    EXPECT_EQ(fileErrorReason(9999, QStringLiteral("/a")), QStringLiteral("Unerwarteter Systemfehler Nr. 9999."));
}
