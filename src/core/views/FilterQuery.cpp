/*
 * Turns the query dialog's rows into one filter-line string, or fails when the description is
 * missing.
 */
#include "FilterQuery.h"

Result<QString> FilterQuery::compose(const FilterQueryRows &rows)
{
    if (rows.description.isEmpty())
        return Result<QString>::failure(NeedsDescription);

    const QChar bar = QLatin1Char('|');
    QString conditions;
    bool first = true;
    for (std::size_t k = 0; k < rows.rows.size(); ++k) {
        const FilterCondition &row = rows.rows[k];
        if (row.field.isEmpty())
            continue;
        if (!first) {
            // The joiner is chosen by the row's own place: row 2 uses and1, and row 3 uses and2.
            const bool joinAnd = k == 1 ? rows.and1 : rows.and2;
            conditions += (joinAnd ? FilterLine::And : FilterLine::Or) + bar;
        }
        // "''" is written as an empty value.
        const QString value = row.value == EmptyValueMark ? QString() : row.value;
        conditions += row.field + bar + row.op + bar + value + bar;
        first = false;
    }
    // For example, description "X" with the single row Notiz enthält abc gives
    // "X|Notiz|enthält|abc|".
    return rows.description + bar + conditions;
}
