/*
 * Keeps the tab strip's notes-file paths as a string list that is split from, and joined back
 * into, one '#'-separated settings text. Edits address entries by place and ignore places out of
 * range.
 */
#include "NotesFileTabs.h"

namespace {

constexpr QChar Separator = u'#';

} // namespace

NotesFileTabs NotesFileTabs::fromText(const QString &text)
{
    NotesFileTabs tabs;
    // An empty entry would be a tab without a file.
    tabs.m_paths = text.split(Separator, Qt::SkipEmptyParts);
    return tabs;
}

QString NotesFileTabs::toText() const
{
    return m_paths.join(Separator);
}

void NotesFileTabs::append(const QString &path)
{
    m_paths.append(path);
}

void NotesFileTabs::remove(int place)
{
    if (place >= 0 && place < m_paths.size())
        m_paths.removeAt(place);
}

bool NotesFileTabs::moveLeft(int place)
{
    if (place < 1 || place >= m_paths.size())
        return false;
    // For example, moveLeft(2) on [a, b, c] gives [a, c, b].
    m_paths.swapItemsAt(place, place - 1);
    return true;
}

bool NotesFileTabs::moveRight(int place)
{
    if (place < 0 || place + 1 >= m_paths.size())
        return false;
    m_paths.swapItemsAt(place, place + 1);
    return true;
}
