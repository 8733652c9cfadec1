/*
 * Splits a stored building-block line at its first field separator into name and text, and joins
 * them back.
 */
#include "TextBlockEntry.h"

#include "NotesFileFormat.h"

using NotesFileFormat::FieldSeparator;

TextBlockEntry TextBlockEntry::fromLine(QStringView line)
{
    const qsizetype separator = line.indexOf(FieldSeparator);
    if (separator < 0)
        return {line.toString(), {}};
    return {line.left(separator).toString(), line.sliced(separator + 1).toString()};
}

QString TextBlockEntry::toLine() const
{
    return name + FieldSeparator + text;
}
