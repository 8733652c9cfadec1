/*
 * Checks that BuildStamp's text is two digits, two digits and four digits joined by dots, then a
 * comma and a time, and that year() equals the four digits at offset 6.
 */
#include "app/BuildStamp.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(BuildStamp, HasTheAboutBoxForm)
{
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}, \\d\\d:\\d\\d:\\d\\d$"))
                    .match(BuildStamp::text())
                    .hasMatch())
        << BuildStamp::text().toStdString();
    EXPECT_EQ(BuildStamp::year(), BuildStamp::text().mid(6, 4));
}
