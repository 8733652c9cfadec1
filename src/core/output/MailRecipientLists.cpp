/*
 * Keeps the To, CC and BCC lists in one RecipientGroup and changes them by row, keyed by
 * RecipientKind. Moves and removals of several rows go through rowsFromLast, so deleting one row
 * never shifts a row still to be handled. The free functions make the counter texts and the
 * recipient field text shown beside the lists.
 */
#include "MailRecipientLists.h"

#include "MailMessage.h"
#include "MailTexts.h"

#include <algorithm>
#include <functional>

namespace {

// Distinct rows that exist, from the last to the first.
QList<int> rowsFromLast(QList<int> rows, int count)
{
    // Descending order, then one of each: rows {2, 0, 2, 5} with count 3 become {2, 0}, since 5 is
    // out of range.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.removeIf([count](int row) { return row < 0 || row >= count; });
    return rows;
}

void appendMissing(QStringList &list, const QString &address)
{
    if (!list.contains(address))
        list << address;
}

} // namespace

MailRecipientLists::MailRecipientLists(RecipientGroup lists) : m_lists(std::move(lists))
{
}

bool MailRecipientLists::isEmpty() const
{
    return std::all_of(m_lists.lists.begin(), m_lists.lists.end(), [](const QStringList &l) { return l.isEmpty(); });
}

void MailRecipientLists::append(RecipientKind kind, const QStringList &addresses)
{
    m_lists[kind] << addresses;
}

void MailRecipientLists::addGroup(const RecipientGroup &group)
{
    for (const RecipientKind kind : AllRecipientKinds) {
        for (const QString &address : group[kind])
            appendMissing(m_lists[kind], address);
    }
}

void MailRecipientLists::move(RecipientKind from, QList<int> rows, RecipientKind to)
{
    if (from == to)
        return;
    QStringList &source = m_lists[from];
    // Working from the highest row down keeps the lower rows' indices valid after each removeAt.
    for (const int row : rowsFromLast(std::move(rows), int(source.size()))) {
        // appendMissing skips an address the target holds already, but the row leaves the source
        // either way.
        appendMissing(m_lists[to], source.at(row));
        source.removeAt(row);
    }
}

void MailRecipientLists::remove(RecipientKind kind, QList<int> rows)
{
    QStringList &list = m_lists[kind];
    for (const int row : rowsFromLast(std::move(rows), int(list.size())))
        list.removeAt(row);
}

int MailRecipientLists::shift(RecipientKind kind, int row, int direction)
{
    QStringList &list = m_lists[kind];
    const int other = row + direction;
    // Both the row and its neighbour must exist, so shifting the first row up or the last row down
    // returns -1 and changes nothing.
    if (row < 0 || row >= list.size() || other < 0 || other >= list.size())
        return -1;
    list.swapItemsAt(row, other);
    return other;
}

QString ListCounterText(int currentRow, int count)
{
    // With currentRow 2 and count 5 this gives "Anzahl: 3 von 5"; no current row (-1) gives 0, and
    // an empty list gives -1.
    return MailTexts::counter(count == 0 ? -1 : currentRow + 1, count);
}

QString GridCounterText(int currentRow, int count)
{
    // Any row below -1 is clamped to -1, so the shown position is never below 0.
    return MailTexts::counter(std::max(currentRow, -1) + 1, count);
}

QString RecipientField(const QStringList &items)
{
    QStringList filled = items;
    // Empty items are dropped, so the joined field shows no ", ," gap.
    filled.removeAll(QString());
    return JoinAddresses(filled);
}
