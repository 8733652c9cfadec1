#pragma once

#include "app/Directories.h"

#include <QTemporaryDir>

// The program's directories laid out as on a desktop, below a test's temporary directory, with the
// data directories created.
inline Directories DirectoriesIn(const QTemporaryDir &dir)
{
    Directories directories;
    directories.programDir = dir.filePath(QStringLiteral("App"));
    directories.resourceDir = dir.filePath(QStringLiteral("Resources"));
    directories.programDataDir = dir.filePath(QStringLiteral("config/quillbox"));
    directories.settingsFile = dir.filePath(QStringLiteral("config/quillbox.cfg"));
    directories.defaultDataDir = dir.filePath(QStringLiteral("Dokumente/Quillbox"));
    directories.createDataDirectories();
    return directories;
}
