#pragma once

#include "app/Result.h"

#include <QString>

// The text of a file to import, decoded as a notes file is (byte-order mark, valid UTF-8, else
// Windows-1252), or from the DOS code page 850 when the user says it comes from DOS. A file that is
// not text (it holds NUL bytes) or is too large is refused with a German message.
Result<QString> ReadImportText(const QString &fileName, bool fromDosCodePage);
