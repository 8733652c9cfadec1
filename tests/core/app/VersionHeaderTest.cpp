#include "app/VersionHeader.h"

#include <gtest/gtest.h>

namespace {

QString headerLine(const char *fields)
{
    return QString::fromLatin1(fields).replace(QLatin1Char('|'), QChar(0x01));
}

} // namespace

TEST(VersionHeader, ReadsTheFields)
{
    VersionHeader header;
    ASSERT_TRUE(ParseVersionHeader(headerLine("@cx-VER@|QBX20|4.0|40|MAC|1234|geheim\x03|"), header));
    EXPECT_EQ(header.productCode, QStringLiteral("QBX20"));
    EXPECT_EQ(header.programVersion, QStringLiteral("4.0"));
    EXPECT_EQ(header.fileVersion, QStringLiteral("40"));
    EXPECT_EQ(header.platform, QStringLiteral("MAC"));
    EXPECT_EQ(header.liveNoteCount, 1234);
    EXPECT_EQ(header.password, QStringLiteral("geheim\x03"));

    // A shorter header keeps the leading values it lacks but never an old password.
    ASSERT_TRUE(ParseVersionHeader(headerLine("@cx-VER@|QBX21|||"), header));
    EXPECT_EQ(header.productCode, QStringLiteral("QBX21"));
    EXPECT_EQ(header.fileVersion, QString());
    EXPECT_EQ(header.platform, QStringLiteral("MAC"));
    EXPECT_EQ(header.liveNoteCount, 1234);
    EXPECT_EQ(header.password, QString());

    ASSERT_TRUE(ParseVersionHeader(headerLine("@cx-VER@|QBX20|4.0|40|MAC|viele|"), header));
    EXPECT_EQ(header.liveNoteCount, 0);
}

TEST(VersionHeader, OtherLinesChangeNothing)
{
    VersionHeader header;
    header.productCode = QStringLiteral("vorher");
    for (const char *line : {"", "@cx-ver@|QBX20|4.0|40", "Stichwort|Notiz", " @cx-VER@|QBX20"})
        EXPECT_FALSE(ParseVersionHeader(headerLine(line), header)) << line;
    EXPECT_EQ(header.productCode, QStringLiteral("vorher"));
}
