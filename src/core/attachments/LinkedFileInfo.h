#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// What the file grid and the link tools ask of a linked file. A link may name anything; only an
// existing file counts as there, a directory does not (it is never a file the user linked).

// The size in bytes; -1 when no file is found at the path.
qint64 GetFileSize(const QString &path);
// The file's last modification; invalid when no file is found at the path.
QDateTime FileModificationDate(const QString &path);
inline bool LinkedFileExists(const QString &path)
{
    return GetFileSize(path) >= 0;
}
