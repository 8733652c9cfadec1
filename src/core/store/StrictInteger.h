#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <optional>

// A decimal integer as the notes file holds it: an optional sign and digits, nothing else, within
// the 32-bit range. Blanks, hexadecimal forms and overflow are refused instead of being read as 0,
// because a silently wrong ID would attach desktop memos and favourites to the wrong note.
std::optional<qint32> ParseStrictInteger(QStringView text);
std::optional<qint32> ParseStrictInteger(QByteArrayView text);
