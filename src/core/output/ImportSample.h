#pragma once

#include "DelimitedFormat.h"

#include <QString>
#include <QStringList>

#include <vector>

// What the assignment step shows of an import file: the column items of its first record and the
// fields of the records after it.
struct ImportSample
{
    static constexpr int Rows = 20; // the column items and up to 19 records

    QStringList columnItems;               // "Titel {F1}", ... in column order
    std::vector<QStringList> rows;         // the column items, then the records' fields
    bool firstRecordHasEmptyField = false; // then it is no heading, and is imported as a note

    static ImportSample read(const QString &text, Delimiter delimiter);
};
