/*
 * Parses a sign and decimal digits through one template, for UTF-16 text and for bytes alike.
 * Anything else, and any value outside qint32, gives nullopt.
 */
#include "StrictInteger.h"

#include <limits>

namespace {

template <typename Char> std::optional<qint32> parse(const Char *data, qsizetype size)
{
    qsizetype i = 0;
    bool negative = false;
    if (size > 0 && (data[0] == Char('-') || data[0] == Char('+'))) {
        negative = data[0] == Char('-');
        i = 1;
    }
    // Empty text or a lone sign has no digits and is refused.
    if (i == size)
        return std::nullopt;
    qint64 value = 0;
    for (; i < size; ++i) {
        const Char c = data[i];
        if (c < Char('0') || c > Char('9'))
            return std::nullopt;
        value = value * 10 + (c - Char('0'));
        // Stopping at 2^31 keeps a long digit run from overflowing qint64. 2^31 itself passes here
        // because "-2147483648" needs it; the range check below then refuses "+2147483648".
        if (value > qint64(1) << 31)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
        return std::nullopt;
    return qint32(value);
}

} // namespace

std::optional<qint32> ParseStrictInteger(QStringView text)
{
    return parse(text.utf16(), text.size());
}

std::optional<qint32> ParseStrictInteger(QByteArrayView text)
{
    // Read as unsigned, a byte above 127 fails the digit test instead of comparing as negative.
    return parse(reinterpret_cast<const unsigned char *>(text.data()), text.size());
}
