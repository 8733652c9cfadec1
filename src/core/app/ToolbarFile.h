#pragma once

#include "Result.h"

#include <QString>
#include <QStringList>

// "Buttons.dat" in the default data directory: the toolbar's layout list, one item name per line
// (text after a ";" is a comment). Written whole through a temporary file, so a full disk or a
// crash never leaves a half list behind.
namespace ToolbarFile {

QString path(const QString &defaultDataDir);

struct Contents
{
    enum class State { Read, Missing, Unreadable };
    State state;
    QStringList lines; // as stored, empty lines left out; only when Read
    QString problem;   // why it could not be read; only when Unreadable
};
Contents read(const QString &path);

Status write(const QString &path, const QStringList &names);

// The layout list to show: the file's, or the default list when there is none yet (which is then
// written, so the user finds a file to edit) or when it cannot be read (which is then left as it
// is: the user's list may still be in it).
struct Layout
{
    QStringList lines;
    Status problem; // why the file could not be read or the default list not written; ok otherwise
};
Layout load(const QString &path);

} // namespace ToolbarFile
