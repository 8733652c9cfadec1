#include "editing/MemoList.h"
#include "QStringPrinter.h"
#include "store/NoteStore.h"

#include <gtest/gtest.h>

namespace {

const QRect FullHd(0, 0, 1920, 1080);

int addNote(NoteStore &store, qint32 id, qint32 deleted = 0)
{
    TNotiz note;
    note.ID = id;
    note.Deleted = deleted;
    return store.notes().append(note);
}

std::vector<std::pair<int, QRect>> opened(const std::vector<MemoList::ToOpen> &toOpen)
{
    std::vector<std::pair<int, QRect>> result;
    for (const MemoList::ToOpen &memo : toOpen)
        result.emplace_back(memo.noteIndex, memo.geometry);
    return result;
}

// Only notes that are still in the file come back, each once; closed memos, unknown IDs and damaged
// lines are passed over, and the lines leave the store (the windows are the list from now on).
TEST(MemoList, ReopensEachNoteOfTheFileOnce)
{
    NoteStore store;
    const int live = addNote(store, 5);
    const int binned = addNote(store, 7, 3);
    addNote(store, 9, TNotiz::RemovedForGood);
    addNote(store, -1); // a damaged file: the ID of closed memos
    store.memos() = {"5^10^20^200^150",  "-1^30^30^200^150", "42^0^0^200^150",   "7^x^0^200^150",
                     "7^400^50^220^180", "9^0^0^200^150",    "5^600^600^200^150"};

    EXPECT_EQ(opened(MemoList::takeForReopening(store, {FullHd}, FullHd)),
              (std::vector<std::pair<int, QRect>>{{live, QRect(10, 20, 200, 150)},
                                                  {binned, QRect(400, 50, 220, 180)}}));
    EXPECT_TRUE(store.memos().isEmpty());
}

struct Placement
{
    const char *situation;
    QRect stored;
    QList<QRect> screens;
    QRect expected;
};

class MemoPlacement : public ::testing::TestWithParam<Placement>
{
};

// A memo comes back where it was while it lies on the screens there are now; otherwise it is moved
// onto the primary screen (whose free area here is the full screen).
TEST_P(MemoPlacement, LandsOnAConnectedScreen)
{
    const Placement &placement = GetParam();
    NoteStore store;
    const int index = addNote(store, 1);
    const QRect stored = placement.stored;
    store.memos() = {QStringLiteral("1^%1^%2^%3^%4")
                         .arg(stored.left())
                         .arg(stored.top())
                         .arg(stored.width())
                         .arg(stored.height())};
    const std::vector<MemoList::ToOpen> toOpen = MemoList::takeForReopening(store, placement.screens, FullHd);
    ASSERT_EQ(toOpen.size(), 1u);
    EXPECT_EQ(toOpen[0].noteIndex, index);
    EXPECT_EQ(toOpen[0].geometry, placement.expected) << placement.situation;
}

const QRect LeftMonitor(-1280, 0, 1280, 1024);

INSTANTIATE_TEST_SUITE_P(
    Screens, MemoPlacement,
    ::testing::Values(
        Placement{"on the screen", QRect(100, 100, 200, 150), {FullHd}, QRect(100, 100, 200, 150)},
        Placement{"left of the only screen", QRect(-50, 100, 200, 150), {FullHd}, QRect(0, 100, 200, 150)},
        Placement{"on a monitor left of the primary one",
                  QRect(-800, 100, 200, 150),
                  {LeftMonitor, FullHd},
                  QRect(-800, 100, 200, 150)},
        Placement{
            "on that monitor, now unplugged", QRect(-800, 100, 200, 150), {FullHd}, QRect(0, 100, 200, 150)},
        Placement{"on a monitor right of it, now unplugged",
                  QRect(2500, 1200, 200, 150),
                  {FullHd},
                  QRect(1720, 930, 200, 150)},
        Placement{"without a size", QRect(100, 100, 0, 0), {FullHd}, QRect(100, 100, 120, 80)}));

// Closing a memo writes it with -1; the next loading passes over that line.
TEST(MemoList, ClosedMemosAreWrittenButNotReopened)
{
    NoteStore store;
    const int index = addNote(store, 12);
    MemoList::storeForSaving(store, {{-1, QRect(5, 6, 200, 150)}, {12, QRect(300, 40, 220, 180)}});
    EXPECT_EQ(store.memos(), QStringList({"-1^5^6^200^150", "12^300^40^220^180"}));

    EXPECT_EQ(opened(MemoList::takeForReopening(store, {FullHd}, FullHd)),
              (std::vector<std::pair<int, QRect>>{{index, QRect(300, 40, 220, 180)}}));
}

TEST(MemoList, FindsOnlyNotesOfTheFileById)
{
    NoteStore store;
    addNote(store, 3);
    const int binned = addNote(store, 4, 2);
    addNote(store, 6, TNotiz::RemovedForGood);
    addNote(store, -1);
    EXPECT_EQ(MemoList::noteIndexOfId(store, 4), binned);
    EXPECT_EQ(MemoList::noteIndexOfId(store, 6), -1);
    EXPECT_EQ(MemoList::noteIndexOfId(store, -1), -1);
    EXPECT_EQ(MemoList::noteIndexOfId(store, 99), -1);
}

} // namespace
