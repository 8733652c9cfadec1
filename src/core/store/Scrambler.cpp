#include "Scrambler.h"

#include "Win1252.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// The key is the Windows-1252 bytes of the stored password, not its UTF-8 form. The stored
// password is a byte string written as is into the header line, and the header is decoded as
// text like the rest of the file; the Windows-1252 mapping gives every one of the 256 byte values
// its own character and back, so the same key bytes come back on every load and scrambled texts
// from earlier files stay readable. (UTF-8 could not carry stored bytes that are not valid UTF-8.)
// Characters without a code (only possible in a foreign header) contribute nothing; a key that
// ends up empty scrambles nothing, like a missing password, so no text is ever lost.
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

// Shifts byte k by the key character of step k and writes the result in reverse order. Bytes
// below 32 and 255 stay as they are, so the result lies in 31 ... 255 and no control character
// (separators, line breaks as 0x02) ever changes.
QString scramble(QStringView plain, const QByteArray &key)
{
    const QByteArray in = Win1252::encode(plain);
    const qsizetype size = in.size();
    QByteArray out(size, Qt::Uninitialized);
    char *last = out.data() + size - 1;
    KeyStream keyStream(key);
    for (qsizetype k = 0; k < size; ++k) {
        int byte = uchar(in[k]);
        const int shift = keyStream.nextShift();
        if (byte >= 32 && byte <= 254)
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
    return Win1252::decode(out);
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
    const QByteArray key = keyOf(storedPassword);
    if (key.isEmpty() || storedForm.startsWith(ScrambledPrefix))
        return storedForm;
    return ScrambledPrefix.toString() + scramble(storedForm, key);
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

QString CharactersLostByScrambling(const QString &text)
{
    QString lost;
    QSet<char32_t> seen;
    Win1252::visitCharacters(text, [&](char32_t codePoint, std::optional<uchar> byte) {
        const bool survives = byte && *byte != 31 && *byte != 255;
        if (!survives && !seen.contains(codePoint)) {
            seen.insert(codePoint);
            Win1252::appendCodePoint(lost, codePoint);
        }
        return true;
    });
    return lost;
}
