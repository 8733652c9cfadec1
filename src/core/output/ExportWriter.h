#pragma once

#include "DelimitedFormat.h"
#include "ExportAssignment.h"
#include "app/Result.h"

#include <QString>

#include <vector>

class NoteCollection;
class TNotiz;

struct ExportOptions
{
    QString fileName;
    Delimiter delimiter = Delimiter::Semicolon;
    bool toDosCodePage = false; // "ANSI- zu ASCII-Text umwandeln"; not for Csv, which is UTF-8
};

struct ExportReport
{
    int noteCount = 0;
    int replacedCharacters = 0; // characters the DOS code page could not hold
};

// Writes notes into a delimited text file: a line of the column names of the exported rows, then one
// line per note with the exported fields in row order. Notes in the paper bin (or removed) are left
// out and not counted. Values are written as stored (line breaks as 0x02, scrambled texts in their
// "@PSW@" form); only Csv turns the line breaks into real ones.
class ExportWriter
{
public:
    ExportWriter(const ExportAssignment &assignment, const ExportOptions &options);

    // The value a field gives: GetNoteField, and for the field "info" the note's text with its line
    // breaks as blanks. (The own format then puts a blank for every delimiter inside.)
    static QString fieldValue(const QString &field, const TNotiz &note);

    // The whole file's text for the notes with these collection indices, in this order.
    QString text(const NoteCollection &notes, const std::vector<int> &indices,
                 int *noteCount = nullptr) const;

    // The file is written atomically: when anything fails, an older file of the name is left as it
    // was and the failure carries the program's message.
    Result<ExportReport> write(const NoteCollection &notes, const std::vector<int> &indices) const;

private:
    std::vector<ExportRow> m_rows;
    ExportOptions m_options;
};
