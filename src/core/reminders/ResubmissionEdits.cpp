/*
 * Edits a note's Automation field through ResubmissionEntry and reports each change to the store.
 * proposal and dateText only read the field. No index is checked here.
 */
#include "ResubmissionEdits.h"

#include "ResubmissionEntry.h"
#include "ResubmissionTexts.h"
#include "app/GermanDates.h"
#include "store/NoteStore.h"

ResubmissionChoice ResubmissionEdits::proposal(const QString &automation, QDate today)
{
    const std::optional<ResubmissionEntry> entry = ResubmissionEntry::withDate(automation);
    // No entry, or a damaged date: tomorrow, presented again. For example, today 10 March proposes
    // 11 March.
    if (!entry)
        return {today.addDays(1), false, false};
    // Any action other than PresentAgain, an unknown one included, proposes the paper bin.
    return {*entry->date, !entry->presentsAgain(), false};
}

void ResubmissionEdits::apply(NoteStore &store, int index, const ResubmissionChoice &choice)
{
    if (choice.remove) {
        remove(store, index);
        return;
    }
    // scheduled builds a fresh entry, so the old read flag and any further fields are dropped.
    store.notes()[index].Automation = ResubmissionEntry::scheduled(choice.date, choice.toPaperBin).toField();
    store.reportChange();
}

void ResubmissionEdits::remove(NoteStore &store, int index)
{
    store.notes()[index].Automation.clear();
    store.reportChange();
}

bool ResubmissionEdits::markRead(NoteStore &store, int index)
{
    TNotiz &note = store.notes()[index];
    std::optional<ResubmissionEntry> entry = ResubmissionEntry::withDate(note.Automation);
    // Nothing is reported when there is no usable entry or it is read already, so selecting the
    // note again leaves the file unchanged.
    if (!entry || entry->read)
        return false;
    entry->read = true;
    note.Automation = entry->toField();
    store.reportChange();
    return true;
}

QString ResubmissionEdits::dateText(const QString &automation)
{
    const std::optional<ResubmissionEntry> entry = ResubmissionEntry::withDate(automation);
    return entry ? GermanDates::formatDate(*entry->date) : ResubmissionTexts::NoDate;
}
