#pragma once

#include "TNotiz.h"

#include <cstddef>
#include <iterator>
#include <vector>

// Every note of the open file in file order, followed by the notes created since it was opened.
// A note is addressed by its position here (its collection index). Nothing is removed while the
// file is open (deleting only changes `Deleted`), and appending never moves a record, so indices
// and references stay valid until the file is closed.
//
// The notes lie in blocks of a fixed number, each block reserved at once and never grown past it:
// one allocation per block instead of one per note, and notes that follow each other in the file
// follow each other in memory.
class NoteCollection
{
public:
    class ConstIterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TNotiz;
        using difference_type = std::ptrdiff_t;
        using pointer = const TNotiz *;
        using reference = const TNotiz &;

        ConstIterator() = default;
        ConstIterator(const NoteCollection *notes, int index) : m_notes(notes), m_index(index) {}
        reference operator*() const { return (*m_notes)[m_index]; }
        pointer operator->() const { return &(*m_notes)[m_index]; }
        ConstIterator &operator++()
        {
            ++m_index;
            return *this;
        }
        ConstIterator operator++(int)
        {
            ConstIterator before = *this;
            ++m_index;
            return before;
        }
        bool operator==(const ConstIterator &other) const = default;

    private:
        const NoteCollection *m_notes = nullptr;
        int m_index = 0;
    };

    int count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }

    TNotiz &operator[](int index)
    {
        return m_blocks[std::size_t(index >> BlockShift)][std::size_t(index & BlockMask)];
    }
    const TNotiz &operator[](int index) const
    {
        return m_blocks[std::size_t(index >> BlockShift)][std::size_t(index & BlockMask)];
    }

    // Returns the new note's collection index.
    int append(TNotiz note);
    // Releases every note; only closing a file does this.
    void clear();

    // Notes whose `Deleted` is 0, counted now.
    int LiveNoteCount() const;

    ConstIterator begin() const { return {this, 0}; }
    ConstIterator end() const { return {this, m_count}; }

private:
    static constexpr int BlockShift = 10;
    static constexpr int BlockSize = 1 << BlockShift;
    static constexpr int BlockMask = BlockSize - 1;

    std::vector<std::vector<TNotiz>> m_blocks; // each with room for BlockSize notes
    int m_count = 0;
};
