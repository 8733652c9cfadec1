#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Windows-1252 (code page 1252), the encoding of the notes file.
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control characters U+0081, U+008D, U+008F, U+0090 and U+009D in both directions. That makes
// decoding lossless: every byte value comes back from encode(decode(bytes)), which scrambled note
// texts and the stored password depend on.
namespace Win1252 {

namespace detail {
// Characters of the bytes 0x80 ... 0x9F.
inline constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::optional<uchar> byteInHighControlRange(char32_t codePoint);
} // namespace detail

// The character of one byte.
inline char16_t toChar(uchar byte)
{
    return byte >= 0x80 && byte < 0xA0 ? detail::HighControlRange[byte - 0x80] : char16_t(byte);
}

// The byte of one character, or nullopt when the code page has no code for it.
inline std::optional<uchar> toByte(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return uchar(codePoint);
    return detail::byteInHighControlRange(codePoint);
}

// The character at `i` (a surrogate pair is one character); moves `i` past it.
inline char32_t nextCodePoint(QStringView text, qsizetype &i)
{
    const char16_t unit = text[i++].unicode();
    if (QChar::isHighSurrogate(unit) && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text[i++].unicode());
    return unit;
}

// Calls visit(codePoint, byte) for every character of `text` in order (byte is nullopt when the
// character has no code). Stops as soon as visit returns false and then returns false itself.
template <typename Visit> bool visitCharacters(QStringView text, Visit &&visit)
{
    for (qsizetype i = 0; i < text.size();) {
        const char32_t codePoint = nextCodePoint(text, i);
        if (!visit(codePoint, toByte(codePoint)))
            return false;
    }
    return true;
}

// Appends one character given by its code point (a lone surrogate is kept as it is).
void appendCodePoint(QString &text, char32_t codePoint);

QString decode(QByteArrayView bytes);
// The same, appended to `text` (whose room can then serve many decodings).
void appendDecoded(QString &text, QByteArrayView bytes);
// Characters without a code are dropped; `lost` (optional) is replaced by the dropped
// characters, each once, in order of first appearance.
QByteArray encode(QStringView text, QString *lost = nullptr);
// True when every character has a code.
bool canEncode(QStringView text);

} // namespace Win1252
