#include "EditorChanges.h"

#include "NoteText.h"
#include "store/CurrentTimeStamp.h"
#include "store/NoteStore.h"

namespace {

bool isNote(const NoteStore &store, int index)
{
    return index >= 0 && index < store.notes().count();
}

void storeText(NoteStore &store, TNotiz &note, const QString &shownText)
{
    note.Notiz = StoredNoteText(shownText, IsPrivate(note), store.storedPassword());
    note.LastTime = CurrentTimeStamp();
    store.reportChange();
}

} // namespace

bool EditorChanges::commit(NoteStore &store, int noteIndex, bool noteShown, bool loading,
                           const Editor &editor)
{
    // Putting a note into the editor is no change of it and leaves the history alone: a history
    // moved on by a load would offer a slot that holds no snapshot, and undo would empty the note.
    if (loading)
        return false;
    m_history.advance(noteIndex, noteShown);
    m_lastStoredText.clear();
    if (!noteShown || !isNote(store, noteIndex))
        return false;
    TNotiz &note = store.notes()[noteIndex];
    m_lastStoredText = note.Notiz.toString();
    m_history.record({m_lastStoredText, editor.selectionStart, editor.selectionLength});
    storeText(store, note, editor.text);
    return true;
}

std::optional<UndoHistory::Snapshot> EditorChanges::undo()
{
    if (!canUndo())
        return std::nullopt;
    UndoHistory::Snapshot restored = m_history.undo();
    m_lastStoredText = restored.text;
    return restored;
}

std::optional<UndoHistory::Snapshot> EditorChanges::redo()
{
    if (!canUndo())
        return std::nullopt;
    std::optional<UndoHistory::Snapshot> restored = m_history.redo();
    if (restored)
        m_lastStoredText = restored->text;
    return restored;
}

bool EditorChanges::storeRestored(NoteStore &store, int noteIndex, const QString &shownText)
{
    if (!isNote(store, noteIndex))
        return false;
    storeText(store, store.notes()[noteIndex], shownText);
    return true;
}
