#pragma once

#include "CategoryList.h"
#include "NoteCollection.h"
#include "SortedTextList.h"
#include "ViewList.h"
#include "app/VersionHeader.h"

#include <QStringList>

#include <functional>
#include <optional>

// Everything of the one open notes file that lives in memory: the notes, the view the note list
// shows, the side lists, the header record and the flags that saving and loading need.
// Closing the file (clear) releases all of it; the sort settings stay, they belong to the user.
class NoteStore
{
public:
    // `collationLocale` decides the view's order; by default the user's locale.
    explicit NoteStore(const QLocale &collationLocale = QLocale());

    NoteCollection &notes() { return m_notes; }
    const NoteCollection &notes() const { return m_notes; }
    ViewList &view() { return m_view; }
    const ViewList &view() const { return m_view; }

    // Side lists of the file.
    CategoryList &categories() { return m_categories; }
    const CategoryList &categories() const { return m_categories; }
    QStringList &expandedCategories() { return m_expandedCategories; }
    const QStringList &expandedCategories() const { return m_expandedCategories; }
    SortedTextList &favourites() { return m_favourites; } // FavouriteEntry lines
    const SortedTextList &favourites() const { return m_favourites; }
    QStringList &filters() { return m_filters; } // filter lines, fields joined by "|"
    const QStringList &filters() const { return m_filters; }
    QStringList &memos() { return m_memos; } // MemoEntry lines
    const QStringList &memos() const { return m_memos; }
    SortedTextList &textBlocks() { return m_textBlocks; } // TextBlockEntry lines
    const SortedTextList &textBlocks() const { return m_textBlocks; }
    QStringList &storageList() { return m_storageList; } // directory paths
    const QStringList &storageList() const { return m_storageList; }

    // The header record as read; only its password is used after loading.
    VersionHeader &header() { return m_header; }
    const VersionHeader &header() const { return m_header; }

    // The stored form of the password (Windows-1252 characters of the stored bytes); empty = none.
    const QString &storedPassword() const { return m_storedPassword; }
    void setStoredPassword(const QString &storedPassword) { m_storedPassword = storedPassword; }
    bool hasPassword() const { return !m_storedPassword.isEmpty(); }

    // Set when the file was opened wholly scrambled; saving keeps it so while a password exists.
    bool isWholeFile() const { return m_wholeFile; }
    void setWholeFile(bool wholeFile) { m_wholeFile = wholeFile; }

    // Set when an older file version was loaded, so that a copy of it is kept.
    bool hasOldVersionCopy() const { return m_oldVersionCopy; }
    void setOldVersionCopy(bool oldVersionCopy) { m_oldVersionCopy = oldVersionCopy; }

    bool isModified() const { return m_modified; }
    // Every edit of the file's contents ends here: the modified flag is raised and the listener the
    // store's owner installed is told (the session, which announces the flag to the window).
    void reportChange();
    void setChangeListener(std::function<void()> listener) { m_changeListener = std::move(listener); }

    // How many lines of the file the loader could not place where they belong. While it is not 0 the
    // file was not fully understood, and writing it over would drop those lines: saving asks first.
    int unreadLineCount() const { return m_unreadLineCount; }
    void setUnreadLineCount(int count) { m_unreadLineCount = count; }

    // The collection index of the note shown in the editor.
    int currentIndex() const { return m_currentIndex; }
    // The ID of the note at the view's current position; -1 when the view has none there.
    int currentNoteId() const;
    void setCurrentIndex(int index) { m_currentIndex = index; }

    // The highest ID read or given since the file was opened; IDs are never given twice.
    int highestId() const { return m_highestId; }
    void noteIdInUse(int id) { m_highestId = std::max(m_highestId, id); }
    int nextId() { return ++m_highestId; }

    // The field the note list is sorted by ("Stichwort", "Erfasst", "Geändert") and its direction.
    const QString &sortField() const { return m_sortField; }
    void setSortField(const QString &field);
    bool textSortDown() const { return m_textSortDown; }
    void setTextSortDown(bool down) { m_textSortDown = down; }

    // An empty note created and changed now; it has no ID yet.
    static TNotiz newNote();
    // Every new note enters the file here: it gets the next ID, is appended to the collection and
    // added to the view under its key; returns its collection index. The modified flag is the
    // caller's matter (the example note of a new file leaves it clear).
    int addNewNote(TNotiz note);
    // A new empty note (newNote) added as above.
    int createNote() { return addNewNote(newNote()); }

    // The number of live notes, counted once and remembered until forgetLiveNoteCount: the status
    // bar shows it after every key in the list, and counting 100,000 notes each time is too slow.
    // Notes appended to the collection since the count (new notes, duplicates, captured texts) are
    // counted on top of it. Filling a view and closing forget it; code that changes `Deleted`
    // without refilling the view calls forgetLiveNoteCount itself.
    int LiveNoteCount() const;
    void forgetLiveNoteCount() { m_liveNoteCount.reset(); }
    // The key of a note under the current sort field.
    QString SortKey(const TNotiz &note) const { return ::SortKey(note, m_sortFieldId); }

    // Adds one note to the view under its key (a new one, or one whose key changed); returns its
    // view position.
    int addToView(int index);
    // Fills the view with exactly these notes (collection indices in collection order).
    void showInView(const std::vector<int> &indices);
    // The incremental search: the first view position whose note's title begins with `lowered`
    // (the typed text in lower case), the title's letters lowered one by one; -1 when none does.
    // Looks at the titles as they were when their notes joined the view: a note whose title
    // changes is put into the view again anyway, for its place in the order.
    int findTitleBeginning(QStringView lowered) const;

    // The note list's rows and the view positions they show, in the direction of TextSortDown.
    int RowToPosition(int row) const { return ViewList::positionForRow(row, m_view.count(), m_textSortDown); }
    int RowToIndex(int row) const { return m_view.index(RowToPosition(row)); }

    // Closes the file: releases every note and side list, forgets the password and the flags.
    void clear();

private:
    // Only the session sets the flag outright: a load, a save or closing decides it as a whole.
    friend class Session;
    void setModified(bool modified) { m_modified = modified; }

    ViewEntry viewEntry(int index) const;

    NoteCollection m_notes;
    ViewList m_view;
    CategoryList m_categories;
    QStringList m_expandedCategories;
    SortedTextList m_favourites;
    QStringList m_filters;
    QStringList m_memos;
    SortedTextList m_textBlocks;
    QStringList m_storageList;
    VersionHeader m_header;
    QString m_storedPassword;
    bool m_wholeFile = false;
    bool m_oldVersionCopy = false;
    bool m_modified = false;
    std::function<void()> m_changeListener;
    int m_unreadLineCount = 0;
    int m_currentIndex = 0;
    int m_highestId = 0;
    QString m_sortField = QStringLiteral("Stichwort");
    NoteField m_sortFieldId = NoteField::Stichwort;
    bool m_textSortDown = true;
    mutable std::optional<int> m_liveNoteCount;
    mutable int m_countedNotes = 0; // the collection's size when m_liveNoteCount was last brought up to date
};
