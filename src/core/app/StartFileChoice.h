#pragma once

#include <QString>

#include <optional>

// Which notes file the program opens at start. The setting holds one of three forms:
// "Nofile##" (none), "#LastFile#" (the file used last) or "##" followed by a path.
class StartFileChoice
{
public:
    static inline const QString NoFile = QStringLiteral("Nofile##");
    static inline const QString LastFile = QStringLiteral("#LastFile#");
    static QString fixedFile(const QString &path) { return QStringLiteral("##") + path; }

    // Holding Alt at start opens nothing: the way out of a start file that cannot be loaded.
    static std::optional<QString> fileToOpen(const QString &loadFileSetting, const QString &lastFileName,
                                             bool altHeld);

    // The example file in the data directory, or empty when it is not there.
    static QString defaultStartFile(const QString &dataDirectory);
};
