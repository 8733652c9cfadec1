/*
 * Keeps a year from 1 to 9999, a month and a day that the month really has, and maps days to and
 * from the cells of a six-by-seven grid whose weeks start on Monday. Each setter clamps, resets or
 * refuses rather than storing an impossible day, so date() gets valid parts.
 */
#include "CalendarPage.h"

#include "app/GermanDates.h"

#include <algorithm>

CalendarPage::CalendarPage(QDate date)
{
    setDate(date);
}

void CalendarPage::changeYear(int delta)
{
    m_year = std::clamp(m_year + delta, FirstYear, LastYear);
    // Example: 29 February 2024 with delta 1 gives 2025, where February has 28 days, so the day
    // becomes 28.
    m_day = std::min(m_day, daysInMonth(m_year, m_month));
}

void CalendarPage::setMonth(int month)
{
    m_month = std::clamp(month, 1, 12);
    m_day = 1;
}

bool CalendarPage::setDay(int day)
{
    if (day < 1 || day > daysInMonth(m_year, m_month))
        return false;
    m_day = day;
    return true;
}

void CalendarPage::setDate(QDate date)
{
    if (!date.isValid() || date.year() < FirstYear || date.year() > LastYear)
        return;
    m_year = date.year();
    m_month = date.month();
    m_day = date.day();
}

int CalendarPage::dayAt(Cell cell) const
{
    // Example: a month whose 1st is a Wednesday has firstColumn 2, so row 1, column 3 gives 1*7 +
    // 3 - 2 + 1 = 9.
    const int day = cell.row * Columns + cell.column - firstColumn() + 1;
    return day >= 1 && day <= daysInMonth(m_year, m_month) ? day : 0;
}

CalendarPage::Cell CalendarPage::cellOfDay() const
{
    // The inverse of dayAt: day 9 with firstColumn 2 gives slot 10, which is row 1, column 3.
    const int slot = firstColumn() + m_day - 1;
    return {slot / Columns, slot % Columns};
}

int CalendarPage::firstColumn() const
{
    // Qt's dayOfWeek counts Monday as 1 and Sunday as 7.
    return QDate(m_year, m_month, 1).dayOfWeek() - 1;
}

bool CalendarPage::isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CalendarPage::daysInMonth(int year, int month)
{
    switch (month) {
    case 2:
        return isLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

QString CalendarPage::monthCaption(int month)
{
    // The month's name cut to three letters gives the grid's texts, "Mär" included.
    return GermanDates::monthName(month).left(3);
}

QString CalendarPage::dayText(int day)
{
    // Width 2 with a zero fill pads single digits, so 7 becomes "07".
    return QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
}
