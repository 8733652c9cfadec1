/*
 * Checks note creation and clearing in NoteStore with the clock pinned. IDs continue from the
 * highest one in use, and deleted notes keep their IDs reserved. clear empties the file's data but
 * keeps the sort settings.
 */
#include "store/NoteStore.h"
#include "PinnedClock.h"

#include <gtest/gtest.h>

namespace {

class NoteStoreTest : public ::testing::Test
{
protected:
    // createNote stamps new notes with this pinned time, written as 14 digits from year to second.
    PinnedClock clock{QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))};
    NoteStore store{QLocale(QLocale::German, QLocale::Germany)};
};

TEST_F(NoteStoreTest, NewNoteGetsTheNextIdAndTheCurrentStampAndJoinsTheView)
{
    TNotiz read;
    read.ID = 41;
    // Registers 41 as used, so the next note gets 42 at index 1 and is first in the view.
    store.noteIdInUse(read.ID);
    store.notes().append(read);

    const int index = store.createNote();
    const TNotiz &note = store.notes()[index];
    EXPECT_EQ(index, 1);
    EXPECT_EQ(note.ID, 42);
    EXPECT_EQ(note.CreateTime, "20240305140709");
    EXPECT_EQ(note.LastTime, note.CreateTime);
    EXPECT_EQ(note.Deleted, 0);
    EXPECT_FALSE(note.Marked);
    EXPECT_EQ(store.view().positionOfIndex(index), 0);
    EXPECT_FALSE(store.isModified());
}

TEST_F(NoteStoreTest, IdsAreNeverGivenTwiceEvenAfterTheHighestNoteIsDeleted)
{
    const int first = store.createNote();
    const int second = store.createNote();
    store.notes()[second].Deleted = -2;
    store.notes()[first].Deleted = 1;
    // Both earlier IDs stay reserved whatever their Deleted value, so the new note gets 3. Only
    // the new note counts as live.
    EXPECT_EQ(store.notes()[store.createNote()].ID, 3);
    EXPECT_EQ(store.LiveNoteCount(), 1);
}

TEST_F(NoteStoreTest, ClosingReleasesTheFileButKeepsTheSortSettings)
{
    store.setSortField("Geändert");
    store.setTextSortDown(false);
    store.createNote();
    store.categories().add({"Arbeit", 0, {}});
    store.setStoredPassword("x");
    store.reportChange();

    store.clear();
    EXPECT_TRUE(store.notes().isEmpty());
    EXPECT_TRUE(store.view().isEmpty());
    EXPECT_TRUE(store.categories().isEmpty());
    EXPECT_FALSE(store.hasPassword());
    EXPECT_FALSE(store.isModified());
    EXPECT_EQ(store.highestId(), 0);
    EXPECT_EQ(store.sortField(), "Geändert");
    EXPECT_FALSE(store.textSortDown());
    // After clear, IDs start again at 1.
    EXPECT_EQ(store.notes()[store.createNote()].ID, 1);
}

} // namespace
