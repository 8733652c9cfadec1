#include "StoreTestSupport.h"
#include "store/NotesFileSaver.h"

using StoreTest::LoadRig;

// A formatted note of an old file keeps umlauts, the euro sign and Cyrillic letters, and the file
// is written as UTF-8 at the next save, since Windows-1252 has no Cyrillic.
TEST(FormattedOldNoteTest, UnicodeCharactersSurviveLoadingAndSaving)
{
    LoadRig rig;
    rig.ui.answer(Interaction::Answer::Yes); // take the 1.x file over
    const LoadOutcome outcome = rig.load("alt.hdb", TestFileBytes(FixturePath("v10-rtf.hdb")));
    ASSERT_TRUE(outcome.loaded);
    ASSERT_EQ(rig.store.notes().count(), 1);
    const QString expected = QStringLiteral("Grüße € 5\x02Привет");
    EXPECT_EQ(rig.store.notes()[0].Notiz, expected);

    const QString saved = rig.path("alt.dbqbx");
    ASSERT_TRUE(NotesFileSaver(rig.store).save(saved));
    const QByteArray bytes = TestFileBytes(saved);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains(expected.toUtf8()));
}
