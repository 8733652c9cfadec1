#pragma once

#include <QString>
#include <QStringList>

// The notes files of the tab strip over the window, as the settings keep them: the paths joined
// with "#". Entries are addressed by their place, as the tabs show them.
class NotesFileTabs
{
public:
    static NotesFileTabs fromText(const QString &text);
    QString toText() const;

    const QStringList &paths() const { return m_paths; }
    bool isEmpty() const { return m_paths.isEmpty(); }

    void append(const QString &path);
    void remove(int place);
    // Swaps the entry with its neighbour; false at the first (last) place, where nothing moves.
    bool moveLeft(int place);
    bool moveRight(int place);

private:
    QStringList m_paths;
};
