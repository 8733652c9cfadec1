/*
 * Tests the calendar dialog with the clock pinned to 13.12.2026 and the dialog opened on
 * 15.03.2024. In the day grid mCalSG, row 0 holds weekday names with Monday in column 0. The days
 * follow from row 1 on, each in its weekday column, and the cells outside the month stay empty.
 * The month grid sgMonth shows abbreviated month names. The test moves the date with the year
 * buttons, month cell clicks and day cell clicks, calling the grid handlers directly, and reads
 * the result through date() and the widgets.
 */
#include "reminders/Tf_caldlg.h"
#include "PinnedClock.h"
#include "QStringPrinter.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

class CalendarDialogTest : public ::testing::Test
{
protected:
    QTableWidget *days() const { return dialog.findChild<QTableWidget *>(QStringLiteral("mCalSG")); }
    QString dayCell(int row, int column) const { return days()->item(row, column)->text(); }
    // The day grid's selected cell, as the user sees it.
    QString selectedDay() const { return dayCell(days()->currentRow(), days()->currentColumn()); }
    QString year() const { return dialog.findChild<QLabel *>(QStringLiteral("pnYear"))->text(); }
    QString month() const
    {
        const auto *months = dialog.findChild<QTableWidget *>(QStringLiteral("sgMonth"));
        return months->currentItem()->text();
    }
    void click(const char *button) { dialog.findChild<QPushButton *>(QString::fromLatin1(button))->click(); }

    PinnedClock clock{QDateTime(QDate(2026, 12, 13), QTime(10, 0))};
    Tf_caldlg dialog{QDate(2024, 3, 15)};
};

TEST_F(CalendarDialogTest, ShowsTheDateAndMovesByYearMonthAndDay)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Datum wählen"));
    EXPECT_EQ(year(), QStringLiteral("2024"));
    EXPECT_EQ(month(), QStringLiteral("Mär"));
    EXPECT_EQ(selectedDay(), QStringLiteral("15"));

    click("bnYearMinus");
    EXPECT_EQ(dialog.date(), QDate(2023, 3, 15));
    EXPECT_EQ(year(), QStringLiteral("2023"));
    click("bnYearPlus");

    // "Feb": the second cell of the first row; February 2024 begins on a Thursday.
    dialog.sgMonthMouseUp(0, 1);
    EXPECT_EQ(dialog.date(), QDate(2024, 2, 1));
    EXPECT_EQ(dayCell(0, 3), QStringLiteral("Do"));
    // February 1st, a Thursday, sits in column 3 of the first day row, and the 29th lands in row 5
    // of the same column.
    EXPECT_EQ(dayCell(1, 3), QStringLiteral("01"));
    EXPECT_EQ(dayCell(5, 3), QStringLiteral("29"));
    EXPECT_EQ(dayCell(5, 4), QString());

    dialog.mCalSGClick(5, 3);
    EXPECT_EQ(dialog.date(), QDate(2024, 2, 29));
    // An empty cell and the weekday names choose nothing; the chosen day stays selected.
    for (const auto &[row, column] : {std::pair{5, 4}, std::pair{0, 0}}) {
        dialog.mCalSGClick(row, column);
        EXPECT_EQ(dialog.date(), QDate(2024, 2, 29));
        EXPECT_EQ(selectedDay(), QStringLiteral("29"));
    }
    // There is no 29 February in 2025, so the date is clamped to the 28th.
    click("bnYearPlus");
    EXPECT_EQ(dialog.date(), QDate(2025, 2, 28));
    EXPECT_EQ(selectedDay(), QStringLiteral("28"));

    // HeuteClick takes the date from the pinned clock, not from the system time.
    dialog.HeuteClick();
    EXPECT_EQ(dialog.date(), QDate(2026, 12, 13));
    EXPECT_EQ(month(), QStringLiteral("Dez"));
}

} // namespace
