#pragma once

#include "UndoHistory.h"

#include <QString>

#include <optional>

class NoteStore;

// Carries the editor's changes into the current note at once (there is no separate step that
// saves a note) and keeps the undo history of those changes.
class EditorChanges
{
public:
    // The editor's text and selection right after a change.
    struct Editor
    {
        QString text;
        int selectionStart = 0;
        int selectionLength = 0;
    };

    // A note is being shown: nothing to undo until it is changed.
    void noteShown() { m_lastStoredText.clear(); }

    // A change of the editor's text. While a note is being loaded into the editor nothing happens.
    // Otherwise the note at `noteIndex` takes the editor's text in stored form
    // and the change time; true when it did (the file is then modified).
    bool commit(NoteStore &store, int noteIndex, bool noteShown, bool loading, const Editor &editor);

    bool canUndo() const { return !m_lastStoredText.isEmpty(); }
    bool canRedo() const { return canUndo() && m_history.canRedo(); }
    // The snapshot to put back; nothing when there is nothing to undo or redo.
    std::optional<UndoHistory::Snapshot> undo();
    std::optional<UndoHistory::Snapshot> redo();

    // Stores a restored editor text into the note at once, so the note never differs from what the
    // editor shows; true when it did.
    static bool storeRestored(NoteStore &store, int noteIndex, const QString &shownText);

    const UndoHistory &history() const { return m_history; }

private:
    UndoHistory m_history;
    // The stored text of the note before the latest change; empty = nothing to undo.
    QString m_lastStoredText;
};
