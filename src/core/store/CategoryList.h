#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// One category of the open file: its path (levels joined by "\"), its icon number, and whatever
// further fields the file had on the line, so that they are written back unchanged.
struct CategoryEntry
{
    QString path;
    int icon = 0;
    QString rest; // fields after the third, with their leading 0x02

    // A line "path 0x02 icon 0x02 expanded"; an empty or non-numeric icon reads as 0.
    // `expanded` receives whether the third field is "1".
    static CategoryEntry fromLine(QStringView line, bool *expanded = nullptr);
    QString toLine(bool expanded) const;
};

// The category list, held in ascending order of the paths. The order compares the paths' characters
// exactly (case-sensitive), the order in which the tree sorts siblings, so it does not depend on
// the user's locale. Entries with equal paths keep the order in which they were added.
//
// Files and the tree hand over hundreds of thousands of entries one by one, and not always in
// order. Putting each into its place at once would move all entries behind it every time; so an
// entry that does not belong at the end waits there until the list is next looked at, and all
// waiting entries are then sorted in together. Filling the list costs O(n log n) whatever the order.
class CategoryList
{
public:
    int count() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    const CategoryEntry &at(int i) const { return entries()[std::size_t(i)]; }
    const std::vector<CategoryEntry> &entries() const;

    void add(CategoryEntry entry);
    void removeAt(int i);
    template <typename Predicate> void removeIf(Predicate predicate)
    {
        sortWaiting();
        std::erase_if(m_entries, predicate);
        m_sortedCount = m_entries.size();
    }
    void setIcon(int i, int icon);
    void clear();
    // The first entry with exactly this path; -1 when there is none.
    int indexOf(QStringView path) const;

private:
    void sortWaiting() const;

    // The first m_sortedCount entries are in order; those behind them wait to be sorted in.
    mutable std::vector<CategoryEntry> m_entries;
    mutable std::size_t m_sortedCount = 0;
};
