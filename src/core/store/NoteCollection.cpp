#include "NoteCollection.h"

#include <algorithm>

int NoteCollection::append(TNotiz note)
{
    m_notes.push_back(std::move(note));
    return count() - 1;
}

void NoteCollection::clear()
{
    m_notes.clear();
    m_notes.shrink_to_fit();
}

int NoteCollection::LiveNoteCount() const
{
    return int(
        std::count_if(m_notes.begin(), m_notes.end(), [](const TNotiz &note) { return note.Deleted == 0; }));
}
