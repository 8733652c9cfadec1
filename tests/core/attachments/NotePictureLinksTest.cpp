/*
 * Checks editing a note's picture links through NotePictureLinks: adding, adding only when not yet
 * linked, reordering, removing and relinking, with a pinned clock. Links keep their display order,
 * and any fields after a path travel with that link.
 */
#include "attachments/NotePictureLinks.h"
#include "LinkTestSupport.h"
#include "PinnedClock.h"

namespace {

// Like LinkRig::links, but for the picture field.
QString pictures(const LinkRig &rig, int index)
{
    return QString(rig.store.notes()[index].PicturePath)
        .replace(rig.dir.path(), QStringLiteral("@"))
        .replace(QChar(0x02), u'|')
        .replace(QChar(0x03), u'^');
}

TEST(NotePictureLinksTest, AddingReorderingAndRemovingKeepTheLinksInDisplayOrder)
{
    LinkRig rig;
    const PinnedClock clock(QDateTime(QDate(2025, 3, 4), QTime(10, 30)));
    const int index = rig.note({}, QStringLiteral("@/a.jpg^alt"));
    // An old time, so that the update by adding shows.
    rig.store.notes()[index].LastTime = QStringLiteral("20000101000000");

    NotePictureLinks links(rig.store, index);
    // Picture links are added as bare paths with no date. LastTime takes the pinned clock's time.
    links.addPictures({rig.path("b.png"), rig.path("c.bmp")});
    EXPECT_EQ(pictures(rig, index), QStringLiteral("@/a.jpg^alt|@/b.png|@/c.bmp"));
    EXPECT_EQ(rig.store.notes()[index].LastTime, QStringLiteral("20250304103000"));
    EXPECT_TRUE(rig.store.isModified());

    // A capture saved again under the same name, in other letters, gets no second link.
    EXPECT_EQ(links.addUnlessLinked(rig.path("B.PNG")), 1);
    // A new picture is appended and its position returned: 3, after a, b and c.
    EXPECT_EQ(links.addUnlessLinked(rig.path("d.jpg")), 3);

    // The chosen picture first: the fields a link carries go with it; the note's time stays.
    const QString touched = rig.store.notes()[index].LastTime = QStringLiteral("20000101000000");
    // Each entry names the old position of the link that goes there: the new first link is the old
    // third.
    links.reorder({2, 0, 1, 3});
    EXPECT_EQ(pictures(rig, index), QStringLiteral("@/c.bmp|@/a.jpg^alt|@/b.png|@/d.jpg"));
    EXPECT_EQ(rig.store.notes()[index].LastTime, touched);

    // Positions shift after each removal. remove(1) drops a.jpg, leaving c, b, d, so remove(2)
    // drops d.jpg.
    links.remove(1);
    links.remove(2);
    // A position past the end changes nothing.
    links.remove(7);
    EXPECT_EQ(pictures(rig, index), QStringLiteral("@/c.bmp|@/b.png"));
    links.remove(0);
    links.remove(0);
    // Removing the last link leaves an empty field with no separators.
    EXPECT_EQ(rig.store.notes()[index].PicturePath, QString());
}

TEST(NotePictureLinksTest, RelinkingMovesThePictureOrKeepsTheLinkWhenItCannot)
{
    LinkRig rig;
    const QString old = rig.file(QStringLiteral("alt/Foto.jpg"), 3);
    const QString taken = rig.file(QStringLiteral("besetzt.jpg"));
    const int index = rig.note({}, QStringLiteral("@/alt/Foto.jpg^x"));
    NotePictureLinks links(rig.store, index);

    // The target already exists, so the move fails with a message naming the old path, and the
    // link keeps its extra field.
    const Status failed = links.relink(0, taken, true);
    EXPECT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error().contains(old));
    EXPECT_EQ(pictures(rig, index), QStringLiteral("@/alt/Foto.jpg^x"));

    // Re-pointing drops the fields after the path.
    ASSERT_TRUE(links.relink(0, rig.path("neu/Urlaub.jpg"), true).ok());
    EXPECT_EQ(pictures(rig, index), QStringLiteral("@/neu/Urlaub.jpg"));
    // The picture was moved: it now exists at the new path and no longer at the old one.
    EXPECT_TRUE(QFileInfo::exists(rig.path("neu/Urlaub.jpg")));
    EXPECT_FALSE(QFileInfo::exists(old));
}

} // namespace
