/*
 * Builds the dialog's rows once from the layout list, then keeps them in a vector that the
 * row-based edits change in place and checkedNames reads back.
 */
#include "ToolbarChoice.h"

#include "ToolbarItems.h"
#include "ToolbarLayout.h"

#include <utility>

ToolbarChoice::ToolbarChoice(const QStringList &layoutLines)
{
    // A name that is no item would be an empty row; a repeated one could only be placed once.
    for (const QString &line : layoutLines) {
        const QString name = ToolbarLayout::entryName(line);
        // Lines are matched by their entry name without regard to case, so "bnsave;x" after
        // "bnSave" is dropped, and "foo" gives no row at all.
        if (ToolbarItems::find(name) && !holds(name))
            m_entries.push_back({name, true});
    }
    for (const ToolbarItems::Item &item : ToolbarItems::all()) {
        const QString name = QString::fromLatin1(item.name);
        if (!holds(name))
            m_entries.push_back({name, false});
    }
}

bool ToolbarChoice::holds(const QString &name) const
{
    // The vector never grows beyond the 21 items of ToolbarItems::all(), since only known, not yet
    // held names enter it, so a linear scan suffices.
    for (const Entry &entry : m_entries)
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void ToolbarChoice::setChecked(int row, bool checked)
{
    if (row >= 0 && row < int(m_entries.size()))
        m_entries[row].checked = checked;
}

int ToolbarChoice::swapWith(int row, int other)
{
    const int count = int(m_entries.size());
    // Either row out of range leaves the list as it is: moveUp(0) asks for row -1 and returns 0.
    if (row < 0 || row >= count || other < 0 || other >= count)
        return row;
    std::swap(m_entries[row], m_entries[other]);
    return other;
}

int ToolbarChoice::moveUp(int row)
{
    return swapWith(row, row - 1);
}

int ToolbarChoice::moveDown(int row)
{
    return swapWith(row, row + 1);
}

QStringList ToolbarChoice::checkedNames() const
{
    QStringList names;
    for (const Entry &entry : m_entries)
        if (entry.checked)
            names.append(entry.name);
    return names;
}
