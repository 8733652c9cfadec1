/*
 * Creates notes, fills the view, searches titles incrementally, counts live notes and closes the
 * file. A new note gets an ID from nextId, is appended to the collection and then entered into the
 * view through viewEntry. viewEntry pairs the note's sort key, its collection index and its title
 * head. The live count sits in mutable members, so the const LiveNoteCount can bring it up to
 * date.
 */
#include "NoteStore.h"

#include "CurrentTimeStamp.h"
#include "TitlePrefix.h"

NoteStore::NoteStore(const QLocale &collationLocale) : m_view(collationLocale) {}

void NoteStore::setSortField(const QString &field)
{
    m_sortField = field;
    // The field's ID is kept beside its name, so SortKey receives it directly for every note.
    m_sortFieldId = NoteFieldToGet(field);
}

TNotiz NoteStore::newNote()
{
    TNotiz note;
    note.CreateTime = CurrentTimeStamp();
    note.LastTime = note.CreateTime;
    return note;
}

int NoteStore::addNewNote(TNotiz note)
{
    note.ID = nextId();
    const int index = m_notes.append(std::move(note));
    addToView(index);
    return index;
}

int NoteStore::LiveNoteCount() const
{
    const int count = m_notes.count();
    // Counts anew when nothing is cached or the collection shrank since (a clear); otherwise only
    // appended notes are added: cached 10 at 100 notes, now 103 notes with one deleted, gives 12.
    if (!m_liveNoteCount || m_countedNotes > count) {
        m_liveNoteCount = m_notes.LiveNoteCount();
    } else {
        for (int i = m_countedNotes; i < count; ++i)
            *m_liveNoteCount += m_notes[i].Deleted == 0 ? 1 : 0;
    }
    m_countedNotes = count;
    return *m_liveNoteCount;
}

int NoteStore::addToView(int index)
{
    return m_view.add(viewEntry(index));
}

void NoteStore::showInView(const std::vector<int> &indices)
{
    forgetLiveNoteCount();
    m_view.assign(indices.size(), [this, &indices](std::size_t i) { return viewEntry(indices[i]); });
}

ViewEntry NoteStore::viewEntry(int index) const
{
    const TNotiz &note = m_notes[index];
    return {SortKey(note), index, TitlePrefix::head(note.Stichwort)};
}

int NoteStore::findTitleBeginning(QStringView lowered) const
{
    // The heads in the view settle almost every entry; only titles whose first letters match are
    // looked at themselves. That keeps a keystroke over 100,000 notes well below a millisecond,
    // where reading every title (scattered over the memory in view order) took several.
    const quint64 mask = TitlePrefix::mask(lowered.size());
    // Only entries whose head matches within the mask go on to the full title test by
    // TitlePrefix::begins.
    const quint64 wanted = TitlePrefix::head(lowered) & mask;
    for (int position = 0; position < m_view.count(); ++position) {
        if ((m_view.titleHead(position) & mask) == wanted &&
            TitlePrefix::begins(m_notes[m_view.index(position)].Stichwort, lowered))
            return position;
    }
    return -1;
}

void NoteStore::reportChange()
{
    m_modified = true;
    if (m_changeListener)
        m_changeListener();
}

void NoteStore::clear()
{
    m_notes.clear();
    forgetLiveNoteCount();
    m_view.clear();
    m_view.forgetCollationKeys();
    m_categories.clear();
    m_expandedCategories.clear();
    m_favourites.clear();
    m_filters.clear();
    m_memos.clear();
    m_textBlocks.clear();
    m_storageList.clear();
    m_header = VersionHeader();
    m_storedPassword.clear();
    m_wholeFile = false;
    m_oldVersionCopy = false;
    m_modified = false;
    m_unreadLineCount = 0;
    m_currentIndex = 0;
    m_highestId = 0;
}

int NoteStore::currentNoteId() const
{
    const int position = m_view.currentPosition();
    // Out-of-range positions, -1 included, give -1 instead of indexing the view.
    if (position < 0 || position >= m_view.count())
        return -1;
    return m_notes[m_view.index(position)].ID;
}
