#pragma once

#include "app/Result.h"

#include <QString>
#include <QStringList>

struct Directories;

// Where the local HTML help lives. The pages have moved over the years, so several directories
// are searched in order and the first that holds the page wins.
class HelpPages
{
public:
    explicit HelpPages(QStringList directories);
    // The old place under the user's home first (kept for existing installations), then the
    // installed data directory next to the program, then the source tree for a program run
    // straight from its build directory.
    static HelpPages standard(const Directories &directories);

    // The full path of the page, or the German text that says where it was looked for.
    Result<QString> locate(const QString &page) const;

    const QStringList &directories() const { return m_directories; }

private:
    QStringList m_directories;
};
