/*
 * Checks MailRecipientLists, which holds the To, Cc and Bcc lists built from a RecipientGroup, and
 * the counter and field texts shown with them. addGroup merges a saved group without adding an
 * address twice, but append adds every time. move sends chosen rows to another kind in reverse
 * order and skips addresses already there. remove drops rows by index, shift swaps neighbours and
 * clear empties one kind. The group helper fills the three lists in To, Cc, Bcc order.
 */
#include "QStringPrinter.h"
#include "output/MailRecipientLists.h"
#include "output/MailTexts.h"

#include <gtest/gtest.h>

namespace {

// The lists go in To, Cc, Bcc order, which is the order the tests read back through RecipientKind.
RecipientGroup group(QStringList to, QStringList cc, QStringList bcc)
{
    return {{std::move(to), std::move(cc), std::move(bcc)}};
}

} // namespace

TEST(MailRecipientListsTest, GroupsAddOnceButTheGridAddsAgain)
{
    MailRecipientLists lists(group({QStringLiteral("a")}, {}, {}));
    const RecipientGroup saved = group({QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c")}, {});
    lists.addGroup(saved);
    // Merging the same group twice leaves a and b once each in To: a was there from the start, and
    // the second call adds nothing.
    lists.addGroup(saved);
    EXPECT_EQ(lists.group().lists, group({QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c")}, {}).lists);

    // append does no such check, so two appends of b after the merged b give three b's.
    lists.append(RecipientKind::To, {QStringLiteral("b")});
    lists.append(RecipientKind::To, {QStringLiteral("b")});
    EXPECT_EQ(lists.items(RecipientKind::To),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("b")}));
}

TEST(MailRecipientListsTest, MovedItemsArriveInReverseOrderWithoutDuplicates)
{
    MailRecipientLists lists(group({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")},
                                   {QStringLiteral("c")}, {}));
    // Rows 0, 2 and 3 (a, c, d) leave To and arrive last index first. c is already in Cc and is
    // skipped, so Cc becomes c, d, a.
    lists.move(RecipientKind::To, {0, 2, 3}, RecipientKind::Cc);
    EXPECT_EQ(lists.items(RecipientKind::To), QStringList{QStringLiteral("b")});
    EXPECT_EQ(lists.items(RecipientKind::Cc), (QStringList{QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("a")}));

    // Moving rows within the same kind changes nothing, so the count stays 3.
    lists.move(RecipientKind::Cc, {0}, RecipientKind::Cc);
    EXPECT_EQ(lists.items(RecipientKind::Cc).size(), 3);

    // Indices 2 and 0 remove a and c, and index 7 is out of range and is ignored, which leaves
    // only d.
    lists.remove(RecipientKind::Cc, {2, 0, 7});
    EXPECT_EQ(lists.items(RecipientKind::Cc), QStringList{QStringLiteral("d")});
    lists.clear(RecipientKind::To);
    lists.clear(RecipientKind::Cc);
    EXPECT_TRUE(lists.isEmpty());
}

TEST(MailRecipientListsTest, ShiftingStopsAtTheEnds)
{
    MailRecipientLists lists(group({QStringLiteral("a"), QStringLiteral("b")}, {}, {}));
    // shift returns the new index, or -1 when the start index is invalid or the step would leave
    // the two items.
    EXPECT_EQ(lists.shift(RecipientKind::To, 0, -1), -1);
    EXPECT_EQ(lists.shift(RecipientKind::To, 1, +1), -1);
    EXPECT_EQ(lists.shift(RecipientKind::To, -1, +1), -1);
    // A valid step swaps a and b and returns the new index 1.
    EXPECT_EQ(lists.shift(RecipientKind::To, 0, +1), 1);
    EXPECT_EQ(lists.items(RecipientKind::To), (QStringList{QStringLiteral("b"), QStringLiteral("a")}));
}

TEST(MailRecipientListsTest, CountersAndFields)
{
    // ListCounterText shows a zero-based row plus one. When nothing is selected it shows 0 in a
    // non-empty list, but -1 as it stands in an empty one. GridCounterText shows 0 in that case.
    EXPECT_EQ(ListCounterText(-1, 0), QStringLiteral("Anzahl: -1 von 0"));
    EXPECT_EQ(ListCounterText(-1, 3), QStringLiteral("Anzahl: 0 von 3"));
    EXPECT_EQ(ListCounterText(1, 3), QStringLiteral("Anzahl: 2 von 3"));
    EXPECT_EQ(GridCounterText(-1, 0), QStringLiteral("Anzahl: 0 von 0"));
    EXPECT_EQ(MailTexts::removeEntries(1), QStringLiteral("[1] Eintrag entfernen"));
    EXPECT_EQ(MailTexts::removeEntries(2), QStringLiteral("[2] Einträge entfernen"));
    // RecipientField skips empty entries and joins the rest with a comma and a blank.
    EXPECT_EQ(RecipientField({QString(), QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("a, b"));
}
