#include "FormatFileSize.h"

namespace {

constexpr qint64 kilo = 1024;
constexpr qint64 mega = 1048576;
constexpr qint64 giga = 1073741824;

QString withTwoDecimals(double value, QLatin1StringView unit)
{
    return QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')) + QLatin1Char(' ') +
           unit;
}

} // namespace

QString FormatFileSize(qint64 bytes)
{
    bytes = qMax<qint64>(bytes, 0);
    if (bytes > giga)
        return withTwoDecimals(double(bytes) / giga, QLatin1StringView("GB"));
    if (bytes > mega)
        return withTwoDecimals(double(bytes) / mega, QLatin1StringView("MB"));
    if (bytes < kilo) {
        const QString text = withTwoDecimals(double(bytes) / kilo, QLatin1StringView("kb"));
        // Even a three-byte file is not shown as empty.
        return bytes > 0 && text == QLatin1StringView("0,00 kb") ? QStringLiteral("0,01 kb") : text;
    }
    // Whole kilobytes, halves rounded to the even neighbour, in integers to stay exact.
    qint64 kilobytes = bytes / kilo;
    const qint64 rest = bytes % kilo;
    if (rest > kilo / 2 || (rest == kilo / 2 && kilobytes % 2 == 1))
        ++kilobytes;
    return QString::number(kilobytes) + QStringLiteral(" kb");
}
