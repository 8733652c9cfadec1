#pragma once

#include "DataLineBatch.h"
#include "NoteStore.h"
#include "NotesFileFormat.h"
#include "NotesFileLineReader.h"
#include "RecordReader.h"
#include "SharedTexts.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

// Walks the lines of a notes file after its field-name line and fills the store: marker lines
// switch the section, every other line is one entry of the current section (categories, side
// lists, or a data line that becomes a note). Sections may come in any order and repeat. The view
// is filled once at the end with every note read.
//
// A damaged file is read as far as it can be understood, and what could not be placed is counted,
// so that nobody saves over it unwarned: a marker with stray control characters still switches the
// section; a line shaped like a note (as many fields as the field-name line, a numeric ID) in a
// side list that cannot hold it is read as a note while the notes section has not begun (its marker
// is damaged or missing), else counted; refused data lines and notes marked as removed for good are
// counted too. Empty lines in the notes section are skipped without a word.
class NotesFileReader
{
public:
    // What is known of the file's lines before they are walked.
    struct Layout
    {
        QList<NoteField> fields; // the file's field list, resolved
        // Lines before the first marker are data lines (versions 25 and below).
        bool notesFromStart = false;
        // Not empty: every line is scrambled and is unscrambled first.
        QString wholeFilePassword;
    };

    // A refused data line, for the message about it. Its content is left out when it belongs to a
    // protected note or a wholly scrambled file: only its number may be shown then.
    struct RefusedLine
    {
        qint64 number = 0;
        std::optional<QString> content;
    };
    // Only so many refused lines are kept for messages; the rest are counted.
    static constexpr int KeptRefusedLines = 5;

    // Data lines are turned into notes in batches of about this many bytes, on two threads. Each
    // batch starts a thread, which takes a while: fewer, larger batches waste less of it.
    static constexpr qsizetype BatchBytes = 4 << 20;

    // `batchBytes` other than BatchBytes only to show that where a batch ends changes nothing.
    NotesFileReader(NotesFileLineReader &lines, NoteStore &store, Layout layout,
                    qsizetype batchBytes = BatchBytes);

    // `records` reads the data lines.
    void readSections(RecordReader &records);
    // Files without a version header: every line is a data line; notes get new IDs 1, 2, 3, …
    void readNumberedNotes(RecordReader &records);

    // The first refused data lines, in file order, and how many were refused in all.
    const std::vector<RefusedLine> &firstRefusedLines() const { return m_firstRefused; }
    int refusedCount() const { return m_refusedCount; }
    // The lines that could not be placed where they belong, refused data lines included.
    int unplacedCount() const { return m_unplacedCount; }

private:
    template <typename Line, typename AsNote, typename AsText, typename AddNote>
    void takeLine(RecordReader &records, Line line, const AsNote &asNote, const AsText &asText,
                  const AddNote &addSectionNote);
    // A line that is no entry of the current section (or of none): a note when it has a note's shape
    // and the notes section has not begun; else counted.
    void placeStrayLine(RecordReader &records, const DataLine &line);
    bool hasNoteShape(const DataLine &line) const;
    void enterSection(std::optional<NotesFileFormat::Section> section);
    void addEntry(NotesFileFormat::Section section, const QString &text);
    // A data line read at once, after the lines waiting in the batch.
    void addNote(RecordReader &records, const DataLine &line);
    // A data line of the file's bytes, which waits in the batch.
    void queueNote(RecordReader &records, QByteArrayView line);
    // The notes of the batch's lines, in file order.
    void addQueuedNotes(RecordReader &records);
    void keep(RecordReader &records, TNotiz &&note);
    void refuse(const DataLine &line, qint64 lineNumber);
    bool isProtected(const DataLine &line) const;
    void finish(RecordReader &records);

    NotesFileLineReader &m_lines;
    const EncodedDataLine::Decoder m_decode;
    NoteStore &m_store;
    Layout m_layout;
    DataLineBatch m_batch;
    SharedTexts m_lineTexts; // of the lines converted one by one, outside the batch
    // Notes get new IDs 1, 2, 3, … in file order.
    bool m_renumber = false;
    // Positions of fields in a data line; -1 when the field list lacks them.
    int m_idField = -1;
    int m_privacyField = -1;
    int m_textField = -1;
    // None before the first marker and after a marker naming no section: such lines belong nowhere.
    std::optional<NotesFileFormat::Section> m_section;
    bool m_notesBegun = false;
    std::vector<int> m_readIndices;
    std::vector<RefusedLine> m_firstRefused;
    int m_refusedCount = 0;
    int m_unplacedCount = 0;
};
