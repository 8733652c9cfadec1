#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// Whole-file text handling of the notes file: decoding the bytes read, splitting them into
// lines, and choosing and applying the encoding for writing.

// A file that begins with a UTF-8 byte-order mark is UTF-8 (the mark is dropped); a file whose
// bytes are all valid UTF-8 is UTF-8 as well; any other file is Windows-1252.
QString DecodeNotesFileText(const QByteArray &bytes);

// Splits at LF, CR LF and CR. A final line end does not start a further (empty) line.
QStringList SplitNotesFileLines(const QString &text);

enum class NotesFileEncoding { Windows1252, Utf8WithBom };

// The encoding a text needs on disk so that DecodeNotesFileText gives exactly the same text back:
// Windows-1252 as a rule; UTF-8 with a byte-order mark when a character has no Windows-1252 code
// (nothing is dropped silently) or when the Windows-1252 bytes would be taken for UTF-8 on reading.
NotesFileEncoding RequiredEncoding(QStringView text);
QByteArray EncodeNotesFileText(QStringView text, NotesFileEncoding encoding);
