/*
 * Carries out the paper-bin commands on a NoteStore: deleting the view's current or marked notes,
 * restoring them, and undoing the last deletion. A note's Deleted field holds its state: 0 when
 * live, the deletion counter's value while in the bin, or TNotiz::RemovedForGood. Each move into
 * the bin first raises the counter, so undo after a marked deletion finds that action's notes by
 * their number. A single deletion is found again through the remembered collection index. The
 * methods that change Deleted make the store recount its live notes.
 */
#include "PaperBin.h"

#include "CategoryNames.h"
#include "Interaction.h"
#include "store/NoteStore.h"

#include <algorithm>

namespace {

// After entries left the view the row at the remembered position becomes current, or the last
// row when that lies past the end.
void placeAfterRemoval(ViewList &view, int remembered)
{
    // Removing position 4 from a view of 5 rows leaves 4 rows, and the clamp picks the last row,
    // 3; an emptied view gets -1.
    view.setCurrentPosition(view.isEmpty() ? -1 : std::clamp(remembered, 0, view.count() - 1));
}

} // namespace

QString PaperBinTexts::ConfirmQuestion(const QString &title, bool inBin)
{
    const QString head =
        QStringLiteral("Wollen Sie die aktuelle Notiz \r\r") + title + QStringLiteral("\r\r");
    if (!inBin)
        return head + QStringLiteral("wirklich in den Papierkorb legen?");
    return head + QStringLiteral("wirklich ENDGÜLTIG aus dem Papierkorb löschen?") + QStringLiteral("\r\r") +
           CannotBeUndone;
}

QString PaperBinTexts::MarkedRestored(int count)
{
    return QString::number(count) + QStringLiteral(" Notiz(en) wurde(n) wieder hergestellt.");
}

PaperBin::DeleteOutcome PaperBin::deleteNotes(NoteStore &store, Interaction &interaction, bool inBin,
                                              const ScopeChoice &chooseScope)
{
    DeleteOutcome outcome;
    ViewList &view = store.view();
    if (view.isEmpty())
        return outcome;
    // The category is checked on every delete command, even one the user then cancels, and its
    // addition is reported through categoryAdded.
    if (ensureBinCategory(store.categories())) {
        store.reportChange();
        outcome.categoryAdded = true;
    }

    // The marked notes of the view, not of the whole collection, decide between the single
    // question and the scope dialog.
    const int marked = markedCount(store);
    if (marked == 0) {
        if (view.currentPosition() < 0)
            return outcome;
        // Shift skips only this confirmation; the scope dialog for marked notes is asked
        // regardless.
        const bool skipQuestion = interaction.keyboardModifiers().testFlag(Qt::ShiftModifier);
        if (!skipQuestion) {
            // The question names the note by its Stichwort field.
            const TNotiz &note = store.notes()[view.index(view.currentPosition())];
            const Interaction::Answer answer = interaction.ask(
                PaperBinTexts::ConfirmQuestion(note.Stichwort, inBin), Interaction::Buttons::YesNo,
                inBin ? Interaction::Icon::Warning : Interaction::Icon::Question,
                inBin ? PaperBinTexts::ConfirmFinalCaption : PaperBinTexts::ConfirmCaption);
            if (answer != Interaction::Answer::Yes)
                return outcome;
        }
        deleteCurrent(store, inBin);
    } else {
        // With 3 marked notes chooseScope(3) is asked; Current deletes only the current note and
        // leaves the marks as they are.
        const Scope scope = chooseScope(marked);
        if (scope == Scope::Cancel)
            return outcome;
        if (scope == Scope::Current) {
            if (view.currentPosition() < 0)
                return outcome;
            deleteCurrent(store, inBin);
        } else {
            deleteMarked(store, inBin);
        }
    }
    outcome.changed = true;
    return outcome;
}

void PaperBin::deleteCurrent(NoteStore &store, bool inBin)
{
    ViewList &view = store.view();
    const int position = view.currentPosition();
    const int index = view.index(position);
    // In the bin the note only gets RemovedForGood and stays in the collection; the undo record is
    // not touched.
    if (inBin) {
        store.notes()[index].Deleted = TNotiz::RemovedForGood;
    } else {
        // Outside the bin, moveToBin sets the undo record and a new deletion number; unlike a
        // marked deletion, the mark is cleared.
        moveToBin(store, index);
        store.notes()[index].Marked = false;
    }
    // The entry is removed by position, and the same position then becomes current, which is the
    // entry that followed.
    view.removeAt(position);
    placeAfterRemoval(view, position);
    store.forgetLiveNoteCount();
    store.reportChange();
}

void PaperBin::deleteMarked(NoteStore &store, bool inBin)
{
    // -1 sends undo down the by-number path; the counter is raised first, so only this action's
    // notes carry the new number.
    m_undoRecord = -1;
    ++m_counter;
    m_undoEnabled = true;
    ViewList &view = store.view();
    const int remembered = view.currentPosition();
    // Walking from the end keeps the lower positions valid while entries are removed.
    for (int position = view.count() - 1; position >= 0; --position) {
        TNotiz &note = store.notes()[view.index(position)];
        if (!note.Marked)
            continue;
        // Marks stay set, so the notes show as marked in the bin and after an undo.
        note.Deleted = inBin ? TNotiz::RemovedForGood : m_counter;
        view.removeAt(position);
    }
    // Placement uses the position remembered before the loop, clamped to the shorter view.
    placeAfterRemoval(view, remembered);
    store.forgetLiveNoteCount();
    store.reportChange();
}

void PaperBin::moveToBin(NoteStore &store, int index)
{
    // The index points into the file that is open now; fileClosed disables undo when that file
    // goes.
    m_undoRecord = index;
    ++m_counter;
    store.notes()[index].Deleted = m_counter;
    store.forgetLiveNoteCount();
    m_undoEnabled = true;
}

std::optional<PaperBin::UndoOutcome> PaperBin::undo(NoteStore &store)
{
    // Undo works once: it disables itself before looking at the notes, even when nothing can be
    // restored.
    if (!m_undoEnabled)
        return std::nullopt;
    m_undoEnabled = false;

    NoteCollection &notes = store.notes();
    UndoOutcome outcome;
    // After a marked deletion, every note holding the last counter value is restored. If the
    // counter is 5 and notes 2 and 7 hold 5, both become live, 7 is selected because it comes
    // last, and the message reports 2.
    if (m_undoRecord == -1) {
        int count = 0;
        for (int i = 0; i < notes.count(); ++i) {
            if (notes[i].Deleted == m_counter) {
                notes[i].Deleted = 0;
                outcome.indexToSelect = i;
                ++count;
            }
        }
        outcome.message = PaperBinTexts::MarkedRestored(count);
    } else if (m_undoRecord >= 0 && m_undoRecord < notes.count() && notes[m_undoRecord].Deleted > 0) {
        notes[m_undoRecord].Deleted = 0;
        outcome.indexToSelect = m_undoRecord;
        outcome.message = PaperBinTexts::OneRestored;
    } else {
        // Restored by hand or removed for good since: there is nothing left to undo.
        outcome.message = PaperBinTexts::NotInBinAnyMore;
        return outcome;
    }
    store.forgetLiveNoteCount();
    store.reportChange();
    outcome.changed = true;
    return outcome;
}

void PaperBin::fileClosed()
{
    m_undoRecord = 0;
    m_undoEnabled = false;
}

bool PaperBin::restoreCurrent(NoteStore &store)
{
    ViewList &view = store.view();
    const int position = view.currentPosition();
    // Also guards against a current position past the view's end.
    if (position < 0 || position >= view.count())
        return false;
    TNotiz &note = store.notes()[view.index(position)];
    // Only a note in the bin is restored; a live one would lose its resubmission for nothing.
    if (note.Deleted <= 0)
        return false;
    note.Deleted = 0;
    note.Automation.clear();
    // The restored note leaves the bin view at once, and the next entry becomes current.
    view.removeAt(position);
    placeAfterRemoval(view, position);
    store.forgetLiveNoteCount();
    store.reportChange();
    return true;
}

bool PaperBin::restoreMarked(NoteStore &store)
{
    bool restored = false;
    const ViewList &view = store.view();
    // The view is walked without removing entries, so positions stay valid; any marked note of the
    // view becomes live and unmarked, whatever its Deleted value was.
    for (int position = 0; position < view.count(); ++position) {
        TNotiz &note = store.notes()[view.index(position)];
        if (!note.Marked)
            continue;
        note.Marked = false;
        note.Deleted = 0;
        restored = true;
    }
    if (restored) {
        store.forgetLiveNoteCount();
        store.reportChange();
    }
    return restored;
}

bool PaperBin::ensureBinCategory(CategoryList &categories)
{
    // Looked up by name, so an existing bin category is never added twice.
    if (categories.indexOf(CategoryNames::PaperBin) >= 0)
        return false;
    categories.add({CategoryNames::PaperBin, CategoryIcons::PaperBin, {}});
    return true;
}

int PaperBin::markedCount(const NoteStore &store)
{
    const ViewList &view = store.view();
    int count = 0;
    for (int position = 0; position < view.count(); ++position)
        count += store.notes()[view.index(position)].Marked ? 1 : 0;
    return count;
}
