#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// Files the tests put down and read back. Each helper reports failure instead of asserting, so
// a test states with ASSERT or EXPECT how much a failure matters to it.

// Where the sample file `name` of the test fixtures lies.
inline QString FixturePath(const QString &name)
{
    return QStringLiteral(QUILLBOX_FIXTURES "/") + name;
}

// Copies the sample file `sample` of the test fixtures to `path`, replacing a file there, and
// makes the copy writable by its owner whatever the fixture's own rights.
inline bool CopyFixture(const char *sample, const QString &path)
{
    QFile::remove(path);
    return QFile::copy(FixturePath(QString::fromLatin1(sample)), path) &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// The file's bytes; nothing when it cannot be read.
inline std::optional<QByteArray> ReadTestFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// The file's bytes for comparing them directly; none when it cannot be read, so a test that
// expects content fails on a missing file.
inline QByteArray TestFileBytes(const QString &path)
{
    return ReadTestFile(path).value_or(QByteArray());
}

// Writes a file with these bytes (by default an empty one), replacing a file there.
inline bool WriteTestFile(const QString &path, const QByteArray &bytes = {})
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
