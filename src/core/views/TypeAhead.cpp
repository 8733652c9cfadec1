#include "TypeAhead.h"

#include "store/ViewList.h"

#include <algorithm>

namespace TypeAhead {

int nextPosition(const ViewList &view, QChar typed)
{
    const std::vector<int> &positions = view.positionsWithInitial(typed.toLower());
    if (positions.empty())
        return -1;
    const int current = view.currentPosition();
    // From an entry with this initial on to the next one. It is usually the very next entry, but
    // the collation may put a title with another initial in between ("Äpfel" among the a's), and
    // stopping there would make the entries behind it unreachable.
    if (std::binary_search(positions.begin(), positions.end(), current)) {
        const auto next = std::upper_bound(positions.begin(), positions.end(), current);
        if (next != positions.end())
            return *next;
    }
    return positions.front() == current ? -1 : positions.front();
}

} // namespace TypeAhead
