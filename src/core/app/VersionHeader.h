#pragma once

#include <QString>

// The first line of a notes file or an address file: fields separated by 0x01, the first one the
// marker "@cx-VER@". The names describe the notes file; other files give the fields their own use.
struct VersionHeader
{
    static inline const QString Marker = QStringLiteral("@cx-VER@");

    QString productCode;    // field 2
    QString programVersion; // field 3
    QString fileVersion;    // field 4
    QString platform;       // field 5
    int liveNoteCount = 0;  // field 6
    QString password;       // field 7
    QString field8;
    QString field9;
};

// False, leaving the header untouched, when the line is no version header. Otherwise fields 2 to 6
// replace the header's values where the line has them, and fields 7 to 9 are always taken (empty
// when missing). A field 6 that is no number counts as 0.
[[nodiscard]] bool ParseVersionHeader(const QString &line, VersionHeader &header);
