/*
 * Keeps the import's column items either in a sorted free list or in the item lists of the
 * note-field rows, and moves them between the two. Each item ends in a " {F<n>}" mark: itemColumn
 * reads the number back so the import can pick the record's field, and itemName strips it for the
 * name matching of assignAll. The free list is sorted case-insensitively once in the constructor
 * and then kept sorted by addFree's ordered insertion, so assign's index matches the position of
 * freeItems.
 */
#include "ImportAssignment.h"

#include "ExportAssignment.h"

#include <algorithm>

namespace {

const QString ItemMark = QStringLiteral(" {F");

bool itemLess(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

} // namespace

QString ImportAssignment::columnItem(const QString &text, int column)
{
    return text + ItemMark + QString::number(column) + u'}';
}

QString ImportAssignment::itemName(const QString &item)
{
    const qsizetype mark = item.lastIndexOf(ItemMark);
    // lastIndexOf takes only the final mark, so a heading that itself contains " {F" keeps that
    // part; an item without a mark is compared whole.
    return (mark < 0 ? item : item.left(mark)).toUpper();
}

int ImportAssignment::itemColumn(const QString &item)
{
    const qsizetype start = item.lastIndexOf(QStringLiteral("{F"));
    if (start < 0 || !item.endsWith(u'}'))
        return 0;
    bool ok = false;
    // The digits run from after "{F" to before the brace: for "Titel {F12}" start is 6 and size
    // 11, so mid(8, 2) gives "12".
    const int column = item.mid(start + 2, item.size() - start - 3).toInt(&ok);
    // Unparsable, zero or negative numbers give 0, which ImportedNote turns into index -1 and so
    // an empty value.
    return ok && column > 0 ? column : 0;
}

ImportAssignment::ImportAssignment(const QStringList &items) : m_free(items)
{
    std::sort(m_free.begin(), m_free.end(), itemLess);
    for (const QString &field : ExportAssignment::fieldNames())
        m_rows.push_back({field, {}});
}

QString ImportAssignment::rowText(int row) const
{
    return m_rows.at(std::size_t(row)).items.join(u'+');
}

bool ImportAssignment::hasAssignment() const
{
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [](const ImportRow &row) { return !row.items.isEmpty(); });
}

void ImportAssignment::assign(int freeItem, int row)
{
    // Out-of-range indices are ignored, so a stale selection moves nothing.
    if (freeItem < 0 || freeItem >= m_free.size() || row < 0 || row >= int(m_rows.size()))
        return;
    // takeAt removes the item from the free list, so it is never in both places.
    m_rows[std::size_t(row)].items.append(m_free.takeAt(freeItem));
}

std::optional<QString> ImportAssignment::free(int row)
{
    if (row < 0 || row >= int(m_rows.size()) || m_rows[std::size_t(row)].items.isEmpty())
        return std::nullopt;
    // Only the last assigned item comes back, the reverse of assign's appending; repeated calls
    // empty the row from its end.
    const QString item = m_rows[std::size_t(row)].items.takeLast();
    addFree(item);
    return item;
}

void ImportAssignment::freeAll()
{
    for (ImportRow &row : m_rows) {
        for (const QString &item : std::as_const(row.items))
            addFree(item);
        row.items.clear();
    }
}

void ImportAssignment::assignAll()
{
    const auto findFreeRow = [this](const QString &name, bool equal) {
        for (std::size_t row = 0; row < m_rows.size(); ++row) {
            if (!m_rows[row].items.isEmpty())
                continue;
            const QString field = m_rows[row].field.toUpper();
            if (equal ? field == name : field.contains(name))
                return int(row);
        }
        return -1;
    };
    bool assigned = true;
    while (assigned) {
        assigned = false;
        // After each assignment the scan restarts at the top, because assign removed item i and
        // shifted the ones after it; every pass that assigns shrinks the free list, so the loop
        // ends.
        for (int i = 0; i < m_free.size() && !assigned; ++i) {
            const QString name = itemName(m_free[i]);
            if (name.isEmpty())
                continue; // every field would "contain" a column without a heading
            // An exact match is sought over all free rows before any containing match, so a field
            // named exactly like the item wins over an earlier field that only contains it.
            int row = findFreeRow(name, true);
            if (row < 0)
                row = findFreeRow(name, false);
            if (row >= 0) {
                assign(i, row);
                assigned = true;
            }
        }
    }
}

bool ImportAssignment::assignColumn(const QString &field, int column)
{
    const int row = rowOfField(field);
    const auto item = std::find_if(m_free.begin(), m_free.end(),
                                   [column](const QString &free) { return itemColumn(free) == column; });
    if (row < 0 || item == m_free.end())
        return false;
    assign(int(item - m_free.begin()), row);
    return true;
}

int ImportAssignment::rowForKey(QChar typed, int current) const
{
    const int count = int(m_rows.size());
    const QChar wanted = typed.toUpper();
    for (int step = 1; step <= count; ++step) {
        // Starting at current + 1 and stepping count times visits every row once, current last:
        // with 3 rows and current 2 the order is 0, 1, 2. With no rows the loop does not run.
        const int row = (current + step) % count;
        const QString &field = m_rows[std::size_t(row)].field;
        if (!field.isEmpty() && field[0].toUpper() == wanted)
            return row;
    }
    return current;
}

void ImportAssignment::addFree(const QString &item)
{
    // upper_bound places the item after any equal ones, under the same order the constructor
    // sorted by.
    m_free.insert(std::upper_bound(m_free.begin(), m_free.end(), item, itemLess), item);
}

int ImportAssignment::rowOfField(const QString &field) const
{
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].field.compare(field, Qt::CaseInsensitive) == 0)
            return int(row);
    return -1;
}
