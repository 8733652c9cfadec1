#pragma once

#include "QStringPrinter.h"

#include <QString>

// Stored `Automation` fields written with "|" for 0x02, so that tables stay readable.
inline QString stored(const char *text)
{
    return QString::fromUtf8(text).replace(u'|', QChar(0x02));
}
