#include "reminders/DateChangeWatch.h"

#include <gtest/gtest.h>

namespace {

QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute));
}

TEST(DateChangeWatchTest, FiresOnceWhenTheClockPassesMidnight)
{
    DateChangeWatch watch;
    EXPECT_FALSE(watch.tick(at(15, 9))); // no file open yet
    watch.start(at(15, 9));
    EXPECT_FALSE(watch.tick(at(15, 23, 59)));
    EXPECT_TRUE(watch.tick(at(16, 0, 0)));
    EXPECT_FALSE(watch.tick(at(16, 0, 1)));
    EXPECT_FALSE(watch.tick(at(16, 12)));
    // A computer woken after days away sees one change, not one per day.
    EXPECT_TRUE(watch.tick(at(19, 8)));
    EXPECT_FALSE(watch.tick(at(19, 8, 1)));
    watch.stop();
    EXPECT_FALSE(watch.tick(at(20, 8)));
}

} // namespace
