#pragma once

#include <QString>

#include <array>
#include <optional>

// The editor's own undo history: snapshots of one note's stored text taken before each change,
// with the selection just after that change. It belongs to one note at a time; the first change to
// another note starts it afresh, so only the states before the nine most recent changes of the
// note being edited can be restored.
class UndoHistory
{
public:
    struct Snapshot
    {
        QString text; // stored form
        int selectionStart = 0;
        int selectionLength = 0;
    };

    static constexpr int LastPosition = 8;

    // A change of the editor begins: a change to the owner moves on by one slot (dropping the
    // oldest snapshot when all are used); a change to another note resets the history and, when
    // `noteShown`, hands it to that note.
    void advance(int noteIndex, bool noteShown);
    // The text before the change and the selection after it, in the current slot.
    void record(const Snapshot &snapshot);

    // The snapshot to restore for undo; steps back one slot unless at the first.
    Snapshot undo();
    // The snapshot one slot on, for redo; nothing when no later snapshot was recorded.
    std::optional<Snapshot> redo();
    bool canRedo() const { return m_position < m_top; }

    // The note the history belongs to; nothing when it belongs to none.
    std::optional<int> owner() const { return m_owner; }
    int position() const { return m_position; }
    int top() const { return m_top; }
    const Snapshot &slot(int i) const { return m_slots[std::size_t(i)]; }

private:
    void reset();

    std::optional<int> m_owner;
    int m_position = 0;
    int m_top = 0;
    // Slot 9 is never filled; it keeps the history's layout of ten slots.
    std::array<Snapshot, 10> m_slots;
};
