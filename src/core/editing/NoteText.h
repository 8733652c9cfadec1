#pragma once

#include "store/TNotiz.h"

#include <QString>

// A note's text as the editor shows it (lines separated by LF) and as the note holds it (line
// breaks as 0x02, so a note stays on one line of the notes file; a private text of a file with a
// password scrambled behind "@PSW@").

// Any text that enters a note (typed, pasted, taken from the clipboard): the file's separators
// 0x01, 0x02 and 0x03 become blanks, and every line break (CR LF, CR or LF) becomes 0x02. Without
// this a pasted 0x01 or 0x03 would split the note's line in the notes file.
QString StoredLineText(const QString &shown);
// The stored form of an editor text: StoredLineText, scrambled when the note is private.
QString StoredNoteText(const QString &shown, bool isPrivate, const QString &storedPassword);
// A stored text as the editor holds it: unscrambled, 0x02 as line breaks.
QString EditorNoteText(const QString &stored, const QString &storedPassword);
// The text the editor shows for a stored text: EditorNoteText, and a formatted text of an old
// program version as its plain text.
QString ShownNoteText(const QString &stored, const QString &storedPassword);
