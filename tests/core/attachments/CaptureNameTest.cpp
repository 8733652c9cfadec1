/*
 * Checks the file name proposed for a new capture. It comes from the last picture link's base name
 * when the note has one. Otherwise it comes from the note's title, with characters a file name
 * cannot hold turned into spaces and the ends trimmed. The name is then numbered until no file
 * with the extension to be written exists.
 */
#include "attachments/CaptureName.h"
#include "LinkTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(CaptureNameTest, TitleLosesEveryCharacterAFileNameCannotHold)
{
    EXPECT_EQ(CleanedCaptureTitle(QStringLiteral("Rechnung 12/2024")), "Rechnung 12 2024");
    // The dot, quotes, slash, backslash, colon, angle brackets and bar each become a space. The
    // quotes at both ends become spaces and are trimmed away.
    EXPECT_EQ(CleanedCaptureTitle(QStringLiteral(" \"a.b/c:d<e>f\\g|h\" ")), "a b c d e f g h");
}

TEST(CaptureNameTest, TitleIsNumberedUntilTheNameIsFree)
{
    LinkRig rig;
    TNotiz note;
    note.Stichwort = QStringLiteral("Rechnung 12/2024");
    const QString jpg = QStringLiteral(".jpg");

    EXPECT_EQ(ProposedCaptureName(note, rig.dir.path(), jpg), "Rechnung 12 2024");
    rig.file("Rechnung 12 2024.jpg");
    // The number is appended with no separator: "…2024" becomes "…20241".
    EXPECT_EQ(ProposedCaptureName(note, rig.dir.path(), jpg), "Rechnung 12 20241");
    rig.file("Rechnung 12 20241.jpg");
    EXPECT_EQ(ProposedCaptureName(note, rig.dir.path(), jpg), "Rechnung 12 20242");
    // Only a file with the extension to be written takes the name.
    EXPECT_EQ(ProposedCaptureName(note, rig.dir.path(), QStringLiteral(".bmp")), "Rechnung 12 2024");
}

TEST(CaptureNameTest, LastPictureLinkGivesTheNameBeforeTheTitle)
{
    LinkRig rig;
    TNotiz note;
    note.Stichwort = QStringLiteral("Titel");
    // The trailing separator is ignored. "Scan.2024.jpg" loses only its last extension, and the
    // ".bmp" to be written plays no part.
    note.PicturePath = stored(QStringLiteral("/alt/erstes.png|/alt/Scan.2024.jpg|"));
    EXPECT_EQ(ProposedCaptureName(note, rig.dir.path(), QStringLiteral(".bmp")), "Scan.2024");
}

} // namespace
