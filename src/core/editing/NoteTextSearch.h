#pragma once

#include <QString>

#include <optional>

// The search of the editor's find and replace dialogs: forward only, from the end of the
// selection, optionally ignoring case. Ignoring case folds only the letters A–Z, so "ÄRGER" does
// not find "ärger" while "ARGER" finds "arger".
class NoteTextSearch
{
public:
    enum class Dialog { Find, Replace };

    // Where a search begins: after the selection (at the caret when nothing is selected). The
    // replace dialog never begins before the second character, so an occurrence at the very start
    // is found only by the find dialog.
    static int startAfter(int selectionStart, int selectionLength, Dialog dialog);

    // The position of the first occurrence of `needle` at or after `start`; nothing when there is
    // none. An empty needle finds nothing, so repeated searches always come to an end.
    static std::optional<int> find(const QString &text, const QString &needle, int start, bool matchCase);
};
