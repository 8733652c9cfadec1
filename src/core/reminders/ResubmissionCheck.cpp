/*
 * Runs the two resubmission passes over the store's notes. First, notes whose paper-bin date has
 * passed are marked deleted with DeletionNumber. Then the unread resubmissions that are due are
 * counted among the notes still live.
 */
#include "ResubmissionCheck.h"

#include "ResubmissionEntry.h"
#include "store/NoteStore.h"

namespace ResubmissionCheck {

Outcome run(NoteStore &store, const QDateTime &now)
{
    Outcome outcome;
    outcome.movedToPaperBin = moveExpiredToPaperBin(store, now);
    outcome.newResubmissions = countNewResubmissions(store.notes(), now.date());
    return outcome;
}

int moveExpiredToPaperBin(NoteStore &store, const QDateTime &now)
{
    NoteCollection &notes = store.notes();
    int moved = 0;
    for (int index = 0; index < notes.count(); ++index) {
        TNotiz &note = notes[index];
        // Most notes have no resubmission; they cost one test of an empty text.
        if (note.Deleted != 0 || note.Automation.isEmpty())
            continue;
        const std::optional<ResubmissionEntry> entry = ResubmissionEntry::withDate(note.Automation);
        // A damaged date makes withDate give nullopt, so the note is skipped. hasPassed compares
        // the start of the date's day, so an entry dated today passes once now is 00:00:01 or
        // later.
        if (entry && entry->movesToPaperBin() && entry->hasPassed(now)) {
            note.Deleted = DeletionNumber;
            ++moved;
        }
    }
    if (moved > 0) {
        // Done only when something moved, so an untouched file is not reported as changed.
        store.forgetLiveNoteCount();
        store.reportChange();
    }
    return moved;
}

int countNewResubmissions(const NoteCollection &notes, QDate today)
{
    int count = 0;
    for (const TNotiz &note : notes) {
        if (note.Deleted != 0 || note.Automation.isEmpty())
            continue;
        const std::optional<ResubmissionEntry> entry = ResubmissionEntry::withDate(note.Automation);
        // isDue compares dates only, so an entry dated today counts from the start of the day.
        if (entry && entry->presentsAgain() && entry->isDue(today) && !entry->read)
            ++count;
    }
    return count;
}

} // namespace ResubmissionCheck
