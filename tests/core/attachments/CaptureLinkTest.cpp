/*
 * Checks how a saved capture is linked to a note. A path already among the note's picture links,
 * compared without letter case, is not added again. The note's last-change time is still set from
 * the pinned clock on every call.
 */
#include "attachments/CaptureLink.h"
#include "LinkTestSupport.h"
#include "PinnedClock.h"

#include <gtest/gtest.h>

namespace {

TEST(CaptureLinkTest, SamePathIsLinkedOnceButTheNoteChangesEachTime)
{
    LinkRig rig;
    const PinnedClock clock(QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7)));
    const int index = rig.note({}, QStringLiteral("@/Alt.jpg"));
    const QString path = rig.path(QStringLiteral("Bild.jpg"));

    // The result is the link's position: the new link follows the existing one at 0, and a second
    // call finds it at 1 again.
    EXPECT_EQ(LinkCapturedPicture(rig.store, index, path), 1);
    EXPECT_EQ(LinkCapturedPicture(rig.store, index, path), 1);
    rig.store.notes()[index].LastTime.clear();
    // "ALT.JPG" matches the existing "Alt.jpg" at 0. LastTime is cleared first, so the stamp below
    // shows that this call set it as well.
    EXPECT_EQ(LinkCapturedPicture(rig.store, index, rig.path(QStringLiteral("ALT.JPG"))), 0);

    EXPECT_EQ(rig.store.notes()[index].PicturePath, rig.inDir(QStringLiteral("@/Alt.jpg|@/Bild.jpg")));
    // The time is stored as 14 digits, year to second, taken from the pinned clock.
    EXPECT_EQ(rig.store.notes()[index].LastTime, "20250304050607");
    EXPECT_TRUE(rig.store.isModified());
}

} // namespace
