#include "store/Win1252.h"

#include <gtest/gtest.h>

namespace {

QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

TEST(Win1252Test, EveryByteSurvivesDecodingAndEncoding)
{
    const QString text = Win1252::decode(allBytes());
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(Win1252::encode(text), allBytes());
    EXPECT_TRUE(Win1252::canEncode(text));

    // The undefined bytes map to the control characters of the same value ...
    for (const int undefinedByte : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(text[undefinedByte].unicode(), undefinedByte);
    // ... and the defined ones to the code page's characters, not to Latin-1.
    EXPECT_EQ(text[0x80], QChar(u'€'));
    EXPECT_EQ(text[0x84], QChar(u'„'));
    EXPECT_EQ(text[0x9F], QChar(u'Ÿ'));
    EXPECT_EQ(text[0xE4], QChar(u'ä'));
    EXPECT_EQ(text[0xFF], QChar(u'ÿ'));
}

TEST(Win1252Test, CharactersWithoutCodeAreDroppedAndReportedOnce)
{
    // U+0080 is a control character the code page does not carry (0x80 is the euro sign).
    const QString text = QString::fromUtf8("a\u0444€b\u0444😀\u0080c😀");
    QString lost = QStringLiteral("stale");
    EXPECT_EQ(Win1252::encode(text, &lost), QByteArray("a\x80"
                                                       "bc"));
    EXPECT_EQ(lost, QString::fromUtf8("\u0444😀\u0080"));
    EXPECT_FALSE(Win1252::canEncode(text));
    EXPECT_FALSE(Win1252::canEncode(QString::fromUtf8("😀")));
    EXPECT_TRUE(Win1252::canEncode(QString::fromUtf8("Grüße, „Zitat“ – 5 €")));
}

} // namespace
