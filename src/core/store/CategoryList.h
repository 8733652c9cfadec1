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
class CategoryList
{
public:
    int count() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    const CategoryEntry &at(int i) const { return m_entries[std::size_t(i)]; }
    const std::vector<CategoryEntry> &entries() const { return m_entries; }

    // Returns the position the entry was given.
    int add(CategoryEntry entry);
    void removeAt(int i);
    void clear() { m_entries.clear(); }
    // The first entry with exactly this path; -1 when there is none.
    int indexOf(QStringView path) const;

private:
    std::vector<CategoryEntry> m_entries;
};
