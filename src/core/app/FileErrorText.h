#pragma once

#include <QString>

// German reasons for failed file operations, so that every message about a file names the real
// cause ("Auf dem Datenträger ist nicht genügend Speicherplatz.") instead of the system's English
// text or an unknown error.

// The reason for the error number (errno) that a failed system call left behind. `fileName` is
// named in the reasons that need it ("… ist keine Datei.").
QString fileErrorReason(int errorNumber, const QString &fileName);

// The reason given when a path exists but is a directory, a device, a pipe or a socket.
QString notAFileReason(const QString &fileName);

// The reason given when an existing file may not be written.
QString writeProtectedReason();

// "Die Datei X konnte nicht gelesen werden." / "… geschrieben werden." followed by the reason.
QString cannotReadText(const QString &fileName, const QString &reason);
QString cannotWriteText(const QString &fileName, const QString &reason);
