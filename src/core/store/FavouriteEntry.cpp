#include "FavouriteEntry.h"

#include "StrictInteger.h"

namespace {
constexpr QChar Separator(0x02);
}

std::optional<FavouriteEntry> FavouriteEntry::fromLine(QStringView line)
{
    const qsizetype separator = line.indexOf(Separator);
    if (separator < 0)
        return std::nullopt;
    QStringView id = line.sliced(separator + 1);
    id = id.left(id.indexOf(Separator));
    const std::optional<qint32> noteId = ParseStrictInteger(id);
    if (!noteId)
        return std::nullopt;
    return FavouriteEntry{line.left(separator).toString(), *noteId};
}

QString FavouriteEntry::toLine() const
{
    return title + Separator + QString::number(noteId);
}
