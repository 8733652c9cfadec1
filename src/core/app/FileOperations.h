#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>

// Writes the whole content through a temporary file beside the target: the old file stays intact
// until the new one is complete, so a full disk or a crash never leaves half a file behind.
Status writeFileAtomically(const QString &path, const QByteArray &content);

// Copies all bytes; an existing destination is replaced only once the copy is complete.
Status CopyFileTo(const QString &source, const QString &destination);

// Creates the destination's directory when needed and renames the file; where renaming is not
// possible (another file system) the file is copied, keeps its modification time, and the source
// is deleted.
Status MoveFileTo(const QString &source, const QString &destination);
