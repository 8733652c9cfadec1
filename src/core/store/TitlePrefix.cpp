#include "TitlePrefix.h"

namespace TitlePrefix {

namespace {
constexpr qsizetype HeadLength = 4;
}

quint64 head(QStringView text)
{
    quint64 packed = 0;
    for (qsizetype i = 0; i < HeadLength && i < text.size(); ++i)
        packed |= quint64(text[i].toLower().unicode()) << (48 - 16 * i);
    return packed;
}

quint64 mask(qsizetype length)
{
    // mask(2) is 0xFFFFFFFF00000000; mask(0) is 0, so an empty text matches every head.
    return length >= HeadLength ? ~quint64(0) : ~(~quint64(0) >> (16 * length));
}

bool begins(QStringView title, QStringView lowered)
{
    if (title.size() < lowered.size())
        return false;
    for (qsizetype i = 0; i < lowered.size(); ++i) {
        if (title[i].toLower() != lowered[i])
            return false;
    }
    return true;
}

} // namespace TitlePrefix
