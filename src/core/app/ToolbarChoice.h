#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The list of the toolbar dialog: the entries of the layout list, checked, then every item the
// list lacks, unchecked, in the toolbar's order. The user checks, unchecks and moves entries; the
// checked ones, in list order, become the new layout list.
class ToolbarChoice
{
public:
    struct Entry
    {
        QString name; // as the layout list spells it
        bool checked;
    };

    explicit ToolbarChoice(const QStringList &layoutLines);

    const std::vector<Entry> &entries() const { return m_entries; }
    void setChecked(int row, bool checked);

    // The entry changes places with its neighbour and keeps its check mark; the result is the
    // entry's new row (the same row at either end, or for a row out of range).
    int moveUp(int row);
    int moveDown(int row);

    QStringList checkedNames() const;

private:
    bool holds(const QString &name) const;
    int swapWith(int row, int other);

    std::vector<Entry> m_entries;
};
