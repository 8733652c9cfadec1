/*
 * Checks the survey of every note's links. It finds links whose files are missing, marks the notes
 * they belong to, and adds up the sizes of the existing linked files. CheckRig builds four notes:
 * a live one with present, missing and repeated links, one in the paper bin, one removed for good,
 * and one with no links that starts out marked.
 */
#include "attachments/LinkCheck.h"
#include "LinkTestSupport.h"
#include "attachments/AttachmentTexts.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Files present and missing, links in live notes, in the paper bin and removed for good.
struct CheckRig : LinkRig
{
    // Collection indexes of the four notes, in the order they were added.
    int live, binned, removed, unlinked;
    CheckRig()
    {
        file("da.txt", 100);
        file("bilder/da.jpg", 40);
        live = note("@/da.txt^|@/fehlt.pdf^|@/da.txt^", "@/bilder/da.jpg|@/bilder/fehlt.png^^");
        binned = note("@/da.txt^", "@/bilder/weg.jpg", 3);
        removed = note("@/auch-weg.odt^", {}, TNotiz::RemovedForGood);
        unlinked = note({});
        // Marked beforehand, so the check below shows that marking also clears notes without lost
        // links.
        store.notes()[unlinked].Marked = true;
    }
};

TEST(LinkCheckTest, FindsEveryLostLinkOfEveryNoteAndMarksOnlyTheirNotes)
{
    CheckRig rig;
    std::vector<std::pair<int, int>> reports;
    const std::vector<LostLink> lost =
        FindLostLinks(rig.store.notes(), [&](int done, int count) { reports.emplace_back(done, count); });

    std::vector<std::tuple<int, QString, bool>> found;
    for (const LostLink &link : lost)
        found.emplace_back(link.index, link.path, link.picture);
    // Lost links come note by note, file links before picture links. Binned and removed notes are
    // searched too. A picture link's path ends at its first 0x03.
    const std::vector<std::tuple<int, QString, bool>> expected = {
        {rig.live, rig.path("fehlt.pdf"), false},
        {rig.live, rig.path("bilder/fehlt.png"), true},
        {rig.binned, rig.path("bilder/weg.jpg"), true},
        {rig.removed, rig.path("auch-weg.odt"), false},
    };
    EXPECT_EQ(found, expected);
    EXPECT_EQ(AttachmentTexts::lostLinksFound(int(lost.size())), "4 verlorene Verknüpfungen gefunden.");
    ASSERT_FALSE(reports.empty());
    // The last report has done equal to count.
    EXPECT_EQ(reports.back(), std::make_pair(4, 4));

    MarkNotesWithLostLinks(rig.store.notes(), lost);
    std::vector<bool> marks;
    for (const TNotiz &note : rig.store.notes())
        marks.push_back(note.Marked);
    // The unlinked note's earlier mark is cleared.
    EXPECT_EQ(marks, std::vector<bool>({true, true, true, false}));
}

TEST(LinkCheckTest, SpaceCountsTheExistingFilesOfLiveNotesEachTimeTheyAreLinked)
{
    CheckRig rig;
    // A sparse file: 3 GB in size, nothing on the disk.
    QFile big(rig.path("gross.iso"));
    // resize sets a 3 GiB length without writing, so the sum below uses the file length.
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(3LL << 30));
    big.close();
    rig.note("@/gross.iso^");

    const LinkedSpace space = MeasureLinkedSpace(rig.store.notes());

    // The live note links da.txt twice, so 2 × 100 = 200. The binned note's link to the same file
    // is not counted, and gross.iso adds 3 << 30.
    EXPECT_EQ(space.files, 200 + (3LL << 30));
    // Only da.jpg exists among the live pictures.
    EXPECT_EQ(space.pictures, 40);
    // Lines are broken with "\r" and decimals use a comma. 40 bytes show as "0,04 kb", and the
    // total of 2088 shows as "2 kb".
    EXPECT_EQ(LinkedSpaceText({2048, 40}),
              "Die verknüpften Bilddateien und sonstigen Dateien nehmen\rfolgenden Speicherplatz in "
              "Anspruch:\r\rDateien: \t2 kb\rBilder:  \t\t0,04 kb\r\rTotal:   \t\t2 kb");
}

} // namespace
