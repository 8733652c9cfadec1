#include "TypeAhead.h"

#include "store/ViewList.h"

namespace {

bool keyBegins(const ViewList &view, int position, QChar lowered)
{
    const QString &key = view.key(position);
    // The whole first character is lowered, not only A to Z: a title beginning with "Ä" must be
    // found by the key "ä" like one beginning with "A" by "a".
    return !key.isEmpty() && key.front().toLower() == lowered;
}

} // namespace

namespace TypeAhead {

int nextPosition(const ViewList &view, QChar typed)
{
    const QChar lowered = typed.toLower();
    const int current = view.currentPosition();
    // From an entry with this initial on to the next one. It is usually the very next entry, but
    // the collation may put a title with another initial in between ("Äpfel" among the a's), and
    // stopping there would make the entries behind it unreachable.
    if (current >= 0 && current < view.count() && keyBegins(view, current, lowered)) {
        for (int position = current + 1; position < view.count(); ++position) {
            if (keyBegins(view, position, lowered))
                return position;
        }
    }
    for (int position = 0; position < view.count(); ++position) {
        if (keyBegins(view, position, lowered))
            return position == current ? -1 : position;
    }
    return -1;
}

} // namespace TypeAhead
