#pragma once

#include <QRect>
#include <QString>
#include <QStringView>

#include <optional>

// An open desktop memo as the file stores it: the note's ID and the window's left, top, width and
// height, five decimal integers joined by "^".
struct MemoEntry
{
    qint32 noteId = 0;
    QRect geometry;

    // nullopt unless the line holds five decimal integers.
    static std::optional<MemoEntry> fromLine(QStringView line);
    QString toLine() const;
};
