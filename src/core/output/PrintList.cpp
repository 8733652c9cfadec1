/*
 * Picks the collection indices a list printout takes, walking the note list's view in its shown
 * order. Only the current-note scope reads the view's current position; the other scopes go
 * through every view row and keep either all of them or the marked ones.
 */
#include "PrintList.h"

#include "store/NoteStore.h"

std::vector<int> BuildPrintList(const NoteStore &store, PrintScope scope)
{
    const ViewList &view = store.view();
    std::vector<int> indices;
    if (scope == PrintScope::CurrentNote) {
        const int position = view.currentPosition();
        // With no current position, or one out of range, the list stays empty.
        if (position >= 0 && position < view.count())
            indices.push_back(view.index(position));
        return indices;
    }
    indices.reserve(std::size_t(view.count()));
    for (int row = 0; row < view.count(); ++row) {
        // View rows are mapped to collection indices, because the Marked flag and the printout
        // both work on the collection.
        const int index = store.RowToIndex(row);
        if (scope == PrintScope::AllNotes || store.notes()[index].Marked)
            indices.push_back(index);
    }
    return indices;
}
