/*
 * Parses and writes category lines, and keeps the category list sorted by path lazily. add appends
 * and counts an entry as sorted only when it belongs at the end. The methods that read positions,
 * look up or change by index first call sortWaiting, which merges the waiting tail into the
 * ordered front. m_sortedCount is the boundary between that front and the tail.
 */
#include "CategoryList.h"

#include "NotesFileFormat.h"
#include "StrictInteger.h"

#include <algorithm>

using NotesFileFormat::ListSeparator;

CategoryEntry CategoryEntry::fromLine(QStringView line, bool *expanded)
{
    CategoryEntry entry;
    const qsizetype first = line.indexOf(ListSeparator);
    entry.path = line.left(first).toString();
    QStringView icon, flag;
    // Each field is taken only when the separator before it exists. A line holding only a path
    // gives an empty icon and flag, so icon 0 and expanded false.
    if (first >= 0) {
        const QStringView afterPath = line.sliced(first + 1);
        const qsizetype second = afterPath.indexOf(ListSeparator);
        icon = afterPath.left(second);
        if (second >= 0) {
            const QStringView afterIcon = afterPath.sliced(second + 1);
            const qsizetype third = afterIcon.indexOf(ListSeparator);
            flag = afterIcon.left(third);
            if (third >= 0)
                entry.rest = afterIcon.sliced(third).toString();
        }
    }
    entry.icon = ParseStrictInteger(icon).value_or(0);
    if (expanded)
        *expanded = flag == u"1";
    return entry;
}

QString CategoryEntry::toLine(bool expanded) const
{
    return path + ListSeparator + QString::number(icon) + ListSeparator + (expanded ? u'1' : u'0') + rest;
}

namespace {
bool pathBefore(const CategoryEntry &a, const CategoryEntry &b)
{
    return a.path < b.path;
}
} // namespace

const std::vector<CategoryEntry> &CategoryList::entries() const
{
    sortWaiting();
    return m_entries;
}

void CategoryList::add(CategoryEntry entry)
{
    // An entry counts as sorted only if nothing is waiting and its path is not before the last
    // one. Equal paths count as in order, which keeps insertion order. Example: paths A, C, then
    // B: B waits and m_sortedCount stays 2.
    const bool atTheEnd =
        m_sortedCount == m_entries.size() && (m_entries.empty() || !pathBefore(entry, m_entries.back()));
    m_entries.push_back(std::move(entry));
    if (atTheEnd)
        ++m_sortedCount;
}

void CategoryList::sortWaiting() const
{
    if (m_sortedCount == m_entries.size())
        return;
    // Both sorts are stable and the merge takes equal paths from the ordered part first, so
    // entries of equal paths stay in the order they were added.
    const auto waiting = m_entries.begin() + std::ptrdiff_t(m_sortedCount);
    // Sorting only the k waiting entries and merging costs O(k log k + n) rather than a sort of
    // all n.
    std::stable_sort(waiting, m_entries.end(), pathBefore);
    std::inplace_merge(m_entries.begin(), waiting, m_entries.end(), pathBefore);
    m_sortedCount = m_entries.size();
}

void CategoryList::removeAt(int i)
{
    sortWaiting();
    // Sorting first makes i refer to the order callers see through entries() and at().
    m_entries.erase(m_entries.begin() + i);
    m_sortedCount = m_entries.size();
}

void CategoryList::setIcon(int i, int icon)
{
    sortWaiting();
    // Same reason as in removeAt. Changing the icon does not touch the order.
    m_entries[std::size_t(i)].icon = icon;
}

void CategoryList::clear()
{
    m_entries.clear();
    m_sortedCount = 0;
}

int CategoryList::indexOf(QStringView path) const
{
    sortWaiting();
    // The binary search needs the whole list ordered. It finds the first entry not before path,
    // and that entry matches only if its path is equal.
    const auto found = std::lower_bound(m_entries.begin(), m_entries.end(), path,
                                        [](const CategoryEntry &e, QStringView p) { return e.path < p; });
    return found == m_entries.end() || found->path != path ? -1 : int(found - m_entries.begin());
}
