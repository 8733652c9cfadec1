/*
 * Tests the NoteCreation helpers with the current time pinned to 7 March 2024, 14:05:09. They
 * cover the categories in which no note may be made, and the record a new note gets. They also
 * cover filling a note from clipboard text and what a duplicate keeps. Moving the creation date
 * and the texts inserted for date and time complete them. Notes made from a record reach the store
 * through NoteStore::addNewNote, which hands out the ID and places them in the view.
 */
#include "editing/NoteCreation.h"
#include "PinnedClock.h"
#include "editing/EditingTexts.h"
#include "store/NoteStore.h"

#include <gtest/gtest.h>

namespace {

class NoteCreationTest : public ::testing::Test
{
protected:
    // As a fixture member the pinned clock spans the whole test, so every "now" inside it is
    // 14:05:09 on 7 March 2024.
    PinnedClock clock{QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9))};
};

TEST_F(NoteCreationTest, NoNoteInThePseudoAndSpecialCategories)
{
    // The all-notes entry and an empty category both ask for a category first, the two "@"
    // categories each have their own message, and an ordinary path gives no refusal.
    EXPECT_EQ(NoteCreation::refusal(QStringLiteral("*.* Alle")), EditingTexts::SelectCategoryFirst);
    EXPECT_EQ(NoteCreation::refusal(QString()), EditingTexts::SelectCategoryFirst);
    EXPECT_EQ(NoteCreation::refusal(QStringLiteral("@ Papierkorb")), EditingTexts::NotInPaperBin);
    EXPECT_EQ(NoteCreation::refusal(QStringLiteral("@ Wiedervorlagen")), EditingTexts::NotInResubmissions);
    EXPECT_EQ(NoteCreation::refusal(QStringLiteral("Privat\\Einkauf")), std::nullopt);
}

TEST_F(NoteCreationTest, ANewNoteGetsTheNextIdAndEqualTimes)
{
    NoteStore store;
    // Marking 41 as used makes the next ID 42.
    store.noteIdInUse(41);
    const int index =
        store.addNewNote(NoteCreation::newRecord(QStringLiteral("Privat"), EditingTexts::NewNoteTitle));
    const TNotiz &note = store.notes()[index];
    EXPECT_EQ(note.ID, 42);
    EXPECT_EQ(note.Stichwort, QStringLiteral("Hier Text eingeben und mit Return bestätigen"));
    EXPECT_EQ(note.Kategorie, QStringLiteral("Privat"));
    EXPECT_EQ(note.CreateTime, QStringLiteral("20240307140509"));
    EXPECT_EQ(note.LastTime, note.CreateTime);
    // The new note is placed first in the view.
    EXPECT_EQ(store.view().positionOfIndex(index), 0);
}

TEST_F(NoteCreationTest, ClipboardTextGivesTitleAndText)
{
    TNotiz note;
    NoteCreation::fillFromClipboard(note, QStringLiteral("Einkauf\nMilch"));
    EXPECT_EQ(note.Stichwort, QStringLiteral("Einkauf"));
    // The newline is stored as "\x02".
    EXPECT_EQ(note.Notiz, QStringLiteral("Einkauf\x02Milch"));

    NoteCreation::fillFromClipboard(note, QStringLiteral("\nMilch"));
    // With a blank first line the fixed fallback title is used.
    EXPECT_EQ(note.Stichwort, QStringLiteral("Notiz aus Zwischenablage"));
}

TEST_F(NoteCreationTest, ADuplicateKeepsTextAndLinksButNotResubmissionAndKeywords)
{
    TNotiz source;
    source.ID = 7;
    source.Stichwort = QStringLiteral("Vertrag");
    source.Kategorie = QStringLiteral("Büro");
    source.Sichtschutz = QStringLiteral("-1");
    // The stored text is copied as it stands, without being read or changed.
    source.Notiz = QStringLiteral("@PSW@xyz");
    source.Dateiliste = QStringLiteral("/a.pdf\x03" "20240101");
    source.PicturePath = QStringLiteral("/b.png");
    source.Automation = QStringLiteral("01.04.2024\x02" "1\x02" "0");
    source.Schlagwort = QStringLiteral("wichtig");
    source.CreateTime = QStringLiteral("20200101000000");
    const TNotiz copy = NoteCreation::duplicateOf(source);
    EXPECT_EQ(copy.Stichwort, source.Stichwort);
    EXPECT_EQ(copy.Kategorie, source.Kategorie);
    EXPECT_EQ(copy.Sichtschutz, source.Sichtschutz);
    EXPECT_EQ(copy.Notiz, source.Notiz);
    EXPECT_EQ(copy.Dateiliste, source.Dateiliste);
    EXPECT_EQ(copy.PicturePath, source.PicturePath);
    // Resubmission data and keywords are cleared, and the creation time below is "now" rather than
    // the source's 2020 value.
    EXPECT_TRUE(copy.Automation.isEmpty());
    EXPECT_TRUE(copy.Schlagwort.isEmpty());
    EXPECT_EQ(copy.CreateTime, QStringLiteral("20240307140509"));
}

TEST_F(NoteCreationTest, TheCreationDateMovesBackButNeverIntoTheFuture)
{
    TNotiz note;
    note.CreateTime = QStringLiteral("20240307101112");
    note.LastTime = QStringLiteral("20240307120000");

    // 8 March is after the pinned day, so it is refused and nothing changes.
    EXPECT_FALSE(NoteCreation::changeCreationDate(note, QDate(2024, 3, 8), true));
    EXPECT_EQ(note.CreateTime, QStringLiteral("20240307101112"));

    // The change time is later than the new creation time: it stays.
    EXPECT_TRUE(NoteCreation::changeCreationDate(note, QDate(2024, 3, 6), false));
    EXPECT_EQ(note.CreateTime, QStringLiteral("20240306101112"));
    EXPECT_EQ(note.LastTime, QStringLiteral("20240307120000"));

    // With the last argument true, the change time is set to the new creation time even though it
    // was later.
    EXPECT_TRUE(NoteCreation::changeCreationDate(note, QDate(2024, 3, 1), true));
    EXPECT_EQ(note.LastTime, QStringLiteral("20240301101112"));

    // A change time before the chosen day follows the creation time.
    note.LastTime = QStringLiteral("20240101000000");
    // Even with false, a change time earlier than the new creation time (1 January against 2
    // March) is moved up to equal it.
    EXPECT_TRUE(NoteCreation::changeCreationDate(note, QDate(2024, 3, 2), false));
    EXPECT_EQ(note.LastTime, QStringLiteral("20240302101112"));
}

TEST_F(NoteCreationTest, DateAndTimeTexts)
{
    // The date text ends in a blank; the time text has no seconds.
    EXPECT_EQ(NoteCreation::dateInsertText(), QStringLiteral("07.03.2024 "));
    EXPECT_EQ(NoteCreation::timeInsertText(), QStringLiteral("14:05"));
}

} // namespace
