#pragma once

#include <QDate>
#include <QString>

#include <vector>

class NoteCollection;

// What the note list is asked to show: the selected category's path (a special category's name
// included) and the two options that narrow or widen it.
struct ViewChoice
{
    QString path;
    bool showAllInNode = true; // a category also shows its sub-categories' notes
    bool markedOnly = false;   // only marked notes (the paper bin still shows all of its notes)
};

// The collection indices, in collection order, of the notes the view shows on `today`:
// "*.* Alle" every live note; a category its live notes; "@ Papierkorb" in addition every note in
// the paper bin; "@ Wiedervorlagen" in addition every live note whose resubmission presents it
// again and is due. Notes removed for good are never shown. One pass, no work per note beyond
// comparing its fields.
std::vector<int> NotesOfView(const NoteCollection &notes, const ViewChoice &choice, QDate today);
