#pragma once

#include "Result.h"

#include <QString>
#include <QStringList>

class AppSettings;

// The "reopen" menu's files: at most nine, the most recent first, each file once.
class ReopenList
{
public:
    static constexpr int MaxEntries = 9;

    // Puts the path at the top, dropping an entry that names the same file in other letter case
    // and, when the list is full, the oldest one.
    void add(const QString &path);

    const QStringList &paths() const { return m_paths; }
    // "&1 path", "&2 path", …: the digit is the menu shortcut.
    QStringList captions() const;
    static QString pathOfCaption(const QString &caption);

    // Adds the stored entries from the oldest to the newest, so the stored order survives.
    void load(const AppSettings &settings);
    Status save(AppSettings &settings) const;

private:
    QStringList m_paths;
};
