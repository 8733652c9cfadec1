#pragma once

#include <QString>

#include <array>

// One condition of a filter: field name, operator and value as typed.
struct FilterCondition
{
    QString field;
    QString op;
    QString value;
};

// A filter as stored in the filter list: "name|field|op|value|" followed, for a second and third
// condition, by "joiner|field|op|value|" each, the joiner "AND" or "OR".
struct FilterLine
{
    static inline const QString And = QStringLiteral("AND");
    static inline const QString Or = QStringLiteral("OR");

    QString name;
    std::array<FilterCondition, 3> conditions;
    QString join1; // how condition 2 joins; empty when there is none
    QString join2; // how condition 3 joins; empty when there is none

    // Fields the line lacks are read as empty.
    static FilterLine parse(const QString &line);
};
