/*
 * Formats and parses the program's fixed German date forms without QLocale. Dates, times and
 * 14-digit stamps are built piece by piece with appendNumber. They are parsed back with digitsAt,
 * which refuses anything but ASCII digits; QDate and QTime then check that the values name a real
 * day and time. Name lookups go through nameAt, which maps 1-based numbers onto the tables and
 * yields an empty string outside them.
 */
#include "GermanDates.h"

#include <array>

namespace {

// Monday comes first, as QDate::dayOfWeek counts, so index dayOfWeek − 1 picks the name.
const std::array<QString, 7> dayNames = {QStringLiteral("Montag"),   QStringLiteral("Dienstag"),
                                         QStringLiteral("Mittwoch"), QStringLiteral("Donnerstag"),
                                         QStringLiteral("Freitag"),  QStringLiteral("Samstag"),
                                         QStringLiteral("Sonntag")};

const std::array<QString, 7> shortDayNames = {
    QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"), QStringLiteral("Do"),
    QStringLiteral("Fr"), QStringLiteral("Sa"), QStringLiteral("So")};

const std::array<QString, 12> monthNames = {
    QStringLiteral("Januar"),  QStringLiteral("Februar"),  QStringLiteral("März"),
    QStringLiteral("April"),   QStringLiteral("Mai"),      QStringLiteral("Juni"),
    QStringLiteral("Juli"),    QStringLiteral("August"),   QStringLiteral("September"),
    QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};

// Digits are written by hand: QDate::toString and QLocale may use other digits or names.
void appendNumber(QString &text, int value, int digits)
{
    // rightJustified pads but never cuts: year 12345 stays five digits, so the text can outgrow
    // the reserved size.
    text.append(QString::number(value).rightJustified(digits, QLatin1Char('0')));
}

// The value of `count` ASCII digits at `position`; nothing when one of them is not a digit.
std::optional<int> digitsAt(const QString &text, qsizetype position, int count)
{
    // The range must lie inside the text; parseStamp and parseDate check the length before
    // calling.
    int value = 0;
    for (qsizetype i = position; i < position + count; ++i) {
        const char16_t c = text.at(i).unicode();
        // Only '0' to '9' count, so signs, spaces and digits of other scripts are refused.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return value;
}

template <std::size_t N> QString nameAt(const std::array<QString, N> &names, int number)
{
    // Day number 0 or 8 gives an empty string instead of reading outside the array.
    return number >= 1 && number <= int(N) ? names[std::size_t(number - 1)] : QString();
}

} // namespace

QString GermanDates::formatDate(QDate date)
{
    if (!date.isValid())
        return {};
    QString text;
    text.reserve(10);
    appendNumber(text, date.day(), 2);
    text.append(QLatin1Char('.'));
    appendNumber(text, date.month(), 2);
    text.append(QLatin1Char('.'));
    // The year is padded to four digits, so year 5 becomes "0005".
    appendNumber(text, date.year(), 4);
    return text;
}

QString GermanDates::formatTime(QTime time)
{
    if (!time.isValid())
        return {};
    QString text;
    text.reserve(5);
    appendNumber(text, time.hour(), 2);
    text.append(QLatin1Char(':'));
    appendNumber(text, time.minute(), 2);
    return text;
}

QString GermanDates::dayName(int dayOfWeek)
{
    return nameAt(dayNames, dayOfWeek);
}

QString GermanDates::shortDayName(int dayOfWeek)
{
    return nameAt(shortDayNames, dayOfWeek);
}

QString GermanDates::monthName(int month)
{
    return nameAt(monthNames, month);
}

QString GermanDates::stamp(const QDateTime &moment)
{
    if (!moment.isValid())
        return {};
    // The date and time are taken in the moment's own time spec, without conversion.
    const QDate date = moment.date();
    const QTime time = moment.time();
    QString text;
    text.reserve(14);
    appendNumber(text, date.year(), 4);
    appendNumber(text, date.month(), 2);
    appendNumber(text, date.day(), 2);
    appendNumber(text, time.hour(), 2);
    appendNumber(text, time.minute(), 2);
    appendNumber(text, time.second(), 2);
    return text;
}

std::optional<QDateTime> GermanDates::parseStamp(const QString &stamp)
{
    // The exact length is checked first, so digitsAt never reads past the end; a 13-character text
    // is refused.
    if (stamp.size() != 14)
        return std::nullopt;
    const auto year = digitsAt(stamp, 0, 4), month = digitsAt(stamp, 4, 2), day = digitsAt(stamp, 6, 2);
    const auto hour = digitsAt(stamp, 8, 2), minute = digitsAt(stamp, 10, 2), second = digitsAt(stamp, 12, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second);
    // The digit checks alone would allow month 13 or hour 25; QDate and QTime reject both.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // The result is built in local time, matching what stamp writes.
    return QDateTime(date, time);
}

QString GermanDates::stampAsDate(const QString &stamp)
{
    // Characters 6–7 give the day, 4–5 the month and 0–3 the year; the stamp is not checked, so a
    // shorter text gives shorter pieces.
    return stamp.mid(6, 2) + QLatin1Char('.') + stamp.mid(4, 2) + QLatin1Char('.') + stamp.left(4);
}

std::optional<QDate> GermanDates::parseDate(const QString &text)
{
    // The length and both dots are checked first, so digitsAt reads only within the ten
    // characters.
    if (text.size() != 10 || text.at(2) != QLatin1Char('.') || text.at(5) != QLatin1Char('.'))
        return std::nullopt;
    const auto day = digitsAt(text, 0, 2), month = digitsAt(text, 3, 2), year = digitsAt(text, 6, 4);
    if (!day || !month || !year)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    // Day 31 in month 02 passes the digit checks, but QDate rejects it.
    if (!date.isValid())
        return std::nullopt;
    return date;
}
