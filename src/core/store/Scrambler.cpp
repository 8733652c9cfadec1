#include "Scrambler.h"

#include "Win1252.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The key is the bytes of the stored password, not its UTF-8 form. The stored password is a byte
// string, read byte for byte from the header line whatever the encoding of the rest of the file,
// and held as the Windows-1252 characters of its bytes; that mapping gives every one of the 256
// byte values its own character and back, so the same key bytes come back on every load and
// scrambled texts from earlier files stay readable. A character without a code (only possible in a
// password not made by EncodePassword) contributes nothing; a key that ends up empty scrambles
// nothing, like a missing password, so no text is ever lost.
QByteArray keyOf(const QString &storedPassword)
{
    return Win1252::encode(storedPassword);
}

// The shift of each key character: +1 for an even byte value, -1 for an odd one. The key
// characters are used in turn, one per step, starting again after the last.
class KeyStream
{
public:
    explicit KeyStream(const QByteArray &key)
    {
        m_shifts.reserve(key.size());
        for (const char byte : key)
            m_shifts.push_back(uchar(byte) % 2 == 0 ? 1 : -1);
    }
    int nextShift()
    {
        const int shift = m_shifts[m_step];
        m_step = m_step + 1 == m_shifts.size() ? 0 : m_step + 1;
        return shift;
    }

private:
    std::vector<int> m_shifts;
    std::size_t m_step = 0;
};

// The byte shift cannot carry every character. Scrambling shifts the bytes 32 ... 254 and leaves
// the others; unscrambling shifts 31 ... 255 back, so the bytes 31 and 255 ("ÿ") do not come back,
// and a character without a Windows-1252 code has no byte at all. Such a character travels as the
// escape mark followed by its code point in six hexadecimal digits. The mark is scrambled into the
// one value of its step that shifting a real byte never gives: 32 where the step adds one (31 stays
// 31, 32 becomes 33), 254 where it subtracts one (255 stays 255, 254 becomes 253). Unscrambling
// turns exactly these values, and no others, into 31 and 255. So a 31 or 255 in an unscrambled
// text is always a mark: no text scrambled by an earlier version holds one, and a user's own 0x1F
// or "ÿ" is escaped like any other character the shift cannot carry.
constexpr uchar EscapeMark = 31;
constexpr uchar OtherEscapeMark = 255;
constexpr int EscapeDigits = 6;
constexpr char HexDigits[] = "0123456789ABCDEF";

bool isEscapeMark(uchar byte)
{
    return byte == EscapeMark || byte == OtherEscapeMark;
}

// The bytes the shift is applied to: the Windows-1252 bytes of the text, with every character the
// shift cannot carry escaped. A text without such characters gives exactly its Windows-1252 bytes.
QByteArray carriedBytes(QStringView plain)
{
    QByteArray bytes;
    bytes.reserve(plain.size());
    Win1252::visitCharacters(plain, [&bytes](char32_t codePoint, std::optional<uchar> byte) {
        if (byte && !isEscapeMark(*byte)) {
            bytes.append(char(*byte));
            return true;
        }
        bytes.append(char(EscapeMark));
        for (int digit = EscapeDigits - 1; digit >= 0; --digit)
            bytes.append(HexDigits[(codePoint >> (4 * digit)) & 0xF]);
        return true;
    });
    return bytes;
}

int hexValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

// The code point of the escape whose mark stands at `mark`, if a complete one stands there.
std::optional<char32_t> escapedCodePoint(const QByteArray &bytes, qsizetype mark)
{
    if (mark + EscapeDigits >= bytes.size())
        return std::nullopt;
    char32_t codePoint = 0;
    for (qsizetype i = mark + 1; i <= mark + EscapeDigits; ++i) {
        const int value = hexValue(bytes[i]);
        if (value < 0)
            return std::nullopt;
        codePoint = codePoint * 16 + char32_t(value);
    }
    if (codePoint > 0x10FFFF)
        return std::nullopt;
    return codePoint;
}

// The text of unscrambled bytes, escapes decoded. A mark without a complete escape behind it (a
// text damaged or unscrambled with another key) is taken as its byte, as earlier versions did.
QString decodeCarriedBytes(const QByteArray &bytes)
{
    if (std::none_of(bytes.begin(), bytes.end(), [](char byte) { return isEscapeMark(uchar(byte)); }))
        return Win1252::decode(bytes);
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar byte = uchar(bytes[i]);
        const std::optional<char32_t> escaped = isEscapeMark(byte) ? escapedCodePoint(bytes, i) : std::nullopt;
        if (escaped) {
            Win1252::appendCodePoint(text, *escaped);
            i += EscapeDigits;
        } else {
            text.append(QChar(Win1252::toChar(byte)));
        }
    }
    return text;
}

// Shifts byte k by the key character of step k and writes the result in reverse order. Bytes
// below 32 and 255 stay as they are, so no control character (separators, line breaks as 0x02)
// ever changes.
QString scramble(QStringView plain, const QByteArray &key)
{
    const QByteArray in = carriedBytes(plain);
    const qsizetype size = in.size();
    QByteArray out(size, Qt::Uninitialized);
    char *last = out.data() + size - 1;
    KeyStream keyStream(key);
    for (qsizetype k = 0; k < size; ++k) {
        int byte = uchar(in[k]);
        const int shift = keyStream.nextShift();
        if (byte == EscapeMark)
            byte = shift > 0 ? 32 : 254;
        else if (byte >= 32 && byte <= 254)
            byte += shift;
        last[-k] = char(byte);
    }
    return Win1252::decode(out);
}

// Reads the scrambled bytes from the end and applies the opposite shift of each step. Bytes
// 31 ... 255 are shifted modulo 256, exactly as texts of earlier versions were unscrambled.
QString unscramble(QStringView scrambled, const QByteArray &key)
{
    const QByteArray in = Win1252::encode(scrambled);
    const qsizetype size = in.size();
    QByteArray out(size, Qt::Uninitialized);
    char *result = out.data();
    KeyStream keyStream(key);
    for (qsizetype step = 0; step < size; ++step) {
        int byte = uchar(in[size - 1 - step]);
        const int shift = keyStream.nextShift();
        if (byte >= 31)
            byte = (byte - shift) & 0xFF;
        result[step] = char(byte);
    }
    return decodeCarriedBytes(out);
}

} // namespace

QString EncodePassword(const QString &typed)
{
    QByteArray bytes = typed.toUtf8();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((uchar(bytes[i]) + i + 1) & 0xFF);
    return Win1252::decode(bytes);
}

QString DecodePassword(const QString &storedPassword)
{
    QByteArray bytes = Win1252::encode(storedPassword);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((uchar(bytes[i]) - i - 1) & 0xFF);
    return QString::fromUtf8(bytes);
}

bool PasswordFitsHeader(const QString &typed)
{
    const QByteArray stored = Win1252::encode(EncodePassword(typed));
    return std::all_of(stored.begin(), stored.end(), [](char byte) { return uchar(byte) >= 32; });
}

bool PasswordMatches(const QString &typed, const QString &storedPassword)
{
    // Comparing stored forms is exact even for a stored password that is not valid UTF-8 once
    // decoded, where a comparison of decoded texts could match a replacement character.
    return EncodePassword(typed) == storedPassword;
}

QString ScrambleText(const QString &storedForm, const QString &storedPassword)
{
    if (storedForm.startsWith(ScrambledPrefix))
        return storedForm;
    const QByteArray key = keyOf(storedPassword);
    return key.isEmpty() ? storedForm : ScrambledPrefix.toString() + scramble(storedForm, key);
}

QString UnscrambleText(const QString &text, const QString &storedPassword)
{
    const QByteArray key = keyOf(storedPassword);
    if (key.isEmpty() || !text.startsWith(ScrambledPrefix))
        return text;
    return unscramble(QStringView(text).sliced(ScrambledPrefix.size()), key);
}

QString ScrambleLine(const QString &line, const QString &storedPassword)
{
    const QByteArray key = keyOf(storedPassword);
    return key.isEmpty() ? line : scramble(line, key);
}

QString UnscrambleLine(const QString &line, const QString &storedPassword)
{
    const QByteArray key = keyOf(storedPassword);
    return key.isEmpty() ? line : unscramble(line, key);
}
