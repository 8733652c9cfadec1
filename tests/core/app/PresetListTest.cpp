/*
 * Tests PresetList on numbered lists held in a SettingsFile over a RecordingSettingsStorage whose
 * writes and text the tests inspect. Parameterized cases show reading takes NrOf as the count and
 * reads Kat1 to KatN in number order, ignoring letter case and other sections. Writing stores the
 * whole list in one storage write, and a failing storage leaves both the stored text and the read
 * result as before.
 */
#include "app/PresetList.h"
#include "QStringPrinter.h"
#include "RecordingSettingsStorage.h"
#include "app/SettingsFile.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ReadCase
{
    const char *what;
    const char *text;
    QStringList expected;
};

const ReadCase ReadCases[] = {
    {"empty entries are skipped", "[StdDirList]\nNrOf=3\nKat1=/a\nKat2=\nKat3=/c\n", {"/a", "/c"}},
    {"the count limits the reading", "[StdDirList]\nNrOf=1\nKat1=/a\nKat2=/b\n", {"/a"}},
    {"number order, not file order; only plain numbers",
     "[StdDirList]\nNrOf=2000000000\nKat2=/b\nKat1=/a\nKat01=/x\nKatx=/y\nKat0=/z\n",
     {"/a", "/b"}},
    {"a count that is no number reads nothing", "[StdDirList]\nNrOf=viele\nKat1=/a\n", {}},
    {"a negative count reads nothing", "[StdDirList]\nNrOf=-1\nKat1=/a\n", {}},
    {"names ignore letter case", "[stddirlist]\nnrof=1\nKAT1=/a\n", {"/a"}},
    {"another section's list is not this one", "[StdDirPicList]\nNrOf=1\nKat1=/bilder\n", {}},
};

class PresetListReadTest : public ::testing::TestWithParam<ReadCase>
{
};

} // namespace

TEST_P(PresetListReadTest, ReadsTheEntries)
{
    SettingsFile file(std::make_shared<RecordingSettingsStorage>(QByteArray(GetParam().text)));
    EXPECT_EQ(PresetList::read(file, PresetList::FileLinkDirectories), GetParam().expected)
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, PresetListReadTest, ::testing::ValuesIn(ReadCases));

TEST(PresetListTest, WritesInListOrderAndLeavesOlderHigherKeysUnread)
{
    auto storage = std::make_shared<RecordingSettingsStorage>(
        QByteArray("[StdScannDirList]\nNrOf=4\nKat1=/alt1\nKat2=/alt2\nKat3=/alt3\nKat4=/alt4\n"));
    SettingsFile file(storage);

    // The empty middle entry still takes number 2, so /alpha lands in Kat3 and NrOf becomes 3;
    // Kat2 holds nothing and reading skips it.
    const QStringList entries{QStringLiteral("/zeta"), QString(), QStringLiteral("/alpha")};
    ASSERT_TRUE(PresetList::write(file, PresetList::ScanDirectories, entries));

    EXPECT_EQ(storage->writes().size(), 1) << "one rewrite for the whole list";
    EXPECT_EQ(file.readInt(PresetList::ScanDirectories, QStringLiteral("NrOf"), 0), 3);
    EXPECT_EQ(file.readString(PresetList::ScanDirectories, QStringLiteral("Kat3")), QStringLiteral("/alpha"));
    // Kat4 from the old list of four stays in the text, but NrOf of 3 keeps it from being read.
    EXPECT_EQ(file.readString(PresetList::ScanDirectories, QStringLiteral("Kat4")), QStringLiteral("/alt4"));
    EXPECT_EQ(PresetList::read(file, PresetList::ScanDirectories),
              (QStringList{QStringLiteral("/zeta"), QStringLiteral("/alpha")}));
}

TEST(PresetListTest, AFailedWriteIsReportedAndChangesNothing)
{
    const QByteArray before("[StdDirPicList]\nNrOf=1\nKat1=/bilder\n");
    auto storage = std::make_shared<RecordingSettingsStorage>(before);
    SettingsFile file(storage);
    // From here on every write to this storage fails with this message.
    storage->failWrites(QStringLiteral("Der Datenträger ist voll."));

    const Status status = PresetList::write(file, PresetList::PictureLinkDirectories,
                                            {QStringLiteral("/neu1"), QStringLiteral("/neu2")});

    EXPECT_FALSE(status);
    EXPECT_FALSE(status.error().isEmpty());
    // The stored text is byte for byte the original.
    EXPECT_EQ(storage->text(), before);
    EXPECT_EQ(PresetList::read(file, PresetList::PictureLinkDirectories),
              QStringList{QStringLiteral("/bilder")});
}
