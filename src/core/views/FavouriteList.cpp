/*
 * Reads and edits the open file's favourites through the session's store. Each stored line becomes
 * a caption and an optional note ID, and an ID is turned into a collection index by a linear
 * search over the live notes. Adding and removing change the store's favourite list and then call
 * reportChange. A private note must pass the session's password check before it is added or its
 * text is copied.
 */
#include "FavouriteList.h"

#include "FavouriteTexts.h"
#include "app/Session.h"
#include "editing/NoteText.h"
#include "store/NotesFileFormat.h"
#include "store/PasswordProtection.h"

#include <algorithm>

namespace {

// A line FavouriteEntry cannot read still gets a caption: the text before the first list
// separator, or the whole line when there is none, since indexOf gives -1 and left(-1) returns
// everything.
FavouriteList::Item itemOfLine(const QString &line)
{
    if (const std::optional<FavouriteEntry> entry = FavouriteEntry::fromLine(line))
        return {entry->title, entry->noteId};
    return {line.left(line.indexOf(NotesFileFormat::ListSeparator)), std::nullopt};
}

} // namespace

FavouriteList::FavouriteList(Session &session) : m_session(session)
{
}

std::vector<FavouriteList::Item> FavouriteList::items() const
{
    std::vector<Item> result;
    for (const QString &line : m_session.store().favourites().texts())
        result.push_back(itemOfLine(line));
    return result;
}

QStringList FavouriteList::removalCaptions() const
{
    QStringList captions;
    for (const Item &item : items())
        captions << (noteIndex(item.noteId) < 0 ? item.caption + FavouriteTexts::MissingNoteMark : item.caption);
    return captions;
}

int FavouriteList::noteIndex(std::optional<qint32> noteId) const
{
    if (!noteId)
        return -1;
    const NoteCollection &notes = m_session.store().notes();
    // The first live note with the ID wins; a deleted note with the same ID is passed over.
    for (int i = 0; i < notes.count(); ++i) {
        if (notes[i].ID == *noteId && notes[i].Deleted == 0)
            return i;
    }
    return -1;
}

bool FavouriteList::addNote(int index, Interaction &ui)
{
    NoteStore &store = m_session.store();
    const TNotiz &note = store.notes()[index];
    if (IsPrivate(note) && !CheckPassword(m_session, ui))
        return false;
    // A separator in the title would make the ID after it unreadable.
    const FavouriteEntry entry{NotesFileFormat::separatorsAsBlanks(note.Stichwort), note.ID};
    store.favourites().add(entry.toLine());
    store.reportChange();
    return true;
}

void FavouriteList::removeRows(std::vector<int> rows)
{
    if (rows.empty())
        return;
    // Removing from the highest row down keeps the lower row numbers valid, and duplicates are
    // dropped so no row is removed twice: rows {1, 3, 1} become {3, 1}, removing row 3 first and
    // then row 1.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    SortedTextList &favourites = m_session.store().favourites();
    for (const int row : rows)
        favourites.removeAt(row);
    m_session.store().reportChange();
}

std::optional<QString> FavouriteList::clipboardText(std::optional<qint32> noteId, Interaction &ui) const
{
    const int index = noteIndex(noteId);
    if (index < 0)
        return std::nullopt;
    const TNotiz &note = m_session.store().notes()[index];
    if (IsPrivate(note) && !CheckPassword(m_session, ui))
        return std::nullopt;
    // The store's password unscrambles the text; a note that is not scrambled comes back as it is
    // held.
    return EditorNoteText(note.Notiz.toString(), m_session.store().storedPassword());
}
