#include "editing/EditorChanges.h"
#include "app/Session.h"
#include "editing/NoteText.h"
#include "store/NoteStore.h"
#include "store/Scrambler.h"

#include <gtest/gtest.h>

namespace {

// A store with two notes and an editor state that types into one of them, as the editor does.
class EditorChangesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        first = addNote(QStringLiteral("abc"));
        second = addNote(QStringLiteral("xyz"));
    }

    int addNote(const QString &text)
    {
        const int index = store.createNote();
        store.notes()[index].Notiz = text;
        return index;
    }

    // A change typed into the editor: the editor now shows `text`.
    bool type(int index, const QString &text)
    {
        return changes.commit(store, index, true, false, {text, int(text.size()), 0});
    }

    Session session;
    NoteStore &store = session.store();
    EditorChanges changes;
    int first = -1;
    int second = -1;
};

TEST_F(EditorChangesTest, OneCharacterIntoAbcCanBeUndoneToAbc)
{
    type(second, QStringLiteral("xyz!")); // the history belongs to another note
    EXPECT_TRUE(type(first, QStringLiteral("abcd")));
    EXPECT_EQ(store.notes()[first].Notiz.toString(), QStringLiteral("abcd"));
    EXPECT_EQ(changes.history().slot(0).text, QStringLiteral("abc"));

    ASSERT_TRUE(changes.canUndo());
    const auto restored = changes.undo();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->text, QStringLiteral("abc"));
    EXPECT_EQ(changes.history().position(), 0);
    // Undo stays at the oldest snapshot.
    EXPECT_EQ(changes.undo()->text, QStringLiteral("abc"));
}

TEST_F(EditorChangesTest, TenChangesKeepTheStatesBeforeTheLastNine)
{
    QString text = QStringLiteral("abc");
    for (int i = 1; i <= 10; ++i)
        type(first, text += QString::number(i % 10));
    // Undo walks back through the states before changes 10, 9, … 2 and then stays there.
    QStringList seen;
    for (int i = 0; i < 10; ++i)
        seen << changes.undo()->text;
    EXPECT_EQ(seen.first(), QStringLiteral("abc123456789"));
    EXPECT_EQ(seen.at(8), QStringLiteral("abc1"));
    EXPECT_EQ(seen.at(9), QStringLiteral("abc1"));
    // Redo moves forward again, as far as snapshots were recorded.
    EXPECT_TRUE(changes.canRedo());
    EXPECT_EQ(changes.redo()->text, QStringLiteral("abc12"));
}

TEST_F(EditorChangesTest, AChangeToAnotherNoteResetsTheHistory)
{
    type(first, QStringLiteral("abc1"));
    type(first, QStringLiteral("abc12"));
    type(second, QStringLiteral("xyz1"));
    EXPECT_EQ(changes.history().owner(), second);
    EXPECT_EQ(changes.history().top(), 0);
    // Back at the first note: its old snapshots are gone.
    type(first, QStringLiteral("abc123"));
    EXPECT_EQ(changes.history().position(), 0);
    EXPECT_EQ(changes.undo()->text, QStringLiteral("abc12"));
    EXPECT_FALSE(changes.canRedo());
}

TEST_F(EditorChangesTest, TheFirstNoteOfTheCollectionOwnsAHistoryLikeAnyOther)
{
    // Index 0 is a note like any other, not "no owner": its first change fills slot 0.
    ASSERT_EQ(first, 0);
    type(first, QStringLiteral("abcd"));
    EXPECT_EQ(changes.history().position(), 0);
    EXPECT_EQ(changes.undo()->text, QStringLiteral("abc"));
}

TEST_F(EditorChangesTest, UndoIsUnavailableAfterShowingANoteAndAfterChangingAnEmptyText)
{
    type(first, QStringLiteral("abcd"));
    changes.noteShown();
    EXPECT_FALSE(changes.canUndo());
    EXPECT_FALSE(changes.undo());

    const int empty = addNote({});
    type(empty, QStringLiteral("n"));
    EXPECT_FALSE(changes.canUndo());
}

TEST_F(EditorChangesTest, LoadingANoteStoresNothing)
{
    session.setModified(false);
    const QString before = store.notes()[first].LastTime;
    EXPECT_FALSE(changes.commit(store, first, true, true, {QStringLiteral("other"), 0, 0}));
    EXPECT_EQ(store.notes()[first].Notiz.toString(), QStringLiteral("abc"));
    EXPECT_EQ(store.notes()[first].LastTime, before);
    EXPECT_FALSE(store.isModified());
    // Nor does it move the history on: undo never offers a slot without a snapshot.
    type(first, QStringLiteral("abcd"));
    EXPECT_EQ(changes.undo()->text, QStringLiteral("abc"));
    EXPECT_EQ(changes.undo()->text, QStringLiteral("abc"));
}

TEST_F(EditorChangesTest, ARestoredTextIsStoredAtOnceInStoredForm)
{
    store.setStoredPassword(EncodePassword(QStringLiteral("geheim")));
    store.notes()[first].Sichtschutz = QStringLiteral("-1");
    type(first, QStringLiteral("Zeile 1\nZeile 2"));
    const auto restored = changes.undo();
    ASSERT_TRUE(restored);
    const QString shown = ShownNoteText(restored->text, store.storedPassword());
    EXPECT_EQ(shown, QStringLiteral("abc"));
    ASSERT_TRUE(EditorChanges::storeRestored(store, first, shown));
    EXPECT_TRUE(store.notes()[first].Notiz.startsWith(ScrambledPrefix));
    EXPECT_EQ(ShownNoteText(store.notes()[first].Notiz.toString(), store.storedPassword()), QStringLiteral("abc"));
}

} // namespace
