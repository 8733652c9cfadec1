#pragma once

#include "NoteStore.h"
#include "NotesFileFormat.h"
#include "NotesFileLineReader.h"
#include "RecordReader.h"

#include <QStringList>

#include <optional>
#include <vector>

// Walks the lines of a notes file after its field-name line and fills the store: marker lines
// switch the section, every other line is one entry of the current section (categories, side
// lists, or a data line that becomes a note). Sections may come in any order and repeat. The view
// is filled once at the end with every note read.
class NotesFileReader
{
public:
    NotesFileReader(NotesFileLineReader &lines, NoteStore &store) : m_lines(lines), m_store(store) {}

    // `records` reads the data lines. `notesFromStart`: lines before the first marker are data lines (versions
    // below 25). `wholeFilePassword` not empty: every line is scrambled and is unscrambled first.
    void readSections(RecordReader &records, bool notesFromStart, const QString &wholeFilePassword);
    // Files without a version header: every line is a data line; notes get new IDs 1, 2, 3, …
    void readNumberedNotes(RecordReader &records);

    // The text of every data line that was refused, in file order.
    const QStringList &invalidLines() const { return m_invalidLines; }

private:
    void addEntry(NotesFileFormat::Section section, const QString &text);
    void addNote(RecordReader &records, const DataLine &line, bool renumber);
    void finish();

    NotesFileLineReader &m_lines;
    NoteStore &m_store;
    std::vector<int> m_readIndices;
    QStringList m_invalidLines;
};
