#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A favourite as the file stores it: the note's title when it was made a favourite, 0x02, and
// the note's ID in decimal.
struct FavouriteEntry
{
    QString title;
    qint32 noteId = 0;

    // nullopt when the line has no decimal ID after the 0x02.
    static std::optional<FavouriteEntry> fromLine(QStringView line);
    QString toLine() const;
};
