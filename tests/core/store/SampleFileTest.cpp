#include "StoreTestSupport.h"

#include "store/NotesFileWriter.h"

using namespace StoreTest;

// The sample file that new users start with must open without a single question or warning and
// come back byte for byte when saved unchanged.
TEST(SampleFile, OpensQuietlyAndSavesUnchanged)
{
    LoadRig rig;
    const QByteArray original = TestFileBytes(FixturePath("../../resources/Beispiel.dbqbx"));
    ASSERT_FALSE(original.isEmpty());

    const LoadOutcome outcome = rig.load("Beispiel.dbqbx", original);

    ASSERT_TRUE(outcome.loaded);
    EXPECT_TRUE(rig.ui.texts().isEmpty()) << rig.ui.texts().join(" | ").toStdString();
    EXPECT_FALSE(rig.store.isModified());
    EXPECT_GE(rig.store.notes().count(), 12);
    EXPECT_FALSE(rig.store.filters().isEmpty());
    EXPECT_FALSE(rig.store.textBlocks().isEmpty());

    // An empty storage list falls back to the program data directory on loading; without that
    // entry the saved file must be the original.
    EXPECT_EQ(rig.store.storageList(), QStringList{rig.path("config")});
    rig.store.storageList().clear();
    ASSERT_TRUE(NotesFileWriter(rig.store).save(rig.path("saved.dbqbx")));
    EXPECT_EQ(TestFileBytes(rig.path("saved.dbqbx")), original);
}
