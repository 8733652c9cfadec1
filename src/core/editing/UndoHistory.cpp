/*
 * Keeps up to nine snapshots in slots 0 to LastPosition. advance picks the slot, record fills it
 * and raises the top, and undo and redo move between 0 and the top.
 */
#include "UndoHistory.h"

#include <algorithm>

void UndoHistory::advance(int noteIndex, bool noteShown)
{
    if (m_owner == noteIndex) {
        if (m_position < LastPosition)
            ++m_position;
        else
            std::move(m_slots.begin() + 1, m_slots.begin() + LastPosition + 1, m_slots.begin());
        return;
    }
    reset();
    if (noteShown)
        m_owner = noteIndex;
}

void UndoHistory::record(const Snapshot &snapshot)
{
    m_slots[std::size_t(m_position)] = snapshot;
    m_top = std::max(m_top, m_position);
}

UndoHistory::Snapshot UndoHistory::undo()
{
    const Snapshot restored = m_slots[std::size_t(m_position)];
    if (m_position > 0)
        --m_position;
    return restored;
}

std::optional<UndoHistory::Snapshot> UndoHistory::redo()
{
    if (!canRedo())
        return std::nullopt;
    ++m_position;
    return m_slots[std::size_t(m_position)];
}

void UndoHistory::reset()
{
    m_owner.reset();
    m_position = 0;
    m_top = 0;
    m_slots.fill({});
}
