#pragma once

#include <QChar>

class ViewList;

// Jumping through the note list by typing a letter or digit: each press of the same key moves to
// the next entry whose key begins with it, and after the last one back to the first.
namespace TypeAhead {

// The view position that becomes current when `typed` is pressed, or -1 when the current one
// stays. Keys are compared by their first character, lower-cased: from an entry with the typed
// initial on to the next entry with it, else to the first entry with it.
int nextPosition(const ViewList &view, QChar typed);

} // namespace TypeAhead
