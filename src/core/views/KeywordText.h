#pragma once

#include <QString>

// The keyword text of a note as the keyword dialog stores and the label above the editor shows it.
class KeywordText
{
public:
    // One line: every line feed becomes a blank, and leading and trailing characters up to code 32
    // (blanks and control characters) are dropped. Blanks inside stay as typed.
    static QString clean(const QString &typed);
    // The label's text right after the keywords were edited.
    static QString labelAfterEdit(const QString &keywords) { return QStringLiteral("  ") + keywords; }
};
