/*
 * Tests the reference helpers for notes-file text. Bytes are decoded by byte-order mark, as valid
 * UTF-8, or otherwise as Windows-1252. Text is split at every kind of line end. The tests also
 * cover choosing the encoding a text requires and encoding it. The last test ties these together:
 * every text, encoded in its required encoding, decodes back to itself.
 */
#include "ReferenceNotesFileText.h"
#include "store/Win1252.h"

#include <gtest/gtest.h>

namespace {

TEST(ReferenceNotesFileText, DecodesByByteOrderMarkValidUtf8OrWindows1252)
{
    struct Case
    {
        QByteArray bytes;
        QString text;
    };
    // A byte-order mark means UTF-8 and is dropped, so the mark alone gives an empty text. Valid
    // UTF-8 without a mark is still read as UTF-8, and control bytes pass through unchanged.
    const Case cases[] = {
        {QByteArray("\xEF\xBB\xBF"
                    "Gr\xC3\xBC\xC3\x9F"
                    "e"),
         QStringLiteral("Grüße")},
        {QByteArray("\xEF\xBB\xBF"), QString()},
        {QByteArray("Gr\xC3\xBC\xC3\x9F"
                    "e \xE2\x82\xAC"),
         QStringLiteral("Grüße €")},
        {QByteArray("Gr\xFC\xDF"
                    "e \x80"),
         QStringLiteral("Grüße €")},
        // One invalid sequence makes the whole file Windows-1252.
        {QByteArray("\xC3\xBC \xFC"), QStringLiteral("Ã¼ ü")},
        {QByteArray("a\x01"
                    "b\x02"),
         QStringLiteral("a\x01"
                        "b\x02")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DecodeNotesFileText(c.bytes), c.text) << c.bytes.toHex().constData();
}

TEST(ReferenceNotesFileText, SplitsAtEveryKindOfLineEnd)
{
    struct Case
    {
        QString text;
        QStringList lines;
    };
    // CR LF counts as one line end, and a final line end adds no empty line. A lone "\n" gives one
    // empty line, while "\n\r" and "\n\n" each give two line ends and so one empty line after "a".
    const Case cases[] = {
        {QString(), {}},
        {QStringLiteral("a"), {QStringLiteral("a")}},
        {QStringLiteral("a\nb\n"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\r\nb\r\n"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\rb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\r\n\nb\rc\n"),
         {QStringLiteral("a"), QString(), QStringLiteral("b"), QStringLiteral("c")}},
        {QStringLiteral("\n"), {QString()}},
        {QStringLiteral("a\n\r"), {QStringLiteral("a"), QString()}},
        {QStringLiteral("a\n\n"), {QStringLiteral("a"), QString()}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitNotesFileLines(c.text), c.lines) << qPrintable(c.text.toUtf8().toPercentEncoding());
}

TEST(ReferenceNotesFileText, ChoosesWindows1252UnlessThatWouldLoseOrMisreadCharacters)
{
    struct Case
    {
        QString text;
        NotesFileEncoding encoding;
    };
    // Windows-1252 is kept unless the text cannot be represented in it, or unless its bytes would
    // read back differently, for example as valid UTF-8 or as a byte-order mark.
    const Case cases[] = {
        {QString(), NotesFileEncoding::Windows1252},
        {QStringLiteral("@cx-VER@\x01QBX20\n"), NotesFileEncoding::Windows1252},
        {QStringLiteral("Grüße – 5 €\n"), NotesFileEncoding::Windows1252},
        {QStringLiteral("Ä¦\n"), NotesFileEncoding::Utf8WithBom},       // bytes C4 A6 are valid UTF-8
        {QStringLiteral("Ã¼ ist ü\n"), NotesFileEncoding::Windows1252}, // FC after it is not
        {QStringLiteral("ï»¿x"), NotesFileEncoding::Utf8WithBom},       // looks like a byte-order mark
        {QString::fromUtf8("Москва"), NotesFileEncoding::Utf8WithBom},
        {QString::fromUtf8("Notiz 😀"), NotesFileEncoding::Utf8WithBom},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RequiredEncoding(c.text), c.encoding) << qPrintable(c.text);

    EXPECT_EQ(EncodeNotesFileText(u"Grüße", NotesFileEncoding::Windows1252), QByteArray("Gr\xFC\xDF"
                                                                                        "e"));
    EXPECT_EQ(EncodeNotesFileText(u"ü", NotesFileEncoding::Utf8WithBom), QByteArray("\xEF\xBB\xBF\xC3\xBC"));
}

TEST(ReferenceNotesFileText, TextComesBackExactlyInTheEncodingItRequires)
{
    QByteArray allBytes;
    // Decoding every byte from 1 to 255 as Windows-1252 gives a text that uses the whole code
    // page.
    for (int b = 1; b < 256; ++b)
        allBytes.append(char(b));
    const QString texts[] = {
        QStringLiteral("@cx-VER@\x01QBX20\x01"
                       "4.0\x01"
                       "40\x01MAC\x01"
                       "3\x01Ä¦\n-@Mode:Datensatz\n"),
        Win1252::decode(allBytes),
        QString::fromUtf8("Кириллица und Grüße\n"),
        QStringLiteral("ï»¿ und ü"),
        QStringLiteral("Ã¼"),
    };
    for (const QString &text : texts) {
        // The header-like text contains "Ä¦", whose bytes are valid UTF-8. It therefore needs
        // UTF-8, and the byte-order mark lets it decode back exactly.
        const QByteArray bytes = EncodeNotesFileText(text, RequiredEncoding(text));
        EXPECT_EQ(DecodeNotesFileText(bytes), text) << bytes.toHex().constData();
    }
}

} // namespace
