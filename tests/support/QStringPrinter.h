/*
 * Gives googletest printers so failing expectations show QString and NoteText values as quoted
 * text.
 */
#pragma once

#include "store/NoteText.h"

#include <QString>

#include <ostream>

// Readable texts in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const NoteText &text, std::ostream *os)
{
    PrintTo(text.toString(), os);
}
