#include "Win1252.h"

#include <QSet>

#include <algorithm>

namespace Win1252 {

std::optional<uchar> detail::byteInHighControlRange(char32_t codePoint)
{
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == codePoint)
            return uchar(0x80 + i);
    }
    return std::nullopt;
}

void appendCodePoint(QString &text, char32_t codePoint)
{
    if (QChar::requiresSurrogates(codePoint)) {
        text.append(QChar(QChar::highSurrogate(codePoint)));
        text.append(QChar(QChar::lowSurrogate(codePoint)));
    } else {
        text.append(QChar(char16_t(codePoint)));
    }
}

namespace {

// Qt's Latin-1 conversion is vectorised and right for every byte but 0x80 ... 0x9F, which are
// put right afterwards into `out`, the Latin-1 text of `bytes`; blocks without such a byte, the
// vast majority, cost one vectorisable test.
void putHighControlRange(QChar *out, QByteArrayView bytes)
{
    const uchar *in = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype size = bytes.size();
    constexpr qsizetype Block = 64;
    for (qsizetype start = 0; start < size; start += Block) {
        const qsizetype end = std::min(start + Block, size);
        bool found = false;
        for (qsizetype i = start; i < end; ++i)
            found |= uchar(in[i] - 0x80) < 0x20;
        if (!found)
            continue;
        for (qsizetype i = start; i < end; ++i) {
            if (uchar(in[i] - 0x80) < 0x20)
                out[i] = QChar(detail::HighControlRange[in[i] - 0x80]);
        }
    }
}

} // namespace

QString decode(QByteArrayView bytes)
{
    // Made at its exact size: appending would leave room for growth in every short field.
    QString text = QString::fromLatin1(bytes);
    putHighControlRange(text.data(), bytes);
    return text;
}

void appendDecoded(QString &text, QByteArrayView bytes)
{
    const qsizetype appendedAt = text.size();
    text.append(QLatin1StringView(bytes));
    putHighControlRange(text.data() + appendedAt, bytes);
}

QByteArray encode(QStringView text, QString *lost)
{
    // One byte per character at most, so one allocation suffices.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    QSet<char32_t> seenLost;
    if (lost)
        lost->clear();
    const char16_t *units = text.utf16();
    for (qsizetype i = 0; i < text.size();) {
        // Most characters are their own byte; they need no code-point decoding.
        if (const char16_t unit = units[i]; unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            *out++ = char(unit);
            ++i;
            continue;
        }
        const char32_t codePoint = nextCodePoint(text, i);
        if (const std::optional<uchar> byte = toByte(codePoint)) {
            *out++ = char(*byte);
        } else if (lost && !seenLost.contains(codePoint)) {
            seenLost.insert(codePoint);
            appendCodePoint(*lost, codePoint);
        }
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

bool canEncode(QStringView text)
{
    return visitCharacters(text, [](char32_t, std::optional<uchar> byte) { return byte.has_value(); });
}

} // namespace Win1252
