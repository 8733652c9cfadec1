/*
 * Exercises TextBlockList over the store of a fresh Session. Blocks are kept sorted by name
 * without regard to case, and a typed beginning finds the first matching row. Adding, replacing
 * and removing write the blocks into the store in stored form and mark it modified.
 */
#include "editing/TextBlockList.h"
#include "QStringPrinter.h"
#include "app/Session.h"

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so store already refers to the session's store when
// blocks is constructed from it.
class TextBlocks : public ::testing::Test
{
protected:
    Session session;
    NoteStore &store = session.store();
    TextBlockList blocks{store};
};

TEST_F(TextBlocks, AreListedIgnoringCaseAndFoundByTheBeginningOfTheirName)
{
    blocks.add(QStringLiteral("Gruss"), QStringLiteral("Viele Grüße"));
    blocks.add(QStringLiteral("anfrage"), QStringLiteral("Sehr geehrte"));
    blocks.add(QStringLiteral("Absage"), QString());
    EXPECT_EQ(blocks.names(), QStringList({"Absage", "anfrage", "Gruss"}));

    const struct
    {
        const char *typed;
        int row;
    } cases[] = {{"gr", 2}, {"GR", 2}, {"an", 1}, {"a", 0}, {"x", -1}, {"grussx", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(blocks.findBeginning(QString::fromUtf8(c.typed)), c.row) << c.typed;
}

TEST_F(TextBlocks, KeepLineBreaksInStoredFormAndNoSeparatorSplitsTheirLine)
{
    const int row = blocks.add(QStringLiteral("Brief\x01Kopf"), QStringLiteral("Zeile 1\r\nZeile\x01 2"));
    EXPECT_TRUE(store.isModified());
    ASSERT_EQ(store.textBlocks().count(), 1);
    // The stored entry is name, \x01, text. The \x01 in each part became a blank and \r\n became
    // \x02, so the entry splits at exactly one place.
    EXPECT_EQ(store.textBlocks().at(0), QStringLiteral("Brief Kopf\x01Zeile 1\x02Zeile  2"));
    EXPECT_EQ(blocks.name(row), QStringLiteral("Brief Kopf"));
    EXPECT_EQ(blocks.text(row), QStringLiteral("Zeile 1\nZeile  2"));
}

TEST_F(TextBlocks, RenamingMovesTheBlockToItsPlaceAndDeletingReportsTheChange)
{
    blocks.add(QStringLiteral("Anfang"), QStringLiteral("a"));
    blocks.add(QStringLiteral("Mitte"), QStringLiteral("m"));
    blocks.add(QStringLiteral("Zuletzt"), QStringLiteral("z"));

    // Renaming Anfang to Schluss sorts it after Mitte, so replace returns the block's new row, 1.
    EXPECT_EQ(blocks.replace(0, QStringLiteral("Schluss"), QStringLiteral("s")), 1);
    EXPECT_EQ(blocks.names(), QStringList({"Mitte", "Schluss", "Zuletzt"}));
    EXPECT_EQ(blocks.text(1), QStringLiteral("s"));

    // Clearing the flag first shows that remove itself sets it again.
    session.setModified(false);
    blocks.remove(0);
    EXPECT_EQ(blocks.names(), QStringList({"Schluss", "Zuletzt"}));
    EXPECT_TRUE(session.isModified());
}

} // namespace
