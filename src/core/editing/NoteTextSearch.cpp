#include "NoteTextSearch.h"

#include <algorithm>

namespace {

QString asciiLowered(QString text)
{
    for (QChar &c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return text;
}

} // namespace

int NoteTextSearch::startAfter(int selectionStart, int selectionLength, Dialog dialog)
{
    const int start = selectionStart + selectionLength;
    return dialog == Dialog::Replace ? std::max(start, 1) : start;
}

std::optional<int> NoteTextSearch::find(const QString &text, const QString &needle, int start, bool matchCase)
{
    if (needle.isEmpty() || start < 0 || start >= text.size())
        return std::nullopt;
    const qsizetype at = matchCase ? text.indexOf(needle, start)
                                   : asciiLowered(text).indexOf(asciiLowered(needle), start);
    if (at < 0)
        return std::nullopt;
    return int(at);
}
