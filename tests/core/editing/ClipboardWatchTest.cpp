/*
 * Tests ClipboardWatch, which is polled with the current clipboard text and, once started, turns
 * each text it has not seen yet into a note in the given NoteStore. Each poll returns a Capture
 * only when something was stored, telling which note was written and whether the note or its
 * category was newly made. Calling start marks the clipboard content at that moment as already
 * seen. It can also set a category that outlives later starts. In one-note mode every capture
 * after a start overwrites a single note.
 */
#include "editing/ClipboardWatch.h"
#include "store/NoteStore.h"

#include <gtest/gtest.h>

namespace {

class ClipboardWatchTest : public ::testing::Test
{
protected:
    // Routes every poll to the fixture's store, so notes and categories pile up across calls
    // within a test.
    std::optional<ClipboardWatch::Capture> copy(const QString &text) { return watch.poll(text, store); }
    // Dereferences the capture without checking it, so it is only used where a capture is
    // expected.
    const TNotiz &note(const std::optional<ClipboardWatch::Capture> &c) { return store.notes()[c->noteIndex]; }

    NoteStore store;
    ClipboardWatch watch;
};

TEST_F(ClipboardWatchTest, CapturesNewTextsOnlyAfterTheStart)
{
    // Before start nothing is captured, whatever the clipboard holds.
    EXPECT_FALSE(copy(QStringLiteral("vorher")));
    watch.start(QStringLiteral("schon da"));
    EXPECT_FALSE(copy(QStringLiteral("schon da")));
    // An empty clipboard yields no capture.
    EXPECT_FALSE(watch.poll(std::nullopt, store));

    const auto first = copy(QStringLiteral("Einkauf\nMilch\x01"));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->created);
    EXPECT_EQ(note(first).Stichwort, QStringLiteral("Einkauf"));
    // The title is the first line; in the text the newline is stored as "\x02", and the trailing
    // control character becomes a blank.
    EXPECT_EQ(note(first).Notiz, QStringLiteral("Einkauf\x02Milch "));
    EXPECT_EQ(note(first).Kategorie, QStringLiteral("Aus Zwischenablage"));
    EXPECT_TRUE(store.isModified());
    // The category of captured texts is made once, with its icon.
    EXPECT_TRUE(first->categoryCreated);
    ASSERT_EQ(store.categories().count(), 1);
    // Pins the icon number given to the category that is created.
    EXPECT_EQ(store.categories().at(0).icon, 34);

    // The same text again is no new copy.
    EXPECT_FALSE(copy(QStringLiteral("Einkauf\nMilch\x01")));
    const auto second = copy(QStringLiteral("Brot"));
    ASSERT_TRUE(second);
    // The category made by the first capture is reused.
    EXPECT_FALSE(second->categoryCreated);
    EXPECT_EQ(store.notes().count(), 2);
}

TEST_F(ClipboardWatchTest, UntitledCapturesAreNumberedByAllCaptures)
{
    watch.start({});
    copy(QStringLiteral("mit Titel"));
    // A blank first line or a text of whitespace only gives a numbered title; here after one
    // titled capture they get 1 and 2.
    EXPECT_EQ(note(copy(QStringLiteral("\nzweite Zeile"))).Stichwort, QStringLiteral("Kopie Nr 1"));
    EXPECT_EQ(note(copy(QStringLiteral("  \t "))).Stichwort, QStringLiteral("Kopie Nr 2"));
}

TEST_F(ClipboardWatchTest, TitlesAreCutAt80BytesWithoutSplittingACharacter)
{
    const QString line(200, QLatin1Char('x'));
    EXPECT_EQ(ClipboardWatch::titleOf(line, 0), line.left(80));
    // 79 ASCII bytes and a two-byte umlaut: the umlaut does not fit whole and is left out.
    const QString umlaut = QString(79, QLatin1Char('a')) + QStringLiteral("äb");
    // 79 ASCII bytes plus the two UTF-8 bytes of "ä" make 81, which is past 80, so the cut falls
    // before "ä" and "b" goes with it.
    EXPECT_EQ(ClipboardWatch::titleOf(umlaut, 0), QString(79, QLatin1Char('a')));
    // Control characters of the title become blanks.
    EXPECT_EQ(ClipboardWatch::titleOf(QStringLiteral("a\tb\rc"), 0), QStringLiteral("a b c"));
}

TEST_F(ClipboardWatchTest, OneNoteModeCollectsIntoTheFirstCapture)
{
    watch.setOneNoteMode(true);
    watch.start({});
    const auto first = copy(QStringLiteral("eins"));
    const auto second = copy(QStringLiteral("zwei"));
    ASSERT_TRUE(first && second);
    // The second text overwrites the first note rather than being appended; the title from the
    // first text stays.
    EXPECT_FALSE(second->created);
    EXPECT_EQ(second->noteIndex, first->noteIndex);
    EXPECT_EQ(store.notes().count(), 1);
    EXPECT_EQ(note(second).Notiz, QStringLiteral("zwei"));
    EXPECT_EQ(note(second).Stichwort, QStringLiteral("eins"));
    // A new start begins a new note.
    watch.start(QStringLiteral("zwei"));
    EXPECT_TRUE(copy(QStringLiteral("drei"))->created);
}

TEST_F(ClipboardWatchTest, AChosenCategoryStaysForTheProgramRun)
{
    // The category given to the first start survives a second start that names none.
    watch.start({}, QStringLiteral("Projekte\\Ideen"));
    watch.start({});
    EXPECT_EQ(note(copy(QStringLiteral("Idee"))).Kategorie, QStringLiteral("Projekte\\Ideen"));
}

} // namespace
