#pragma once

#include "app/Result.h"

#include <QString>
#include <QStringList>

class SettingsFile;

// The earlier search and replacement texts of the search dialog, newest first, kept in the
// settings file under "Entry0", "Entry1", ... of their section.
class NoteSearchHistory
{
public:
    static inline const QString FindSection = QStringLiteral("Find");
    static inline const QString ReplaceSection = QStringLiteral("Replace");

    // Entries in index order up to the first empty or missing one; at most 19.
    static QStringList read(const SettingsFile &settings, const QString &section);
    // Writes the entries from index 0 upward, at most 21, in one write of the settings file.
    static Status write(SettingsFile &settings, const QString &section, const QStringList &entries);
    // Puts the text at the top, moving it there when the list has it already. An empty text is not
    // kept: reading stops at the first empty entry, so it would hide every older one.
    static void promote(QStringList &entries, const QString &text);
};
