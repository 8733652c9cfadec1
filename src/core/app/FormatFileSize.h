#pragma once

#include <QString>
#include <QtGlobal>

// A file size for display, German style: "1,50 MB", "2 kb", "0,01 kb". A negative size (what a
// size query of a missing file gives) is shown like an empty file, "0,00 kb".
QString FormatFileSize(qint64 bytes);
