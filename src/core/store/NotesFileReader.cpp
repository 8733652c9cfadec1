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

    QByteArrayView bytes;
    while (m_lines.nextLine(bytes)) {
        if (!wholeFilePassword.isEmpty()) {
            const QString text = UnscrambleLine(m_lines.decode(bytes), wholeFilePassword);
            if (const auto marker = NotesFileFormat::sectionOfMarker(text))
                section = marker;
            else if (section == Section::Notes)
                addNote(records, TextDataLine(text), false);
            else if (section)
                addEntry(*section, text);
            continue;
        }
        // Markers are ASCII, so the bytes can be compared before anything is decoded.
        if (const auto marker = NotesFileFormat::sectionOfMarker(bytes))
            section = marker;
        else if (section == Section::Notes)
            addNote(records, EncodedDataLine(bytes, decode), false);
        else if (section)
            addEntry(*section, m_lines.decode(bytes));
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
