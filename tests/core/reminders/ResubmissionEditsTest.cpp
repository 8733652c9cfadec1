/*
 * Checks the helpers between a note's stored Automation field and the resubmission dialog: the
 * proposal the dialog shows, writing or removing a choice, marking read, and the status bar text.
 * A fixed today makes the fallback date predictable, and the fixture tests check the store's
 * modified flag after each edit.
 */
#include "reminders/ResubmissionEdits.h"
#include "StoredResubmission.h"
#include "store/NoteStore.h"

#include <gtest/gtest.h>

namespace {

// Empty or damaged fields propose the day after this, 16.03.2024.
const QDate Today(2024, 3, 15);

TEST(ResubmissionEditsTest, TheDialogProposesTheNotesResubmissionOrTomorrow)
{
    // The read part of the field never shows in the proposal, and the last flag always stays false
    // here.
    const std::pair<const char *, ResubmissionChoice> cases[] = {
        {"", {QDate(2024, 3, 16), false, false}},
        {"07.03.2024|0|1", {QDate(2024, 3, 7), false, false}},
        {"07.03.2024|1|0", {QDate(2024, 3, 7), true, false}},
        // Any action but "0" is shown as the paper bin.
        {"07.03.2024|2|0", {QDate(2024, 3, 7), true, false}},
        // A damaged date is no resubmission.
        {"31.02.2024|1|0", {QDate(2024, 3, 16), false, false}},
    };
    for (const auto &[automation, proposed] : cases)
        EXPECT_EQ(ResubmissionEdits::proposal(stored(automation), Today), proposed) << automation;
}

class ResubmissionEditing : public ::testing::Test
{
protected:
    int addNote(const char *automation)
    {
        TNotiz note;
        note.Automation = stored(automation);
        return store.notes().append(note);
    }
    const QString &automation(int index) const { return store.notes()[index].Automation; }

    NoteStore store;
};

TEST_F(ResubmissionEditing, SettingWritesDateAndActionUnreadAndRemovingEmptiesTheField)
{
    const int seen = addNote("01.03.2024|0|1");
    // A read note ("|0|1") becomes unread again: apply writes the new date, action 1 and read part
    // 0.
    ResubmissionEdits::apply(store, seen, {QDate(2024, 4, 2), true, false});
    EXPECT_EQ(automation(seen), stored("02.04.2024|1|0"));
    EXPECT_TRUE(store.isModified());

    const int damaged = addNote("31.02.2024|0|0");
    ResubmissionEdits::apply(store, damaged, {QDate(2024, 4, 2), false, false});
    EXPECT_EQ(automation(damaged), stored("02.04.2024|0|0"));

    // With the last flag set, the date passed is ignored and the field is emptied, just as remove
    // does.
    ResubmissionEdits::apply(store, seen, {QDate(2024, 4, 2), false, true});
    EXPECT_TRUE(automation(seen).isEmpty());
    ResubmissionEdits::remove(store, damaged);
    EXPECT_TRUE(automation(damaged).isEmpty());
}

TEST_F(ResubmissionEditing, MarkingReadTouchesOnlyAnUnreadResubmission)
{
    // A nullptr means markRead returns false and changes neither the field nor the modified flag;
    // otherwise only the third part turns from 0 to 1, and any later parts stay.
    const std::pair<const char *, const char *> cases[] = {
        {"15.03.2024|0|0", "15.03.2024|0|1"},
        {"14.03.2024|1|0|x", "14.03.2024|1|1|x"},
        {"15.03.2024|0|1", nullptr},
        {"31.02.2024|0|0", nullptr}, // damaged: kept as it is
        {"", nullptr},
    };
    for (const auto &[before, after] : cases) {
        SCOPED_TRACE(before);
        store.clear();
        const int index = addNote(before);
        EXPECT_EQ(ResubmissionEdits::markRead(store, index), after != nullptr);
        EXPECT_EQ(automation(index), stored(after ? after : before));
        EXPECT_EQ(store.isModified(), after != nullptr);
    }
}

TEST(ResubmissionEditsTest, TheStatusBarShowsTheDateOrNone)
{
    // Only the two-digit stored date form is shown; anything else gives "(ohne)".
    EXPECT_EQ(ResubmissionEdits::dateText(stored("07.03.2024|1|0")), QStringLiteral("07.03.2024"));
    EXPECT_EQ(ResubmissionEdits::dateText(QString()), QStringLiteral("(ohne)"));
    EXPECT_EQ(ResubmissionEdits::dateText(stored("7.3.2024|0|0")), QStringLiteral("(ohne)"));
}

} // namespace
