#include "app/FileOperations.h"
#include "TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(FileOperations, MoveCreatesTheDirectoryAndReplaces)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("bild.png"));
    const QString target = dir.filePath(QStringLiteral("neu/tiefer/bild.png"));
    ASSERT_TRUE(WriteTestFile(source, "neu"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
    ASSERT_TRUE(WriteTestFile(target, "alt"));

    ASSERT_TRUE(MoveFileTo(source, target));
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_EQ(TestFileBytes(target), QByteArray("neu"));

    const Status missing = MoveFileTo(source, target);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error(), QStringLiteral("Die Datei %1 konnte nicht gelesen werden.").arg(source));
    EXPECT_EQ(TestFileBytes(target), QByteArray("neu"));
}

TEST(FileOperations, MoveToAnotherFileSystemKeepsTheTime)
{
    QTemporaryDir memoryDir(QStringLiteral("/dev/shm/quillbox-test-XXXXXX"));
    QTemporaryDir diskDir;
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
    const Status copied = CopyFileTo(dir.filePath(QStringLiteral("fehlt.dbqbx")), target);
    EXPECT_FALSE(copied);
    EXPECT_EQ(TestFileBytes(target), QByteArray("Sicherung"));

    ASSERT_TRUE(WriteTestFile(dir.filePath(QStringLiteral("da.dbqbx")), "Notizen"));
    ASSERT_TRUE(CopyFileTo(dir.filePath(QStringLiteral("da.dbqbx")), target));
    EXPECT_EQ(TestFileBytes(target), QByteArray("Notizen"));
}
