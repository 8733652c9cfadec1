// Looking into a file (the command-line tool's info and export, another file's favourites) reads it
// like opening it does, but asks nothing about converting it and changes nothing on disk.
#include "StoreTestSupport.h"
#include "store/StoreTexts.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace StoreTest;

namespace {

struct LookCase
{
    const char *name;
    const char *fixture;
    QStringList messages;
    int notes;
};

class ReadOnlyLoading : public ::testing::TestWithParam<LookCase>
{
};

TEST_P(ReadOnlyLoading, ReadsOlderVersionsWithoutQuestionCopyOrMemory)
{
    const LookCase &c = GetParam();
    LoadRig rig;
    const QByteArray original = TestFileBytes(FixturePath(c.fixture));
    ASSERT_TRUE(WriteTestFile(rig.path("x.hdb"), original));
    const QStringList filesBefore = QDir(rig.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const LoadOutcome outcome = rig.loader.load(rig.path("x.hdb"), LoadMode::ReadOnly);
    ASSERT_TRUE(outcome.loaded);
    EXPECT_EQ(rig.store.notes().count(), c.notes);
    EXPECT_EQ(rig.ui.texts(), c.messages); // no old-version notice, no takeover question
    EXPECT_FALSE(outcome.rememberAsLastFile);
    EXPECT_FALSE(outcome.addToReopenList);
    EXPECT_FALSE(outcome.oldVersionCopyMade);
    EXPECT_FALSE(rig.store.hasOldVersionCopy());
    EXPECT_EQ(QDir(rig.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
    EXPECT_EQ(TestFileBytes(rig.path("x.hdb")), original);
}

INSTANTIATE_TEST_SUITE_P(
    Store, ReadOnlyLoading,
    ::testing::Values(LookCase{"v10", "v10.hdb", {}, 2}, LookCase{"v25", "v25.hdb", {}, 2},
                      LookCase{"v35", "v35-win32.hdb", {StoreTexts::WindowsFile35Notice}, 1}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
