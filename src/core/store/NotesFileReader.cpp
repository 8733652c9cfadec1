#include "NotesFileReader.h"

#include "CategoryList.h"
#include "Scrambler.h"

using NotesFileFormat::Section;

void NotesFileReader::readSections(RecordReader &records, bool notesFromStart,
                                   const QString &wholeFilePassword)
{
    const EncodedDataLine::Decoder decode = [this](QByteArrayView bytes) { return m_lines.decode(bytes); };
    std::optional<Section> section;
    if (notesFromStart)
        section = Section::Notes;

    // A marker switches the section; any other line is a note in the notes section and an entry
    // of the current section elsewhere. The line is made into a data line or an entry text only when
    // it is used as one.
    const auto take = [&](std::optional<Section> marker, const auto &noteLine, const auto &entryText) {
        if (marker)
            section = marker;
        else if (section == Section::Notes)
            addNote(records, noteLine(), false);
        else if (section)
            addEntry(*section, entryText());
    };

    QByteArrayView bytes;
    while (m_lines.nextLine(bytes)) {
        if (!wholeFilePassword.isEmpty()) {
            const QString text = UnscrambleLine(m_lines.decode(bytes), wholeFilePassword);
            const auto asNote = [&] { return TextDataLine(text); };
            take(NotesFileFormat::sectionOfMarker(text), asNote, [&] { return text; });
        } else {
            // Markers are ASCII, so the bytes can be compared before anything is decoded.
            const auto asNote = [&] { return EncodedDataLine(bytes, decode); };
            take(NotesFileFormat::sectionOfMarker(bytes), asNote, [&] { return m_lines.decode(bytes); });
        }
    }
    finish();
}

void NotesFileReader::readNumberedNotes(RecordReader &records)
{
    const EncodedDataLine::Decoder decode = [this](QByteArrayView bytes) { return m_lines.decode(bytes); };
    QByteArrayView bytes;
    while (m_lines.nextLine(bytes))
        addNote(records, EncodedDataLine(bytes, decode), true);
    finish();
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

void NotesFileReader::addNote(RecordReader &records, const DataLine &line, bool renumber)
{
    std::optional<TNotiz> note = records.read(line);
    if (!note) {
        m_invalidLines.append(line.text());
        return;
    }
    if (renumber)
        note->ID = m_store.nextId();
    else
        m_store.noteIdInUse(note->ID);
    m_readIndices.push_back(m_store.notes().append(std::move(*note)));
}

void NotesFileReader::finish()
{
    m_store.showInView(m_readIndices);
}
