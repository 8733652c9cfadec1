#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

// The date and time conventions of the program: German names and the forms "dd.mm.yyyy" and
// "hh:mm", fixed whatever locale the system or Qt runs with, because notes files and settings
// store dates in these forms.
class GermanDates
{
public:
    static QString formatDate(QDate date); // "dd.mm.yyyy"; empty for an invalid date
    static QString formatTime(QTime time); // "hh:mm", 24 hours; empty for an invalid time

    // Day of the week as QDate::dayOfWeek() counts it: 1 = Montag … 7 = Sonntag; empty otherwise.
    static QString dayName(int dayOfWeek);
    static QString shortDayName(int dayOfWeek); // "Mo" … "So"
    static QString monthName(int month);        // 1 = Januar … 12 = Dezember; empty otherwise

    // The 14-digit local time stamp "yyyymmddhhnnss" of the note times.
    static QString stamp(const QDateTime &moment);
    static std::optional<QDateTime> parseStamp(const QString &stamp);
    // A stamp shown as a date: "dd.mm.yyyy" cut out of the stamp's characters.
    static QString stampAsDate(const QString &stamp);

    // Exactly two digits, ".", two digits, ".", four digits, naming a real day.
    static std::optional<QDate> parseDate(const QString &text);
};
