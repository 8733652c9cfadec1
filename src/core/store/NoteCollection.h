#pragma once

#include "TNotiz.h"

#include <deque>

// Every note of the open file in file order, followed by the notes created since it was opened.
// A note is addressed by its position here (its collection index). Nothing is removed while the
// file is open (deleting only changes `Deleted`), and appending never moves a record, so indices
// and references stay valid until the file is closed.
class NoteCollection
{
public:
    int count() const { return int(m_notes.size()); }
    bool isEmpty() const { return m_notes.empty(); }

    TNotiz &operator[](int index) { return m_notes[std::size_t(index)]; }
    const TNotiz &operator[](int index) const { return m_notes[std::size_t(index)]; }

    // Returns the new note's collection index.
    int append(TNotiz note);
    // Releases every note; only closing a file does this.
    void clear();

    // Notes whose `Deleted` is 0, counted now.
    int LiveNoteCount() const;

    auto begin() const { return m_notes.begin(); }
    auto end() const { return m_notes.end(); }

private:
    std::deque<TNotiz> m_notes;
};
