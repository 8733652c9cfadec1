/*
 * Picks the notes a category view shows in one pass over the collection, testing each note with a
 * predicate built from the ViewChoice. Whether the view is all notes, the paper bin or the
 * resubmissions is decided once, before the loop.
 */
#include "NotesOfView.h"

#include "CategoryNames.h"
#include "NoteInCategory.h"
#include "reminders/ResubmissionEntry.h"
#include "store/NoteCollection.h"

namespace {
// A Deleted value of 0 is a live note; any other value means the bin or removal for good.
constexpr qint32 Live = 0;

bool isDueForPresentation(const QString &automation, QDate today)
{
    const std::optional<ResubmissionEntry> resubmission = ResubmissionEntry::fromField(automation);
    // A note whose Automation field holds no resubmission entry that can be read is never due.
    return resubmission && resubmission->presentsAgain() && resubmission->isDue(today);
}
} // namespace

std::vector<int> NotesOfView(const NoteCollection &notes, const ViewChoice &choice, QDate today)
{
    const bool all = choice.path == CategoryNames::All;
    const bool paperBin = choice.path == CategoryNames::PaperBin;
    // With marked-only set, due resubmissions are not added; only category membership counts.
    const bool resubmissions = !choice.markedOnly && choice.path == CategoryNames::Resubmissions;

    const auto shows = [&](const TNotiz &note) {
        if (note.Deleted == TNotiz::RemovedForGood)
            return false;
        // Any other state than live is the paper bin, a damaged negative value included, so that
        // such a note can still be found and restored.
        if (note.Deleted != Live)
            return paperBin;
        // The marked filter applies to live notes only; bin notes have already returned above, so
        // the paper bin shows all of them.
        if (choice.markedOnly && !note.Marked)
            return false;
        return all || NoteInCategory(note, choice.path, choice.showAllInNode) ||
               (resubmissions && isDueForPresentation(note.Automation, today));
    };

    std::vector<int> indices;
    // The range-for yields no index, so it is counted alongside.
    int index = 0;
    for (const TNotiz &note : notes) {
        if (shows(note))
            indices.push_back(index);
        ++index;
    }
    return indices;
}
