/*
 * Tests CalendarPage, which lays out one month on a grid of Rows by Columns cells starting on
 * Monday and holds a selected date. changeYear, setMonth, setDay and setDate change that date
 * within the valid range. weeks renders the grid through dayAt, which gives 0 for an empty cell,
 * and dayText, so a whole month can be compared as text.
 */
#include "reminders/CalendarPage.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using Cell = CalendarPage::Cell;

// The grid as text, one week per line, "--" for an empty cell.
QStringList weeks(const CalendarPage &page)
{
    QStringList lines;
    for (int row = 0; row < CalendarPage::Rows; ++row) {
        QStringList cells;
        for (int column = 0; column < CalendarPage::Columns; ++column) {
            const int day = page.dayAt({row, column});
            // dayText pads to two digits, as the 01 in the expected grid shows.
            cells << (day == 0 ? QStringLiteral("--") : CalendarPage::dayText(day));
        }
        lines << cells.join(u' ');
    }
    return lines;
}

TEST(CalendarPageTest, LaysOutTheMonthFromMonday)
{
    const CalendarPage february2024(QDate(2024, 2, 10));
    // 1 February 2024 is a Thursday, so three empty cells come first. The sixth row is kept even
    // when it is empty.
    EXPECT_EQ(weeks(february2024), (QStringList{
                                       QStringLiteral("-- -- -- 01 02 03 04"),
                                       QStringLiteral("05 06 07 08 09 10 11"),
                                       QStringLiteral("12 13 14 15 16 17 18"),
                                       QStringLiteral("19 20 21 22 23 24 25"),
                                       QStringLiteral("26 27 28 29 -- -- --"),
                                       QStringLiteral("-- -- -- -- -- -- --"),
                                   }));
    // The selected 10th sits in row 1, column 5, which is the Saturday.
    EXPECT_EQ(february2024.cellOfDay(), (Cell{1, 5}));

    // A month of 31 days beginning on a Sunday needs all six weeks.
    const CalendarPage september2024(QDate(2024, 9, 30));
    // 1 September 2024 is a Sunday, the last cell of row 0, so the 30th falls on the Monday of row
    // 5.
    EXPECT_EQ(september2024.dayAt({0, 6}), 1);
    EXPECT_EQ(september2024.dayAt({5, 0}), 30);
    EXPECT_EQ(september2024.cellOfDay(), (Cell{5, 0}));
}

TEST(CalendarPageTest, MonthLengthsFollowTheGregorianRule)
{
    const struct
    {
        int year, month, days;
    } cases[] = {
        {2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29},  {2024, 1, 31},
        {2024, 4, 30}, {2024, 7, 31}, {2024, 8, 31}, {2024, 11, 30}, {2024, 12, 31},
    };
    // 1900 is divisible by 100 but not by 400, so it has 28 days; 2000 is divisible by 400 and has
    // 29.
    for (const auto &c : cases)
        EXPECT_EQ(CalendarPage::daysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    QStringList captions;
    for (int month = 1; month <= 12; ++month)
        captions << CalendarPage::monthCaption(month);
    // Captions are three-letter German month names, with Mär for March.
    EXPECT_EQ(captions.join(u' '), QStringLiteral("Jan Feb Mär Apr Mai Jun Jul Aug Sep Okt Nov Dez"));
}

TEST(CalendarPageTest, ChangingYearMonthAndDay)
{
    const struct
    {
        QDate start;
        int yearDelta;
        QDate expected;
    } yearCases[] = {
        {QDate(2024, 3, 15), -1, QDate(2023, 3, 15)},
        {QDate(2024, 2, 29), +1, QDate(2025, 2, 28)}, // no 29 February in 2025
        {QDate(2024, 2, 29), +4, QDate(2028, 2, 29)},
        {QDate(1, 1, 5), -1, QDate(1, 1, 5)}, // the first year is the last one back
        {QDate(9999, 12, 31), +1, QDate(9999, 12, 31)},
    };
    // changeYear keeps month and day where the target year has them, moves 29 February to the 28th
    // otherwise, and stops at years 1 and 9999.
    for (const auto &c : yearCases) {
        CalendarPage page(c.start);
        page.changeYear(c.yearDelta);
        EXPECT_EQ(page.date(), c.expected) << c.start.toString(Qt::ISODate).toStdString();
    }

    CalendarPage page(QDate(2024, 3, 15));
    // setMonth puts the day on the 1st, so 15 March becomes 1 February.
    page.setMonth(2);
    EXPECT_EQ(page.date(), QDate(2024, 2, 1));
    // setDay accepts only days of the current month: 29 exists in February 2024, while 30 and 0 do
    // not and leave the date as it was.
    EXPECT_TRUE(page.setDay(29));
    EXPECT_FALSE(page.setDay(30));
    EXPECT_FALSE(page.setDay(0));
    EXPECT_EQ(page.date(), QDate(2024, 2, 29));
    page.setDate(QDate(2026, 12, 13));
    EXPECT_EQ(page.date(), QDate(2026, 12, 13));
}

} // namespace
