#pragma once

#include "Result.h"

#include <QString>

struct LoadedText
{
    QString text;
    // How the file was encoded: "utf8", "utf8bom", "ucs2le", "ucs2be" or "cp1252".
    QString encoding;
};

// Reads a whole text file of unknown encoding: a byte-order mark decides, else valid UTF-8 is read
// as UTF-8, and anything else as Windows-1252, the encoding of older files of this program. Only a
// regular file of at most 256 MB is read (readRegularFile).
Result<LoadedText> LoadTextAsUtf8(const QString &fileName);
// The same rule for bytes already read.
LoadedText DecodeTextAsUtf8(const QByteArray &bytes);
