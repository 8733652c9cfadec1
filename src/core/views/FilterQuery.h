#pragma once

#include "FilterLine.h"
#include "app/Result.h"

#include <array>

// What the query dialog's rows hold.
struct FilterQueryRows
{
    QString description;
    std::array<FilterCondition, 3> rows;
    bool and1 = false; // "und" between rows 1 and 2, otherwise "oder"
    bool and2 = false; // "und" between rows 2 and 3
};

// Builds a filter line from the query dialog's rows.
class FilterQuery
{
public:
    static inline const QString NeedsDescription = QStringLiteral("Abfrage muß eine Beschreibung haben!");
    // Typed as a value it stands for the empty text, which an empty field cannot show.
    static inline const QString EmptyValueMark = QStringLiteral("''");

    // A row without a field is left out. The first row taken gets no joiner, so a query that
    // starts in the second row still gives conditions in their proper places. Fails with
    // NeedsDescription when the description is empty.
    static Result<QString> compose(const FilterQueryRows &rows);
};
