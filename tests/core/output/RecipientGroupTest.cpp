/*
 * Tests RecipientGroupFiles, which keeps each group as a .grp text file in one directory, and
 * RecipientGroup::fromText, which parses such text. A file has the markers to:, cc: and bcc:, each
 * followed by its addresses one per line. The group's name is the file name without the extension.
 * Names that could point outside the directory are refused by both write and read.
 */
#include "QStringPrinter.h"
#include "TestFiles.h"
#include "output/MailTexts.h"
#include "output/RecipientGroup.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

RecipientGroup group(QStringList to, QStringList cc, QStringList bcc)
{
    return {{std::move(to), std::move(cc), std::move(bcc)}};
}

class RecipientGroupTest : public ::testing::Test
{
protected:
    // Every path the tests use lies in this temporary directory, so it must have been created.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QTemporaryDir dir;
    // Group files go into an App directory beneath the temporary one.
    QString groupDir = dir.filePath(QStringLiteral("App"));
    RecipientGroupFiles files{groupDir};
};

} // namespace

TEST_F(RecipientGroupTest, AGroupIsWrittenInThreeSectionsAndReadBack)
{
    const RecipientGroup written = group({QStringLiteral("a@x.de"), QStringLiteral("b@x.de")}, {},
                                         {QStringLiteral("c@x.de")});
    ASSERT_TRUE(files.write(QStringLiteral("Team Süd"), written));
    // An empty section still writes its marker, and each line ends in \n.
    EXPECT_EQ(TestFileBytes(QDir(groupDir).filePath(QStringLiteral("Team Süd.grp"))),
              QByteArray("to:\na@x.de\nb@x.de\ncc:\nbcc:\nc@x.de\n"));
    EXPECT_EQ(files.names(), QStringList{QStringLiteral("Team Süd")});
    const std::optional<RecipientGroup> read = files.read(QStringLiteral("Team Süd"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->lists, written.lists);
    // A name with no file behind it gives an empty optional.
    EXPECT_FALSE(files.read(QStringLiteral("Fehlt")));
}

TEST_F(RecipientGroupTest, ReadingKeepsEachAddressOnceAndIgnoresLinesBeforeAMarker)
{
    // Lines before the first marker are dropped, and empty lines and \r are ignored. A repeated
    // to: continues the To list, and the second a is kept only once.
    const RecipientGroup read = RecipientGroup::fromText(
        QStringLiteral("vorher\r\nto:\r\na\r\na\r\n\r\nBCC:\r\nbcc:\r\nb\r\ncc:\r\nc\r\nto:\r\nd\r\na\r\n"));
    // Only the lower-case markers switch: "BCC:" is an address of the To section.
    EXPECT_EQ(read.lists, group({QStringLiteral("a"), QStringLiteral("BCC:"), QStringLiteral("d")},
                                {QStringLiteral("c")}, {QStringLiteral("b")})
                              .lists);
}

TEST_F(RecipientGroupTest, NamesThatWouldLeaveTheDirectoryAreRefused)
{
    // Names with a path separator, "..", ".", a control character, or nothing at all.
    for (const char *name : {"../weg", "a/b", "a\\b", "..", ".", "zeile\nzwei", "tab\t", ""}) {
        EXPECT_EQ(files.write(QString::fromUtf8(name), {}).error(), MailTexts::InvalidGroupName) << name;
        EXPECT_FALSE(files.read(QString::fromUtf8(name))) << name;
    }
    // A name such as ../weg would have landed next to App; no file is there.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    // Dots inside a name are allowed.
    EXPECT_TRUE(files.write(QStringLiteral("Verein e.V."), {}));
}
