/*
 * Runs the GermanDates checks once under each default Qt locale (English, Arabic and German), so
 * results must not follow QLocale's default. The fixture sets the default from the parameter and
 * restores it afterwards; the tests cover fixed-width dates and times, German names, stamps and
 * strict parsing.
 */
#include "app/GermanDates.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Whatever locale Qt was told to use, the German conventions must hold.
class GermanDatesTest : public ::testing::TestWithParam<QLocale::Language>
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(GetParam())); }
    void TearDown() override { QLocale::setDefault(m_saved); }

private:
    // Default-constructed when the fixture is built, before SetUp runs, so it holds the locale to
    // restore.
    QLocale m_saved;
};

} // namespace

TEST_P(GermanDatesTest, FormatsAndNames)
{
    const QDateTime moment(QDate(2024, 3, 5), QTime(7, 4, 9));
    EXPECT_EQ(GermanDates::formatDate(moment.date()), QStringLiteral("05.03.2024"));
    EXPECT_EQ(GermanDates::formatTime(moment.time()), QStringLiteral("07:04"));
    EXPECT_EQ(GermanDates::formatTime(QTime(23, 59)), QStringLiteral("23:59"));
    EXPECT_EQ(GermanDates::dayName(moment.date().dayOfWeek()), QStringLiteral("Dienstag"));
    EXPECT_EQ(GermanDates::shortDayName(Qt::Sunday), QStringLiteral("So"));
    EXPECT_EQ(GermanDates::monthName(moment.date().month()), QStringLiteral("März"));
    // A month out of range gives an empty string.
    EXPECT_EQ(GermanDates::monthName(13), QString());

    // The stamp is the date and time as fourteen digits, year first down to seconds, with no
    // separators.
    EXPECT_EQ(GermanDates::stamp(moment), QStringLiteral("20240305070409"));
    EXPECT_EQ(GermanDates::parseStamp(QStringLiteral("20240305070409")), moment);
    EXPECT_EQ(GermanDates::stampAsDate(QStringLiteral("20240305070409")), QStringLiteral("05.03.2024"));
}

TEST_P(GermanDatesTest, ParsesOnlyTheExactForms)
{
    EXPECT_EQ(GermanDates::parseDate(QStringLiteral("29.02.2024")), QDate(2024, 2, 29));
    for (const char *bad :
         {"29.02.2023", "1.2.2024", "01.02.24", "01-02-2024", "01.02.2024 ", "aa.bb.cccc", ""})
        EXPECT_FALSE(GermanDates::parseDate(QString::fromLatin1(bad))) << bad;
    // Too short, month 13, hour 25 and a non-digit each fail.
    for (const char *bad : {"2024030507040", "20241305070409", "20240305250409", "2024030507040x"})
        EXPECT_FALSE(GermanDates::parseStamp(QString::fromLatin1(bad))) << bad;
}

INSTANTIATE_TEST_SUITE_P(Locales, GermanDatesTest,
                         ::testing::Values(QLocale::English, QLocale::Arabic, QLocale::German));
