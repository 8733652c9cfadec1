#pragma once

#include "store/FavouriteEntry.h"

#include <QString>

#include <optional>
#include <vector>

class Interaction;
class NoteStore;
class Session;

// The favourites of the open file: bookmarks that lead to a note by its ID. The caption is the
// note's title when it was added and is never updated; the same note may be added more than once.
// An entry whose note is gone stays in the file until the user removes it.
class FavouriteList
{
public:
    struct Item
    {
        QString caption;
        // The ID the entry leads to; none when its line holds no usable ID.
        std::optional<qint32> noteId;
    };

    explicit FavouriteList(Session &session);

    // Every entry in the list's order, damaged ones included.
    std::vector<Item> items() const;
    // The captions for the removal list; an entry without a live note says so.
    QStringList removalCaptions() const;

    // The collection index of the live note with this ID; -1 when there is none (deleted, in the
    // paper bin or never there).
    int noteIndex(std::optional<qint32> noteId) const;

    // Adds the note with this collection index after the private-note check; false when the check
    // failed and nothing was added.
    bool addNote(int index, Interaction &ui);
    // Removes the entries at these rows (any order); the others keep their order.
    void removeRows(std::vector<int> rows);

    // The note's text for the clipboard when a favourite is chosen while the window is hidden:
    // unscrambled, lines ended by LF. None when the note is gone or the private-note check failed.
    std::optional<QString> clipboardText(std::optional<qint32> noteId, Interaction &ui) const;

private:
    Session &m_session;
};
