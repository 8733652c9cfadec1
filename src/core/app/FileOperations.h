#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>

// Every failure below is a whole German sentence that names the file and the reason.

// Writes the whole content through a temporary file beside the target (AtomicFile): the old file
// stays intact until the new one is complete, and keeps its rights, owner and group. A symlink at
// the path stays a link; the file it points to is replaced.
Status writeFileAtomically(const QString &path, const QByteArray &content);

// Copies all bytes; an existing destination is replaced only once the copy is complete. The copy
// takes the original's permission bits and, where the process may, its owner and group, so it is
// never more readable than the original. A symlink at the destination is replaced by the copy;
// the file it points to is left alone.
Status CopyFileTo(const QString &source, const QString &destination);

// Creates the destination's directory when needed and renames the file; where renaming is not
// possible (another file system) the file is copied, keeps its modification time, and the source
// is deleted. A directory, device or pipe at the destination is refused.
Status MoveFileTo(const QString &source, const QString &destination);

// Reads a whole file of ours, but only a regular file of at most `maxBytes`: a pipe would block
// the program, a device like /dev/zero never ends, and a giant file would eat the memory.
Result<QByteArray> readRegularFile(const QString &path, qint64 maxBytes);
