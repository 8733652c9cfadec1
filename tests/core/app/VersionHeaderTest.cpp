#include "app/VersionHeader.h"

#include <gtest/gtest.h>

namespace {

QByteArray headerLine(const char *fields)
{
    return QByteArray(fields).replace('|', '\x01');
}

bool parse(const QByteArray &line, VersionHeader &header)
{
    return ParseVersionHeader(line, [](QByteArrayView bytes) { return QString::fromUtf8(bytes); }, header);
}

} // namespace

TEST(VersionHeader, ReadsTheFields)
{
    VersionHeader header;
    ASSERT_TRUE(parse(headerLine("@cx-VER@|QBX20|4.0|40|MAC|1234|geheim\x03|"), header));
    EXPECT_EQ(header.productCode, QStringLiteral("QBX20"));
    EXPECT_EQ(header.programVersion, QStringLiteral("4.0"));
    EXPECT_EQ(header.fileVersion, QStringLiteral("40"));
    EXPECT_EQ(header.platform, QStringLiteral("MAC"));
    EXPECT_EQ(header.liveNoteCount, 1234);
    EXPECT_EQ(header.password, QStringLiteral("geheim\x03"));

    // A shorter header keeps the leading values it lacks but never an old password.
    ASSERT_TRUE(parse(headerLine("@cx-VER@|QBX21|||"), header));
    EXPECT_EQ(header.productCode, QStringLiteral("QBX21"));
    EXPECT_EQ(header.fileVersion, QString());
    EXPECT_EQ(header.platform, QStringLiteral("MAC"));
    EXPECT_EQ(header.liveNoteCount, 1234);
    EXPECT_EQ(header.password, QString());

    ASSERT_TRUE(parse(headerLine("@cx-VER@|QBX20|4.0|40|MAC|viele|"), header));
    EXPECT_EQ(header.liveNoteCount, 0);
}

// The password is a byte string: every byte of field 7 stays one character (its Windows-1252 one),
// also where the bytes happen to form UTF-8 and the rest of the line is read as UTF-8.
TEST(VersionHeader, ThePasswordIsTakenAsTheBytesInTheLine)
{
    VersionHeader header;
    ASSERT_TRUE(parse(headerLine("@cx-VER@|QBX20|4.0|40|MAC|1|U\xC5\xBF\x80\xFF\x03|\xC3\xA4"), header));
    EXPECT_EQ(header.password, QString::fromUtf8("UÅ¿€ÿ\x03"));
    EXPECT_EQ(header.field8, QString::fromUtf8("ä"));
}

TEST(VersionHeader, OtherLinesChangeNothing)
{
    VersionHeader header;
    header.productCode = QStringLiteral("vorher");
    for (const char *line : {"", "@cx-ver@|QBX20|4.0|40", "Stichwort|Notiz", " @cx-VER@|QBX20"})
        EXPECT_FALSE(parse(headerLine(line), header)) << line;
    EXPECT_EQ(header.productCode, QStringLiteral("vorher"));
}
