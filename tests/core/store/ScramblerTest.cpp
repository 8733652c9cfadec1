#include "store/Scrambler.h"
#include "store/Win1252.h"

#include <gtest/gtest.h>

namespace {

QString printableBytes()
{
    QByteArray bytes;
    for (int b = 32; b <= 254; ++b)
        bytes.append(char(b));
    return Win1252::decode(bytes);
}

TEST(ScramblerTest, StoredPasswordAddsThePositionToEachUtf8Byte)
{
    EXPECT_EQ(EncodePassword(QStringLiteral("a")), QStringLiteral("b"));
    // A repeated letter grows by one per position, so the key's parity alternates.
    EXPECT_EQ(EncodePassword(QStringLiteral("aaaa")), QStringLiteral("bcde"));
    // "ä" is C3 A4 in UTF-8; +1 and +2 give C4 A6, held as their Windows-1252 characters.
    EXPECT_EQ(EncodePassword(QStringLiteral("ä")), QStringLiteral("Ä¦"));
    EXPECT_EQ(EncodePassword(QString()), QString());

    for (const QString &typed : {QStringLiteral("Geheim"), QStringLiteral("Straße 12 €"),
                                 QString::fromUtf8("пароль😀"), QString(200, u'z')})
        EXPECT_EQ(DecodePassword(EncodePassword(typed)), typed) << qPrintable(typed);
}

TEST(ScramblerTest, PasswordMatchesOnlyTheExactTypedText)
{
    const QString stored = EncodePassword(QStringLiteral("Geheim"));
    EXPECT_TRUE(PasswordMatches(QStringLiteral("Geheim"), stored));
    EXPECT_FALSE(PasswordMatches(QStringLiteral("geheim"), stored));
    EXPECT_FALSE(PasswordMatches(QStringLiteral("Geheim "), stored));
    EXPECT_FALSE(PasswordMatches(QString(), stored));
    EXPECT_TRUE(PasswordMatches(QString(), QString())); // no password set, none given
}

TEST(ScramblerTest, PasswordWhoseStoredFormHoldsControlBytesDoesNotFitTheHeader)
{
    EXPECT_TRUE(PasswordFitsHeader(QStringLiteral("Geheim")));
    EXPECT_TRUE(PasswordFitsHeader(QString::fromUtf8("Grüße😀")));
    // 'a' (97) at position 158 gives 255; at position 159 it wraps round to 0.
    EXPECT_TRUE(PasswordFitsHeader(QString(158, u'a')));
    EXPECT_FALSE(PasswordFitsHeader(QString(159, u'a')));
    // A tab (9) at position 1 would be stored as a line feed.
    EXPECT_FALSE(PasswordFitsHeader(QStringLiteral("\tx")));
}

TEST(ScramblerTest, KnownAnswersFixDirectionParityAndOrder)
{
    struct Case
    {
        QString typedPassword;
        QString plain;
        QString scrambled;
    };
    const Case cases[] = {
        // Stored "b" (even): every byte +1, then reversed.
        {QStringLiteral("a"), QStringLiteral("abc"), QStringLiteral("@PSW@dcb")},
        // Stored "c" (odd): every byte -1, then reversed.
        {QStringLiteral("b"), QStringLiteral("abc"), QStringLiteral("@PSW@ba`")},
        // Stored "bc": +1, -1, +1 by step, then reversed.
        {QStringLiteral("aa"), QStringLiteral("abc"), QStringLiteral("@PSW@dab")},
        // 254 becomes 255; control characters and 255 stay as they are.
        {QStringLiteral("a"), QStringLiteral("þ\x02ÿ"), QStringLiteral("@PSW@ÿ\x02ÿ")},
        // Windows-1252 bytes, not code points: "€" is 0x80 and becomes 0x81.
        {QStringLiteral("a"), QStringLiteral("€"), QStringLiteral("@PSW@\u0081")},
    };
    for (const Case &c : cases) {
        const QString stored = EncodePassword(c.typedPassword);
        EXPECT_EQ(ScrambleText(c.plain, stored), c.scrambled) << qPrintable(c.plain);
    }
    // And back, with the opposite shift read from the end.
    EXPECT_EQ(UnscrambleText(QStringLiteral("@PSW@dab"), EncodePassword(QStringLiteral("aa"))),
              QStringLiteral("abc"));
}

class ScramblerRoundTripTest : public testing::TestWithParam<QString>
{
};

TEST_P(ScramblerRoundTripTest, EveryPrintableByteComesBackAndControlCharactersStayMirrored)
{
    const QString stored = EncodePassword(GetParam());
    const QString plain = printableBytes() + QStringLiteral("\x02Zeile 2\x01\x03");
    const QString scrambled = ScrambleText(plain, stored);

    ASSERT_TRUE(scrambled.startsWith(ScrambledPrefix));
    const QString body = scrambled.sliced(ScrambledPrefix.size());
    ASSERT_EQ(body.size(), plain.size());
    EXPECT_NE(body, plain);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (plain[i].unicode() < 32) {
            EXPECT_EQ(body[plain.size() - 1 - i], plain[i]) << i;
        }
    }
    EXPECT_EQ(UnscrambleText(scrambled, stored), plain);

    EXPECT_EQ(ScrambleLine(plain, stored), body);
    EXPECT_EQ(UnscrambleLine(body, stored), plain);
}

INSTANTIATE_TEST_SUITE_P(Passwords, ScramblerRoundTripTest,
                         testing::Values(QStringLiteral("a"), QStringLiteral("zzzzzzzz"),
                                         QStringLiteral("Geheim 2024"), QString::fromUtf8("Grüße€😀"),
                                         QString(300, u'x')));

TEST(ScramblerTest, LeavesTextsAloneWithoutPasswordOrWhenAlreadyScrambled)
{
    const QString plain = QStringLiteral("Notiz\x02mit Zeilen");
    const QString stored = EncodePassword(QStringLiteral("Geheim"));
    for (const QString &text : {plain, QStringLiteral("@PSW@abc")}) {
        EXPECT_EQ(ScrambleText(text, QString()), text);
        EXPECT_EQ(UnscrambleText(text, QString()), text);
        EXPECT_EQ(ScrambleLine(text, QString()), text);
        EXPECT_EQ(UnscrambleLine(text, QString()), text);
    }
    const QString once = ScrambleText(plain, stored);
    EXPECT_EQ(ScrambleText(once, stored), once);
    EXPECT_EQ(UnscrambleText(plain, stored), plain);
    EXPECT_EQ(ScrambleText(QString(), stored), ScrambledPrefix.toString());
    EXPECT_EQ(UnscrambleText(ScrambledPrefix.toString(), stored), QString());

    // A stored password without a single Windows-1252 character gives no key: nothing is changed.
    const QString keyless = QString::fromUtf8("😀");
    EXPECT_EQ(ScrambleText(plain, keyless), plain);
    EXPECT_EQ(UnscrambleText(once, keyless), once);
}

TEST(ScramblerTest, ReportsExactlyTheCharactersThatDoNotSurviveScrambling)
{
    EXPECT_EQ(CharactersLostByScrambling(QString::fromUtf8("aÿ\u0444\x1f"
                                                           "b😀ÿ\u0444")),
              QString::fromUtf8("ÿ\u0444\x1f😀"));
    EXPECT_EQ(CharactersLostByScrambling(QStringLiteral("Grüße\x02–€")), QString());

    // Tie the report to the transform: a character is reported exactly when it does not come back.
    const QString stored = EncodePassword(QStringLiteral("ab"));
    QByteArray allBytes;
    for (int b = 0; b < 256; ++b)
        allBytes.append(char(b));
    const QString everyCharacter = Win1252::decode(allBytes) + QString::fromUtf8("\u0444");
    for (const QChar c : everyCharacter) {
        const QString text(c);
        const bool survives = UnscrambleText(ScrambleText(text, stored), stored) == text;
        EXPECT_EQ(CharactersLostByScrambling(text).isEmpty(), survives) << int(c.unicode());
    }
}

} // namespace
