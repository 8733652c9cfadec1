#include "store/NoteStore.h"

#include <gtest/gtest.h>

namespace {

// The count is remembered between views; deleting a note and refilling the view counts anew.
TEST(LiveNoteCountTest, IsCountedAgainWhenTheViewIsRefilled)
{
    NoteStore store;
    store.createNote();
    const int second = store.createNote();
    EXPECT_EQ(store.LiveNoteCount(), 2);

    store.notes()[second].Deleted = 1;
    EXPECT_EQ(store.LiveNoteCount(), 2); // remembered until the view changes
    store.showInView({0});
    EXPECT_EQ(store.LiveNoteCount(), 1);

    store.createNote();
    EXPECT_EQ(store.LiveNoteCount(), 2);
    // Notes made elsewhere (a duplicate, a captured text) join the view and count at once.
    TNotiz copy;
    store.addToView(store.notes().append(copy));
    EXPECT_EQ(store.LiveNoteCount(), 3);
    store.clear();
    EXPECT_EQ(store.LiveNoteCount(), 0);
}

} // namespace
