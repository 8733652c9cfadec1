/*
 * Keeps one row per note field and changes those rows in place. A scheme is applied by clearing
 * every export mark first, then applying its entries one by one.
 */
#include "ExportAssignment.h"

#include "store/NotesFileFormat.h"

QStringList ExportAssignment::fieldNames()
{
    return QString(NotesFileFormat::FieldNamesText).split(u';');
}

void ExportAssignment::setKind(Kind kind)
{
    m_rows.clear();
    for (const QString &field : fieldNames()) {
        if (kind == Kind::Database)
            m_rows.push_back({field, true, field});
        else
            m_rows.push_back({field, false, QString()});
    }
}

void ExportAssignment::toggleExport(int row)
{
    // at() throws std::out_of_range for a row outside the list.
    ExportRow &entry = m_rows.at(std::size_t(row));
    entry.exported = !entry.exported;
    entry.columnName = entry.exported ? entry.field : QString();
}

void ExportAssignment::rename(int row, const QString &columnName)
{
    ExportRow &entry = m_rows.at(std::size_t(row));
    entry.columnName = columnName;
    if (!columnName.isEmpty())
        entry.exported = true;
}

void ExportAssignment::moveRow(int from, int to)
{
    if (from == to || from < 0 || to < 0 || from >= count() || to >= count())
        return;
    ExportRow moved = m_rows[std::size_t(from)];
    m_rows.erase(m_rows.begin() + from);
    // `to` indexes the list after the removal, so the row lands at `to`: moving 0 to 2 in A B C D
    // gives B C A D.
    m_rows.insert(m_rows.begin() + to, std::move(moved));
}

bool ExportAssignment::hasColumnName() const
{
    // A name left on a row that is not exported also counts here.
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [](const ExportRow &row) { return !row.columnName.isEmpty(); });
}

std::vector<ExportRow> ExportAssignment::exportedRows() const
{
    std::vector<ExportRow> exported;
    std::copy_if(m_rows.begin(), m_rows.end(), std::back_inserter(exported),
                 [](const ExportRow &row) { return row.exported; });
    return exported;
}

void ExportAssignment::clearExportMarks()
{
    for (ExportRow &row : m_rows)
        row.exported = false;
}

void ExportAssignment::applySchemeEntry(const QString &field, const QString &columnName)
{
    for (ExportRow &row : m_rows) {
        // Every row of that field is set, not just the first.
        if (row.field != field)
            continue;
        row.columnName = columnName;
        row.exported = !columnName.isEmpty();
    }
}
