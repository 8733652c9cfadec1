#include "TextBlockEntry.h"

namespace {
constexpr QChar Separator(0x01);
}

TextBlockEntry TextBlockEntry::fromLine(QStringView line)
{
    const qsizetype separator = line.indexOf(Separator);
    if (separator < 0)
        return {line.toString(), {}};
    return {line.left(separator).toString(), line.sliced(separator + 1).toString()};
}

QString TextBlockEntry::toLine() const
{
    return name + Separator + text;
}
