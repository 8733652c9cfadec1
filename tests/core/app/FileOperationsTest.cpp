#include "app/FileOperations.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void putFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(FileOperations, MoveCreatesTheDirectoryAndReplaces)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("bild.png"));
    const QString target = dir.filePath(QStringLiteral("neu/tiefer/bild.png"));
    putFile(source, "neu");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
    putFile(target, "alt");

    ASSERT_TRUE(MoveFileTo(source, target));
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_EQ(contentOf(target), QByteArray("neu"));

    const Status missing = MoveFileTo(source, target);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error(), QStringLiteral("Die Datei %1 konnte nicht gelesen werden.").arg(source));
    EXPECT_EQ(contentOf(target), QByteArray("neu"));
}

TEST(FileOperations, MoveToAnotherFileSystemKeepsTheTime)
{
    QTemporaryDir memoryDir(QStringLiteral("/dev/shm/quillbox-test-XXXXXX"));
    QTemporaryDir diskDir;
    if (!memoryDir.isValid() ||
        QStorageInfo(memoryDir.path()).device() == QStorageInfo(diskDir.path()).device())
        GTEST_SKIP() << "no second file system at hand";
    const QString source = memoryDir.filePath(QStringLiteral("notiz.txt"));
    putFile(source, "Inhalt");
    const QDateTime modified(QDate(2020, 5, 17), QTime(10, 30));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }

    const QString target = diskDir.filePath(QStringLiteral("ablage/notiz.txt"));
    ASSERT_TRUE(MoveFileTo(source, target));
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_EQ(contentOf(target), QByteArray("Inhalt"));
    EXPECT_EQ(QFileInfo(target).lastModified(), modified);
}

TEST(FileOperations, FailedCopyLeavesTheDestination)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Notizen.bak"));
    putFile(target, "Sicherung");
    const Status copied = CopyFileTo(dir.filePath(QStringLiteral("fehlt.dbqbx")), target);
    EXPECT_FALSE(copied);
    EXPECT_EQ(contentOf(target), QByteArray("Sicherung"));

    putFile(dir.filePath(QStringLiteral("da.dbqbx")), "Notizen");
    ASSERT_TRUE(CopyFileTo(dir.filePath(QStringLiteral("da.dbqbx")), target));
    EXPECT_EQ(contentOf(target), QByteArray("Notizen"));
}
