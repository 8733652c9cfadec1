#pragma once

#include <QProcessEnvironment>
#include <QString>

// The fixed directories and files of the program, computed once at start from the environment.
struct Directories
{
    QString programDir;      // "Programmverzeichnis aktuell"
    QString resourceDir;     // read-me file and help pages
    QString programDataDir;  // "Programmdatenverzeichnis": per-user configuration directory
    QString settingsFile;    // "Programm-Ini-Datei"
    QString defaultDataDir;  // "Datenverzeichnis aktuell"

    static Directories fromEnvironment(const QProcessEnvironment &environment,
                                       const QString &applicationName = QStringLiteral("quillbox"));

    // Creates the program data directory and the default data directory with missing parents.
    void createDataDirectories() const;
};
