/*
 * Sorts the lines of a notes file into the store: section markers switch the current section, data
 * lines become notes through a RecordReader, and other lines become entries of side lists such as
 * categories, favourites or filters. Plain lines stay bytes and are queued in a batch that
 * converts many notes at once, while lines of a wholly scrambled file are unscrambled and
 * converted one at a time. Lines that cannot be placed are counted as unplaced, and refused notes
 * are counted with the first few kept for messages. finish must run last, as both read methods do,
 * so that queued notes reach the store.
 */
#include "NotesFileReader.h"

#include "CategoryList.h"
#include "Scrambler.h"

using NotesFileFormat::Section;

namespace {

bool holdsFieldSeparator(QStringView line)
{
    return line.contains(NotesFileFormat::FieldSeparator);
}

bool holdsFieldSeparator(QByteArrayView line)
{
    return line.contains(NotesFileFormat::FieldSeparator.toLatin1());
}

} // namespace

// A field the layout lacks gives an index of -1, which hasNoteShape and isProtected check before
// using it.
NotesFileReader::NotesFileReader(NotesFileLineReader &lines, NoteStore &store, Layout layout,
                                 qsizetype batchBytes)
    : m_lines(lines), m_decode{[&lines](QByteArrayView bytes) { return lines.decode(bytes); },
                               lines.encoding() == NotesFileLineReader::Encoding::Windows1252},
      m_store(store), m_layout(std::move(layout)), m_batch(batchBytes),
      m_idField(int(m_layout.fields.indexOf(NoteField::ID))),
      m_privacyField(int(m_layout.fields.indexOf(NoteField::Sichtschutz))),
      m_textField(int(m_layout.fields.indexOf(NoteField::Notiz)))
{
}

// Line is either the unscrambled text or the raw bytes; the callbacks build a data line, an entry
// text or a note only on the branch that needs it.
template <typename Line, typename AsNote, typename AsText, typename AddNote>
void NotesFileReader::takeLine(RecordReader &records, Line line, const AsNote &asNote, const AsText &asText,
                               const AddNote &addSectionNote)
{
    if (const std::optional<Section> marker = NotesFileFormat::sectionOfMarker(line)) {
        enterSection(marker);
        return;
    }
    // A damaged marker naming no section leaves m_section empty, so the lines after it go to
    // placeStrayLine until the next marker.
    if (const std::optional<NotesFileFormat::DamagedMarker> damaged = NotesFileFormat::damagedMarker(line)) {
        // A marker that names no section cannot be read, nor can the lines of its part.
        if (!damaged->section)
            ++m_unplacedCount;
        enterSection(damaged->section);
        return;
    }
    if (m_section == Section::Notes) {
        if (!line.isEmpty())
            addSectionNote();
        return;
    }
    if (!m_section) {
        if (!line.isEmpty())
            placeStrayLine(records, asNote());
        return;
    }
    // A side-list line with more fields than an entry of that section has, shaped like a note, is
    // a note that lost its marker; for example, a filter line of one field never takes this
    // branch.
    if (holdsFieldSeparator(line)) {
        const auto fields = asNote();
        if (fields.fieldCount() > NotesFileFormat::fieldsOfEntry(*m_section) && hasNoteShape(fields)) {
            placeStrayLine(records, fields);
            return;
        }
    }
    addEntry(*m_section, asText());
}

void NotesFileReader::readSections(RecordReader &records)
{
    if (m_layout.notesFromStart)
        enterSection(Section::Notes);

    // The line is made into a data line or an entry text only when it is used as one.
    QByteArrayView bytes;
    while (m_lines.nextLine(bytes)) {
        // Unscrambling yields text, so these notes go straight to addNote rather than into the
        // byte batch.
        if (!m_layout.wholeFilePassword.isEmpty()) {
            const QString text = UnscrambleLine(m_lines.decode(bytes), m_layout.wholeFilePassword);
            takeLine(
                records, QStringView(text), [&] { return TextDataLine(text); }, [&] { return text; },
                [&] { addNote(records, TextDataLine(text)); });
        } else {
            // Markers are ASCII, so the bytes can be compared before anything is decoded.
            takeLine(
                records, bytes, [&] { return EncodedDataLine(bytes, m_decode); },
                [&] { return m_lines.decode(bytes); }, [&] { queueNote(records, bytes); });
        }
    }
    finish(records);
}

void NotesFileReader::readNumberedNotes(RecordReader &records)
{
    // A 1.x file's IDs are not kept: keep gives each note the store's next ID.
    m_renumber = true;
    QByteArrayView bytes;
    while (m_lines.nextLine(bytes)) {
        if (!bytes.isEmpty())
            queueNote(records, bytes);
    }
    finish(records);
}

void NotesFileReader::placeStrayLine(RecordReader &records, const DataLine &line)
{
    // Notes come last in every file this program writes: a note found before their section began
    // lost its marker, while one found after it sits in a side list for another reason.
    if (!m_notesBegun && hasNoteShape(line))
        addNote(records, line);
    else
        ++m_unplacedCount;
}

bool NotesFileReader::hasNoteShape(const DataLine &line) const
{
    // The line needs exactly as many fields as the layout names and an integer in the ID field.
    return m_idField >= 0 && line.fieldCount() == m_layout.fields.size() && line.integerField(m_idField);
}

void NotesFileReader::enterSection(std::optional<Section> section)
{
    m_section = section;
    if (section == Section::Notes)
        m_notesBegun = true;
}

void NotesFileReader::addEntry(Section section, const QString &text)
{
    switch (section) {
    case Section::Categories: {
        bool expanded = false;
        CategoryEntry entry = CategoryEntry::fromLine(text, &expanded);
        if (expanded)
            m_store.expandedCategories().append(entry.path);
        m_store.categories().add(std::move(entry));
        break;
    }
    case Section::Favourites:
        m_store.favourites().add(text);
        break;
    case Section::Filters:
        m_store.filters().append(text);
        break;
    case Section::Memos:
        m_store.memos().append(text);
        break;
    case Section::TextBlocks:
        m_store.textBlocks().add(text);
        break;
    case Section::Storage:
        m_store.storageList().append(text);
        break;
    case Section::Notes:
        break; // data lines go to addNote
    }
}

void NotesFileReader::addNote(RecordReader &records, const DataLine &line)
{
    // Queued notes go first so that the store holds notes in file order.
    addQueuedNotes(records);
    if (std::optional<TNotiz> note = records.convert(line, m_lineTexts))
        keep(records, std::move(*note));
    else
        refuse(line, m_lines.lineNumber());
}

void NotesFileReader::queueNote(RecordReader &records, QByteArrayView line)
{
    // The batch keeps each line with its own number, since lineNumber() will have moved on by the
    // time it converts.
    m_batch.add(line, m_lines.lineNumber());
    if (m_batch.isFull())
        addQueuedNotes(records);
}

void NotesFileReader::addQueuedNotes(RecordReader &records)
{
    if (m_batch.isEmpty())
        return;
    m_batch.convert(records, m_decode, [&](int i, std::optional<TNotiz> &note) {
        if (note)
            keep(records, std::move(*note));
        else
            refuse(EncodedDataLine(m_batch.line(i), m_decode), m_batch.lineNumber(i));
    });
    // The batch is emptied after conversion, so a later flush does not add the same notes twice.
    m_batch.clear();
}

void NotesFileReader::keep(RecordReader &records, TNotiz &&note)
{
    records.adopt(note);
    // Such a note is never written, so saving would drop it.
    if (note.Deleted == TNotiz::RemovedForGood)
        ++m_unplacedCount;
    // Without renumbering, the file's ID is reserved in the store, so that later new notes do not
    // reuse it.
    if (m_renumber)
        note.ID = m_store.nextId();
    else
        m_store.noteIdInUse(note.ID);
    // The store index of each kept note is collected for showInView in finish.
    m_readIndices.push_back(m_store.notes().append(std::move(note)));
}

void NotesFileReader::refuse(const DataLine &line, qint64 lineNumber)
{
    ++m_refusedCount;
    ++m_unplacedCount;
    // Counting goes on past the kept lines; the loader reports the rest as a number only.
    if (m_firstRefused.size() >= std::size_t(KeptRefusedLines))
        return;
    RefusedLine refused{lineNumber, std::nullopt};
    // A protected line is kept by number alone, so a message never shows private or scrambled
    // text.
    if (!isProtected(line))
        refused.content = line.text();
    m_firstRefused.push_back(std::move(refused));
}

bool NotesFileReader::isProtected(const DataLine &line) const
{
    // "-1" in the privacy field marks the note as private.
    return !m_layout.wholeFilePassword.isEmpty() ||
           (m_privacyField >= 0 && line.field(m_privacyField) == u"-1") ||
           (m_textField >= 0 && line.field(m_textField).startsWith(ScrambledPrefix));
}

void NotesFileReader::finish(RecordReader &records)
{
    addQueuedNotes(records);
    // release is called after the last flush, since no line is queued after finish.
    m_batch.release();
    m_store.showInView(m_readIndices);
}
