#pragma once

#include <QDateTime>
#include <QString>

class NoteStore;

// "Neue Kurznotiz": a note that exists to be laid on the desktop at once, filed in the category
// "Kurznotiz" under the moment it was made.
namespace MemoShortNote {

// The title: abbreviated German weekday, date and time, "Do 07.03.2024 14:05".
QString title(const QDateTime &moment);

struct Created
{
    int index = -1;             // collection index of the new note, in the view already
    bool categoryAdded = false; // "Kurznotiz" was added to the category list; rebuild the tree
};

// Creates the note now (next ID, appended to the collection and the view), adds the category
// with its icon when the list lacks it, and reports the change.
Created create(NoteStore &store);

} // namespace MemoShortNote
