#pragma once

#include "ViewKeyOrder.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

#include <unordered_map>
#include <vector>

// One note as the note list shows it: the key it is sorted under and its collection index, and
// the head of its title for the incremental search (TitlePrefix).
struct ViewEntry
{
    QString key;
    int index = -1;
    quint64 titleHead = 0;
};

// The notes the note list shows, in ascending key order by a case-insensitive comparison in the
// locale's collation. Equal keys are allowed; an entry is placed before the entries whose key
// equals its own, so among equal keys the one added last comes first.
//
// A whole view is filled by one sort, never by inserting entry after entry into the middle of the
// list; collation keys are computed once per note (ViewKeyOrder).
class ViewList
{
public:
    explicit ViewList(const QLocale &locale = QLocale());

    int count() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    const QString &key(int position) const { return m_items[std::size_t(position)].text; }
    int index(int position) const { return m_items[std::size_t(position)].index; }
    // Kept apart from the entries, so that the incremental search runs through a small array.
    quint64 titleHead(int position) const { return m_titleHeads[std::size_t(position)]; }

    // The position of the current row; -1 when there is none. Adding and removing entries keep
    // it on the same entry.
    int currentPosition() const { return m_current; }
    void setCurrentPosition(int position) { m_current = position; }

    // Empties the list (no current position).
    void clear();
    // Replaces the entries by the given ones, taken as added in this order; no current position.
    void assign(const std::vector<ViewEntry> &entries);
    // The same for `count` entries made by `entryAt` (0 to count - 1). A long list is made on two
    // threads at once, so `entryAt` must only read.
    using EntryAt = std::function<ViewEntry(std::size_t)>;
    void assign(std::size_t count, const EntryAt &entryAt);
    // Adds one entry before the entries with an equal key; returns its position.
    int add(const ViewEntry &entry);
    void removeAt(int position);

    // The first position whose key equals `key` in the list's comparison; -1 when none does.
    int find(const QString &key) const;
    // The position that shows the note with this collection index; -1 when none does.
    int positionOfIndex(int index) const;
    // The positions, ascending, whose key begins with a character that lowers to `lowered`. Built
    // once per change of the entries, so that jumping by initial costs a lookup per key press.
    const std::vector<int> &positionsWithInitial(QChar lowered) const;

    // The row of the note list and the view position it shows are mapped by the same rule:
    // with `textSortDown` the list's own order, otherwise the reverse.
    static int positionForRow(int row, int count, bool textSortDown)
    {
        return textSortDown ? row : count - 1 - row;
    }

    // Drops the remembered collation keys; for a new file, whose indices mean other notes.
    void forgetCollationKeys();

private:
    using Item = ViewKeyOrder::Key;

    int lowerBound(const Item &item) const;
    // Puts entry order[p] at place p, for every place.
    void placeInOrder(const std::vector<int> &order);
    void forgetInitials() { m_initials.reset(); }

    ViewKeyOrder m_order;
    std::vector<Item> m_items;
    std::vector<quint64> m_titleHeads; // by position, beside m_items
    int m_current = -1;
    // Positions by lowered initial; empty until asked for after a change.
    mutable std::optional<std::unordered_map<char16_t, std::vector<int>>> m_initials;
};
