#pragma once

#include <QString>
#include <QStringView>

// Password handling and the keyed byte shift that scrambles private note texts and, for a wholly
// scrambled file, every file line after the header.
//
// `storedPassword` is the stored form of the password as held in memory: a QString whose
// characters are the Windows-1252 decoding of the stored bytes, so Win1252::encode(storedPassword)
// gives the key bytes back exactly. An empty stored password means the file has none; every
// transform then returns its input unchanged.

inline constexpr QStringView ScrambledPrefix = u"@PSW@";

// The stored form of a typed password: byte i (counting from 1) of its UTF-8 form plus i, mod 256.
QString EncodePassword(const QString &typed);
// The inverse of EncodePassword.
QString DecodePassword(const QString &storedPassword);
// False when the stored form of `typed` would hold a byte below 32. Such a byte would break the
// header line it is written into (field separators, line ends, the whole-file mark 0x03), which
// happens for very long passwords and for characters beyond ASCII far into a long password.
bool PasswordFitsHeader(const QString &typed);
// Exact, case-sensitive comparison of a typed password with the stored one.
bool PasswordMatches(const QString &typed, const QString &storedPassword);

// "@PSW@" + the scrambled text; unchanged when there is no password or the text already
// begins with "@PSW@". Every character comes back from UnscrambleText: a text that the byte shift
// carries as it is (Windows-1252 characters but 0x1F and "ÿ") is scrambled exactly as files of
// earlier versions hold it; any other character travels as an escape that no such file contains.
QString ScrambleText(const QString &storedForm, const QString &storedPassword);
// The plain text of "@PSW@" + body; unchanged when there is no password or the prefix is missing.
QString UnscrambleText(const QString &text, const QString &storedPassword);
// The same transforms for a whole file line, without the prefix.
QString ScrambleLine(const QString &line, const QString &storedPassword);
QString UnscrambleLine(const QString &line, const QString &storedPassword);
