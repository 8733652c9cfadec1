#include "reminders/ResubmissionCheck.h"
#include "StoredResubmission.h"
#include "store/NoteStore.h"
#include "views/CategoryNames.h"
#include "views/NotesOfView.h"

#include <gtest/gtest.h>

namespace {

const QDateTime Now(QDate(2024, 3, 15), QTime(9, 30));

struct NoteCase
{
    const char *automation;
    qint32 deleted;
    // After the check:
    qint32 deletedAfter;
    bool listed;  // in "@ Wiedervorlagen"
    bool counted; // a new resubmission, so the banner shows
};

TEST(ResubmissionCheckTest, MovesPassedNotesToThePaperBinThenCountsTheUnreadOnesDueToday)
{
    const NoteCase cases[] = {
        {"15.03.2024|0|0", 0, 0, true, true},   // today
        {"01.03.2024|0|0", 0, 0, true, true},   // past, never seen
        {"14.03.2024|0|1", 0, 0, true, false},  // seen: listed, no banner
        {"16.03.2024|0|0", 0, 0, false, false}, // tomorrow
        {"14.03.2024|1|0", 0, 1, false, false}, // yesterday, to the paper bin
        {"15.03.2024|1|0", 0, 1, false, false}, // today has begun: to the paper bin as well
        {"16.03.2024|1|0", 0, 0, false, false}, // not yet
        {"14.03.2024|0|0", 3, 3, false, false}, // in the paper bin already: left alone
        {"14.03.2024|1|0", 5, 5, false, false},
        {"31.02.2024|1|0", 0, 0, false, false}, // damaged dates are no resubmission at all
        {"15.3.2024|0|0", 0, 0, false, false},
        {"", 0, 0, false, false},
    };
    NoteStore store;
    for (const NoteCase &c : cases) {
        TNotiz note;
        note.Automation = stored(c.automation);
        note.Deleted = c.deleted;
        note.Kategorie = QStringLiteral("Privat");
        store.notes().append(note);
    }
    bool reported = false;
    store.setChangeListener([&reported] { reported = true; });

    const ResubmissionCheck::Outcome outcome = ResubmissionCheck::run(store, Now);

    EXPECT_EQ(outcome.movedToPaperBin, 2);
    EXPECT_EQ(outcome.newResubmissions, 2);
    EXPECT_TRUE(reported);
    const std::vector<int> listed =
        NotesOfView(store.notes(), {CategoryNames::Resubmissions, true, false}, Now.date());
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const NoteCase &c = cases[i];
        SCOPED_TRACE(c.automation);
        EXPECT_EQ(store.notes()[i].Deleted, c.deletedAfter);
        // Nothing of a resubmission changes, not even a damaged one.
        EXPECT_EQ(store.notes()[i].Automation, stored(c.automation));
        EXPECT_EQ(std::count(listed.begin(), listed.end(), i) == 1, c.listed);
    }
    EXPECT_EQ(store.LiveNoteCount(), int(std::size(cases)) - 2 - 2);
}

TEST(ResubmissionCheckTest, AFileWithNothingPassedStaysUnchanged)
{
    NoteStore store;
    TNotiz note;
    note.Automation = stored("16.03.2024|1|0");
    store.notes().append(note);
    const ResubmissionCheck::Outcome outcome = ResubmissionCheck::run(store, Now);
    EXPECT_EQ(outcome.movedToPaperBin, 0);
    EXPECT_EQ(outcome.newResubmissions, 0);
    EXPECT_FALSE(store.isModified());
    // At midnight of its day the date has not yet passed; a moment later it has.
    EXPECT_EQ(ResubmissionCheck::moveExpiredToPaperBin(store, QDateTime(QDate(2024, 3, 16), QTime(0, 0))), 0);
    EXPECT_EQ(ResubmissionCheck::moveExpiredToPaperBin(store, QDateTime(QDate(2024, 3, 16), QTime(0, 0, 1))),
              1);
    EXPECT_TRUE(store.isModified());
}

} // namespace
