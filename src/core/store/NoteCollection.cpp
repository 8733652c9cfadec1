/*
 * Appends notes into fixed-size blocks, releases them all, and counts the ones not deleted.
 */
#include "NoteCollection.h"

#include <algorithm>

int NoteCollection::append(TNotiz note)
{
    // A count of 1024 masks to 0, so note 1024 opens the second block, reserved whole at once.
    if ((m_count & BlockMask) == 0) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(BlockSize);
    }
    m_blocks.back().push_back(std::move(note));
    return m_count++;
}

void NoteCollection::clear()
{
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    m_count = 0;
}

int NoteCollection::LiveNoteCount() const
{
    return int(std::count_if(begin(), end(), [](const TNotiz &note) { return note.Deleted == 0; }));
}
