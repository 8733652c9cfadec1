#pragma once

#include <QDate>
#include <QString>

// The month the date chooser shows, with its chosen day: the days laid out in weeks from Monday
// to Sunday, six rows, day 1 in the column of its weekday. Years run from 1 to 9999; the day is
// always one of the month's days.
class CalendarPage
{
public:
    static constexpr int Rows = 6;
    static constexpr int Columns = 7;
    static constexpr int FirstYear = 1;
    static constexpr int LastYear = 9999;

    struct Cell
    {
        int row = 0;
        int column = 0;
        bool operator==(const Cell &other) const = default;
    };

    // An invalid date shows the first day of the first year.
    explicit CalendarPage(QDate date);

    int year() const { return m_year; }
    int month() const { return m_month; }
    int day() const { return m_day; }
    QDate date() const { return QDate(m_year, m_month, m_day); }

    // Another year with month and day kept; a day the month lacks there (29 February in a common
    // year) becomes the month's last day.
    void changeYear(int delta);
    // Another month, from its first day.
    void setMonth(int month);
    // A day of the month; anything else leaves the day as it is and gives false.
    bool setDay(int day);
    void setDate(QDate date);

    // The day shown in a cell of the six weeks; 0 for a cell before day 1 or after the last day.
    int dayAt(Cell cell) const;
    // Where the chosen day is shown.
    Cell cellOfDay() const;

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);
    // "Jan" … "Dez".
    static QString monthCaption(int month);
    // The day as the grid shows it: "01" … "31".
    static QString dayText(int day);

private:
    // The column of day 1: 0 for Monday … 6 for Sunday.
    int firstColumn() const;

    int m_year = FirstYear;
    int m_month = 1;
    int m_day = 1;
};
