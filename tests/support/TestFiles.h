#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// Files the tests put down and read back. Each helper reports failure instead of asserting, so
// a test states with ASSERT or EXPECT how much a failure matters to it.

// Copies the sample file `sample` of the test fixtures to `path`, replacing a file there, and
// makes the copy writable by its owner whatever the fixture's own rights.
inline bool CopyFixture(const char *sample, const QString &path)
{
    QFile::remove(path);
    return QFile::copy(QStringLiteral(QUILLBOX_FIXTURES "/") + QString::fromLatin1(sample), path) &&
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

// Writes a file with these bytes (by default an empty one), replacing a file there.
inline bool WriteTestFile(const QString &path, const QByteArray &bytes = {})
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
