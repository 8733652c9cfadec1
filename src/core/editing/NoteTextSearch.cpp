/*
 * Computes where a forward search starts from the selection, then finds from there, leaving case
 * folding to NoteSearch.
 */
#include "NoteTextSearch.h"

#include "views/NoteSearch.h"

#include <algorithm>

int NoteTextSearch::startAfter(int selectionStart, int selectionLength, Dialog dialog)
{
    const int start = selectionStart + selectionLength;
    // Example: a selection at 5 of length 3 starts the search at 8; no selection with the caret at
    // 0 starts at 0, or at 1 for Replace.
    return dialog == Dialog::Replace ? std::max(start, 1) : start;
}

std::optional<int> NoteTextSearch::find(const QString &text, const QString &needle, int start, bool matchCase)
{
    if (needle.isEmpty() || start < 0 || start >= text.size())
        return std::nullopt;
    const QStringView rest = QStringView(text).sliced(start);
    const qsizetype at = matchCase ? rest.indexOf(needle) : NoteSearch::FindFolded(rest, needle);
    if (at < 0)
        return std::nullopt;
    return start + int(at);
}
