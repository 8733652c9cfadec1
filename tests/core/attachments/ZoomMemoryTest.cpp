/*
 * Tests ZoomMemory, which keeps one zoom setting per picture path in a file and is loaded,
 * queried, changed and saved in that order. Lookups ignore the case of the path, and saved lines
 * carry the lowercased path and the zoom separated by a control character. A zoom equal to the
 * picture's standard view removes its line; for icons that standard is "100%" whatever standard is
 * passed. Unknown zooms read as the standard but are written back unchanged. A failed save keeps
 * the changes, and a file that cannot be read makes loading fail.
 */
#include "attachments/ZoomMemory.h"
#include "QStringPrinter.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Standard = QStringLiteral("Ganze Seite");

struct ZoomMemoryTest : testing::Test
{
    QTemporaryDir dir;
    // `dir` is declared before `file`, so it is constructed first and `file` can be built from its
    // path.
    QString file = dir.filePath("PicViews.dat");

    ZoomMemory loaded() const
    {
        Result<ZoomMemory> memory = ZoomMemory::load(file);
        EXPECT_TRUE(memory.ok()) << memory.error().toStdString();
        // On a failed load the test goes on with an empty memory for the same file, after the
        // failure has been reported above.
        return memory.ok() ? *memory : ZoomMemory(file);
    }
};

TEST_F(ZoomMemoryTest, AddsReplacesAndRemovesLinesAsTheZoomChanges)
{
    // One line ends in CRLF and one has no separator; the saved bytes below show that the line
    // without a separator is gone and every line ends in a bare "\n".
    ASSERT_TRUE(WriteTestFile(file, "/bilder/alt.jpg\x01" "50%\r\n/bilder/kaputt\n"));
    ZoomMemory memory = loaded();
    EXPECT_EQ(memory.zoomFor("/Bilder/ALT.jpg", Standard), "50%");

    memory.remember("/Bilder/Neu.JPG", "100%", Standard);
    memory.remember("/bilder/alt.jpg", "200%", Standard);
    memory.remember("/Bilder/Logo.ico", "Ganze Seite", Standard);
    ASSERT_TRUE(memory.save());
    // The existing line is replaced in place, new lines are appended in the order remembered, and
    // their paths are lowercased.
    EXPECT_EQ(TestFileBytes(file), "/bilder/alt.jpg\x01" "200%\n/bilder/neu.jpg\x01" "100%\n/bilder/logo.ico\x01Ganze Seite\n");

    // Back to the standard view: the line goes; an icon's standard is its own size.
    memory.remember("/bilder/alt.jpg", Standard, Standard);
    // For an icon "100%" is the standard, so this drops its line, while "Ganze Seite" above was
    // kept as a real choice.
    memory.remember("/Bilder/Logo.ico", "100%", Standard);
    ASSERT_TRUE(memory.save());
    EXPECT_EQ(TestFileBytes(file), "/bilder/neu.jpg\x01" "100%\n");

    const ZoomMemory reread = loaded();
    EXPECT_EQ(reread.zoomFor("/bilder/neu.jpg", Standard), "100%");
    // A path without a line gets whatever standard the caller passes, here "50%".
    EXPECT_EQ(reread.zoomFor("/bilder/alt.jpg", "50%"), "50%");
    EXPECT_EQ(reread.zoomFor("/bilder/logo.ico", Standard), "100%");
}

TEST_F(ZoomMemoryTest, UnknownZoomsGiveTheStandardViewAndSurviveSaving)
{
    ASSERT_TRUE(WriteTestFile(file, "/a.jpg\x01" "999%\n/b.jpg\x01" "10%\n"));
    ZoomMemory memory = loaded();
    EXPECT_EQ(memory.zoomFor("/a.jpg", Standard), Standard);
    memory.remember("/b.jpg", "25%", Standard);
    ASSERT_TRUE(memory.save());
    EXPECT_EQ(TestFileBytes(file), "/a.jpg\x01" "999%\n/b.jpg\x01" "25%\n");
}

TEST_F(ZoomMemoryTest, AWriteErrorIsReportedAndTheChangeKeptForTheNextTry)
{
    // The folder does not exist, so the first save fails; the second save after creating it writes
    // the remembered line.
    ZoomMemory memory(dir.filePath("fehlt/PicViews.dat"));
    memory.remember("/a.jpg", "100%", Standard);
    const Status failed = memory.save();
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error().contains("PicViews.dat")) << failed.error().toStdString();

    ASSERT_TRUE(QDir(dir.path()).mkdir("fehlt"));
    ASSERT_TRUE(memory.save());
    EXPECT_EQ(TestFileBytes(dir.filePath("fehlt/PicViews.dat")), "/a.jpg\x01" "100%\n");
}

TEST_F(ZoomMemoryTest, AFileThatCannotBeReadIsNoEmptyMemory)
{
    // A directory stands where the file should be.
    ASSERT_TRUE(QDir(dir.path()).mkdir("PicViews.dat"));
    EXPECT_FALSE(ZoomMemory::load(file).ok());
}

} // namespace
