/*
 * Reads and writes one favourite line. The title runs up to the first separator, and the ID is the
 * decimal text after it, up to any further separator.
 */
#include "FavouriteEntry.h"

#include "NotesFileFormat.h"
#include "StrictInteger.h"

using NotesFileFormat::ListSeparator;

std::optional<FavouriteEntry> FavouriteEntry::fromLine(QStringView line)
{
    const qsizetype separator = line.indexOf(ListSeparator);
    if (separator < 0)
        return std::nullopt;
    QStringView id = line.sliced(separator + 1);
    // When there is no further separator, indexOf gives -1 and the whole rest of the line stays as
    // the ID. A line such as title, separator, 42, separator, more gives ID 42.
    id = id.left(id.indexOf(ListSeparator));
    const std::optional<qint32> noteId = ParseStrictInteger(id);
    if (!noteId)
        return std::nullopt;
    return FavouriteEntry{line.left(separator).toString(), *noteId};
}

QString FavouriteEntry::toLine() const
{
    return title + ListSeparator + QString::number(noteId);
}
