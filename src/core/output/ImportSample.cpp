/*
 * Reads the first record as the column items and up to Rows - 1 following records for display; the
 * first entry of rows repeats the items, and an empty text gives an empty sample.
 */
#include "ImportSample.h"

#include "DelimitedReader.h"
#include "ImportAssignment.h"

ImportSample ImportSample::read(const QString &text, Delimiter delimiter)
{
    ImportSample sample;
    DelimitedReader reader(text, delimiter);
    QStringList fields;
    if (!reader.next(fields))
        return sample;
    for (int column = 0; column < fields.size(); ++column) {
        sample.columnItems << ImportAssignment::columnItem(fields[column], column + 1);
        // One empty field in the heading record is enough to set the flag.
        sample.firstRecordHasEmptyField = sample.firstRecordHasEmptyField || fields[column].isEmpty();
    }
    sample.rows.push_back(sample.columnItems);
    while (int(sample.rows.size()) < Rows && reader.next(fields))
        sample.rows.push_back(fields);
    return sample;
}
