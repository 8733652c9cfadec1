/*
 * Tests the short-note helpers with the clock pinned by PinnedClock: the German title built from a
 * time, the creation of notes under the "Kurznotiz" category, and reading colour integers in
 * blue-green-red byte order.
 */
#include "editing/MemoShortNote.h"
#include "PinnedClock.h"
#include "QStringPrinter.h"
#include "editing/MemoTexts.h"
#include "store/NoteStore.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoShortNote, TitleIsGermanWeekdayDateAndTime)
{
    // The seconds (59) are dropped, not rounded up to 14:06.
    EXPECT_EQ(MemoShortNote::title(QDateTime(QDate(2024, 3, 7), QTime(14, 5, 59))),
              QStringLiteral("Do 07.03.2024 14:05"));
    EXPECT_EQ(MemoShortNote::title(QDateTime(QDate(2024, 3, 10), QTime(9, 0))),
              QStringLiteral("So 10.03.2024 09:00"));
}

// Two short notes: two notes in "Kurznotiz", whose category is created once, with its icon.
TEST(MemoShortNote, FilesNotesUnderOneCategory)
{
    PinnedClock clock{QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9))};
    NoteStore store;
    // With ID 41 marked as used, the two notes get 42 and 43.
    store.noteIdInUse(41);
    const MemoShortNote::Created first = MemoShortNote::create(store);
    const MemoShortNote::Created second = MemoShortNote::create(store);

    EXPECT_TRUE(first.categoryAdded);
    EXPECT_FALSE(second.categoryAdded);
    ASSERT_EQ(store.categories().count(), 1);
    EXPECT_EQ(store.categories().at(0).path, QStringLiteral("Kurznotiz"));
    EXPECT_EQ(store.categories().at(0).icon, 39);
    for (const MemoShortNote::Created &created : {first, second}) {
        const TNotiz &note = store.notes()[created.index];
        EXPECT_EQ(note.Stichwort, QStringLiteral("Do 07.03.2024 14:05"));
        EXPECT_EQ(note.Kategorie, QStringLiteral("Kurznotiz"));
        // Unlike the title, the stored creation time keeps the seconds.
        EXPECT_EQ(note.CreateTime, QStringLiteral("20240307140509"));
        EXPECT_EQ(note.LastTime, note.CreateTime);
        // A position of zero or more means each new note is in the store's current view.
        EXPECT_GE(store.view().positionOfIndex(created.index), 0);
    }
    EXPECT_EQ(store.notes()[second.index].ID, 43);
    EXPECT_TRUE(store.isModified());
}

// The integer is 0x00BBGGRR: 8454143 is the pale yellow (255, 255, 128), not a pale blue.
TEST(MemoLook, ColoursAreReadBlueGreenRed)
{
    EXPECT_EQ(ColourFromBgr(MemoBackgroundBgr), QColor(255, 255, 128));
    // The low byte is red, so 0x0000FF comes out as pure red.
    EXPECT_EQ(ColourFromBgr(0x0000FF), QColor(255, 0, 0));
}

} // namespace
