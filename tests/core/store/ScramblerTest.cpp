#include "store/Scrambler.h"
#include "store/Win1252.h"

#include <QStringList>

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
        // 254 becomes 255; control characters stay as they are.
        {QStringLiteral("a"), QStringLiteral("þ\x02"), QStringLiteral("@PSW@\x02ÿ")},
        // "ÿ" does not survive the shift: it travels as the escape mark (scrambled to 32 on a step
        // that adds one, to 254 on one that subtracts one) and its code point in six hex digits.
        {QStringLiteral("a"), QStringLiteral("ÿ"), QStringLiteral("@PSW@GG1111 ")},
        {QStringLiteral("b"), QStringLiteral("ÿ"), QStringLiteral("@PSW@EE////þ")},
        {QStringLiteral("a"), QStringLiteral("x🎂"), QStringLiteral("@PSW@394G21 y")},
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

// Every character a user can type comes back, also those the byte shift cannot carry: the bytes
// 31 and 255 and everything outside Windows-1252, in every plane, in texts and in whole lines.
TEST_P(ScramblerRoundTripTest, EveryCharacterComesBack)
{
    const QString stored = EncodePassword(GetParam());
    QByteArray allBytes;
    for (int b = 0; b < 256; ++b)
        allBytes.append(char(b));
    QStringList texts = {Win1252::decode(allBytes), QString::fromUtf8("Torte 🎂 und ÿ Ende"),
                         QStringLiteral("ÿÿ\x1f\x1fÿ"), QString(QChar(0xD800)) + QStringLiteral("einsam")};
    for (char32_t plane = 0; plane <= 16; ++plane) {
        QString text = QStringLiteral("Ebene ");
        for (const char32_t offset : {0x0100u, 0x4E2Du, 0xFFFDu, 0x10000u - 1})
            Win1252::appendCodePoint(text, plane * 0x10000 + offset);
        texts << text;
    }
    texts << QString::fromUcs4(U"\U0010FFFF");
    for (int b = 0; b < 256; ++b)
        texts << QString(QChar(Win1252::toChar(uchar(b)))); // each byte alone, on both key parities
    for (const QString &text : texts) {
        const QString scrambled = ScrambleText(text, stored);
        EXPECT_EQ(UnscrambleText(scrambled, stored), text) << qPrintable(text);
        EXPECT_EQ(UnscrambleLine(ScrambleLine(text, stored), stored), text) << qPrintable(text);
        // Whatever the text, the scrambled form is Windows-1252 throughout, so a file holding it
        // needs no other encoding.
        EXPECT_TRUE(Win1252::canEncode(scrambled)) << qPrintable(text);
    }
}

// An escape is recognised only where unscrambling yields byte 31 or 255, which no text scrambled by
// an earlier version ever does; so such texts, whatever they hold, read as they always did, and a
// user's text that merely looks like an escape stays what it is.
TEST(ScramblerTest, TextsOfEarlierVersionsAndLookAlikesAreNotTakenForEscapes)
{
    const QString stored = EncodePassword(QStringLiteral("a")); // every step adds one
    struct Case
    {
        QString scrambled;
        QString plain;
    };
    const Case earlier[] = {
        // Earlier versions scrambled "ÿ" to itself and unscrambled it to "þ"; that stays so.
        {QStringLiteral("@PSW@ÿ"), QStringLiteral("þ")},
        // A blank (a scrambled 31) is 31 after unscrambling only on a step that adds one: with a
        // complete escape behind it this is a mark; without one it stays the byte it was.
        {QStringLiteral("@PSW@GG1111 "), QStringLiteral("ÿ")},
        {QStringLiteral("@PSW@GG11 "), QStringLiteral("\x1f" "00FF")},
    };
    for (const Case &c : earlier)
        EXPECT_EQ(UnscrambleText(c.scrambled, stored), c.plain) << qPrintable(c.scrambled);

    for (const QString &lookAlike : {QStringLiteral("\x1f" "0000FF"), QStringLiteral("ÿ01F382"),
                                     QStringLiteral("\x1f\x1f"), QStringLiteral("000041\x1f")}) {
        EXPECT_EQ(UnscrambleText(ScrambleText(lookAlike, stored), stored), lookAlike) << qPrintable(lookAlike);
    }
}

} // namespace
