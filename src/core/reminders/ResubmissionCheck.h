#pragma once

#include <QDate>
#include <QDateTime>

class NoteCollection;
class NoteStore;

// The resubmission steps that follow loading a notes file, in their order: notes whose date for
// the paper bin has passed go there, then the due resubmissions not yet seen are counted. They run
// again when the date changes while the file stays open (DateChangeWatch).
namespace ResubmissionCheck {

// The deletion number of the notes the check moves into the paper bin; no deletion action of the
// user has it, so undoing a deletion never brings them back.
inline constexpr int DeletionNumber = 1;

struct Outcome
{
    int movedToPaperBin = 0;
    // Live notes presented again today or earlier and still unread: the banner shows when not 0.
    int newResubmissions = 0;
};

Outcome run(NoteStore &store, const QDateTime &now);

// Every live note whose resubmission moves it to the paper bin on a date before `now` goes there;
// its resubmission stays. Reports the change to the store when there was one.
int moveExpiredToPaperBin(NoteStore &store, const QDateTime &now);
// The live notes presented again by `today` whose resubmission is unread.
int countNewResubmissions(const NoteCollection &notes, QDate today);

} // namespace ResubmissionCheck
