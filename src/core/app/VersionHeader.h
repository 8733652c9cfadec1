#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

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
    // Field 7: a byte string, held as the Windows-1252 characters of the bytes in the line.
    QString password;
    QString field8;
    QString field9;
};

// False, leaving the header untouched, when the line is no version header. Otherwise fields 2 to 6
// replace the header's values where the line has them, and fields 7 to 9 are always taken (empty
// when missing). A field 6 that is no number counts as 0. `decode` turns bytes of the line into
// text in the file's encoding; the password is taken as the bytes that stand in the line instead,
// since it is a byte string whatever the encoding of the rest of the file.
[[nodiscard]] bool ParseVersionHeader(QByteArrayView line, const std::function<QString(QByteArrayView)> &decode,
                                      VersionHeader &header);
