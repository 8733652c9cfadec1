#pragma once

#include <QString>

#include <functional>
#include <optional>

class CategoryList;
class Interaction;
class NoteStore;
class TNotiz;

namespace PaperBinTexts {
inline const QString ConfirmCaption = QStringLiteral("Löschen bestätigen");
inline const QString ConfirmFinalCaption = QStringLiteral("Endgültiges Löschen bestätigen");
inline const QString CannotBeUndone = QStringLiteral("Löschen kann NICHT rückgängig gemacht werden!!!");
inline const QString OneRestored = QStringLiteral("Eine Notiz wurde wieder hergestellt.");
inline const QString NotInBinAnyMore =
    QStringLiteral("Die zuletzt gelöschte Notiz liegt nicht mehr im Papierkorb und kann nicht wieder "
                   "hergestellt werden.");
QString ConfirmQuestion(const QString &title, bool inBin);
QString MarkedRestored(int count);
} // namespace PaperBinTexts

// Moving notes into the paper bin, removing them for good, restoring them and undoing the last
// deletion; every change of a note's `Deleted` here makes the store count its live notes anew.
// Lives for the program run: the deletion counter (1 at start; every action that moves notes into
// the bin first counts it up and gives all of its notes the new number) and the undo record outlast
// any one file.
class PaperBin
{
public:
    // The marked-notes dialog's answer.
    enum class Scope { Cancel, Current, Marked };
    // Asked with the number of marked notes of the view when there are any.
    using ScopeChoice = std::function<Scope(int markedCount)>;

    struct DeleteOutcome
    {
        bool changed = false;       // notes left the view; the note list must be refreshed
        bool categoryAdded = false; // "@ Papierkorb" was added to the category list; rebuild the tree
    };
    struct UndoOutcome
    {
        QString message;        // shown to the user in every case
        int indexToSelect = -1; // the restored note to make current; -1 when none
        bool changed = false;   // the note list must be refreshed for the selected category
    };

    int deletionCounter() const { return m_counter; }
    // Whether "&Rückgängig Löschen" is enabled.
    bool canUndo() const { return m_undoEnabled; }

    // The delete command on the view's current note or its marked notes. `inBin` when the paper bin
    // is the selected view: notes are then removed for good. With Shift held the single deletion
    // asks nothing. Leaves the view's current position on the entry after the deleted one (on the
    // last one, -1 when the view became empty).
    DeleteOutcome deleteNotes(NoteStore &store, Interaction &interaction, bool inBin,
                              const ScopeChoice &chooseScope);
    // Moves one live note into the paper bin as its own action (deleting from a desktop memo).
    void moveToBin(NoteStore &store, int index);
    // Undoes the last deletion. Does nothing when it is not enabled.
    std::optional<UndoOutcome> undo(NoteStore &store);
    // The file the undo record points into is gone: nothing is left to undo.
    void fileClosed();

    // "Notiz aus Papierkorb wiederherstellen": the view's current note becomes live and loses its
    // resubmission; its entry leaves the view. False when there is no current note in the bin.
    static bool restoreCurrent(NoteStore &store);
    // "Markierte Notizen aus Papierkorb wiederherstellen": the marked notes of the view become live,
    // unmarked, their resubmission kept. The caller rebuilds the view. False when none was marked.
    static bool restoreMarked(NoteStore &store);
    // Adds "@ Papierkorb" to the category list when it is missing; true when it did.
    static bool ensureBinCategory(CategoryList &categories);
    static int markedCount(const NoteStore &store);

private:
    void deleteCurrent(NoteStore &store, bool inBin);
    void deleteMarked(NoteStore &store, bool inBin);

    int m_counter = 1;
    int m_undoRecord = 0; // collection index of the last single deletion; -1 after a marked deletion
    bool m_undoEnabled = false;
};
