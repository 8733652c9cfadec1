/*
 * Makes a short note: the category list is checked first, then the note is added under a title
 * taken from the clock, and one change is reported for both steps.
 */
#include "MemoShortNote.h"

#include "MemoTexts.h"
#include "NoteCreation.h"
#include "app/Clock.h"
#include "app/GermanDates.h"
#include "store/NoteStore.h"

namespace MemoShortNote {

QString title(const QDateTime &moment)
{
    return GermanDates::shortDayName(moment.date().dayOfWeek()) + u' ' +
           GermanDates::formatDate(moment.date()) + u' ' + GermanDates::formatTime(moment.time());
}

Created create(NoteStore &store)
{
    Created created;
    CategoryList &categories = store.categories();
    // The flag tells the caller that the category tree needs rebuilding; a category that already
    // exists is left as it is.
    if (categories.indexOf(MemoTexts::ShortNoteCategory) < 0) {
        categories.add({MemoTexts::ShortNoteCategory, MemoTexts::ShortNoteCategoryIcon, {}});
        created.categoryAdded = true;
    }
    created.index =
        store.addNewNote(NoteCreation::newRecord(MemoTexts::ShortNoteCategory, title(Clock::now())));
    store.reportChange();
    return created;
}

} // namespace MemoShortNote
