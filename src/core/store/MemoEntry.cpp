/*
 * Converts a memo entry to and from its stored line of five caret-joined integers: ID, left, top,
 * width, height.
 */
#include "MemoEntry.h"

#include "StrictInteger.h"

#include <QList>

std::optional<MemoEntry> MemoEntry::fromLine(QStringView line)
{
    const auto parts = line.split(u'^');
    // One trailing caret is accepted: "1^2^3^4^5^" splits into six parts, the last of them empty.
    if (parts.size() != 5 && !(parts.size() == 6 && parts.last().isEmpty()))
        return std::nullopt;
    qint32 numbers[5];
    for (int i = 0; i < 5; ++i) {
        const std::optional<qint32> number = ParseStrictInteger(parts[i]);
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    return MemoEntry{numbers[0], QRect(numbers[1], numbers[2], numbers[3], numbers[4])};
}

QString MemoEntry::toLine() const
{
    return QStringLiteral("%1^%2^%3^%4^%5")
        .arg(noteId)
        .arg(geometry.left())
        .arg(geometry.top())
        .arg(geometry.width())
        .arg(geometry.height());
}
