#include "reminders/ResubmissionEntry.h"
#include "StoredResubmission.h"

#include <gtest/gtest.h>

namespace {

const QDate Today(2024, 3, 15);

struct FieldCase
{
    const char *field;
    std::optional<QDate> date;
    const char *action;
    bool read;
    const char *rest;
    bool comesBackUnchanged;
};

TEST(ResubmissionEntryTest, ReadsEachPartAndWritesBackWhatItRead)
{
    const FieldCase cases[] = {
        {"07.03.2024|0|0", QDate(2024, 3, 7), "0", false, "", true},
        {"31.12.2026|1|1", QDate(2026, 12, 31), "1", true, "", true},
        // A value a later version might write: its action and further fields are kept.
        {"07.03.2024|2|0|x|y", QDate(2024, 3, 7), "2", false, "|x|y", true},
        // A damaged date is no date; the rest of the value still counts.
        {"31.02.2024|0|0", std::nullopt, "0", false, "", false},
        {"7.3.2024|0|1", std::nullopt, "0", true, "", false},
        {"|0|0", std::nullopt, "0", false, "", true},
        // Missing parts: only a stored "0" is unread.
        {"07.03.2024|0", QDate(2024, 3, 7), "0", true, "", false},
        {"07.03.2024", QDate(2024, 3, 7), "", true, "", false},
    };
    for (const FieldCase &c : cases) {
        SCOPED_TRACE(c.field);
        const std::optional<ResubmissionEntry> entry = ResubmissionEntry::fromField(stored(c.field));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->date, c.date);
        EXPECT_EQ(entry->action, QString::fromUtf8(c.action));
        EXPECT_EQ(entry->read, c.read);
        EXPECT_EQ(entry->rest, stored(c.rest));
        EXPECT_EQ(entry->toField() == stored(c.field), c.comesBackUnchanged)
            << entry->toField().toStdString();
        // Whatever was read, what is written reads back as the same entry.
        const std::optional<ResubmissionEntry> again = ResubmissionEntry::fromField(entry->toField());
        ASSERT_TRUE(again);
        EXPECT_EQ(again->date, entry->date);
        EXPECT_EQ(again->action, entry->action);
        EXPECT_EQ(again->read, entry->read);
        EXPECT_EQ(again->rest, entry->rest);
    }
    EXPECT_FALSE(ResubmissionEntry::fromField(u""));
}

TEST(ResubmissionEntryTest, DueForPresentationWhenPresentedAgainOnOrBeforeToday)
{
    const std::pair<const char *, bool> cases[] = {
        {"15.03.2024|0|0", true},  // today
        {"14.03.2024|0|1", true},  // already seen: still listed
        {"01.01.1999|0|0", true},  // long past
        {"16.03.2024|0|0", false}, // tomorrow
        {"15.03.2024|1|0", false}, // goes to the paper bin instead
        {"15.03.2024||0", false},  // no action
        {"31.02.2024|0|0", false}, // no such day
        {"15.3.2024|0|0", false},  // not the stored form
        {"15.03.2024", false},     // the date alone
        {"15.03.2024|0", true},    // no read flag
    };
    for (const auto &[field, due] : cases) {
        const std::optional<ResubmissionEntry> entry = ResubmissionEntry::fromField(stored(field));
        ASSERT_TRUE(entry) << field;
        EXPECT_EQ(entry->presentsAgain() && entry->isDue(Today), due) << field;
    }
}

} // namespace
