/*
 * Splits a stored filter line at "|" into its name, three conditions and two joiners, each at a
 * fixed field position.
 */
#include "FilterLine.h"

#include <QStringList>

FilterLine FilterLine::parse(const QString &line)
{
    const QStringList fields = line.split(QLatin1Char('|'));
    // n counts from 1, and a field past the end reads as empty. "name|Notiz|=|x|" leaves both
    // joiners and conditions 2 and 3 empty.
    const auto field = [&fields](int n) { return n <= fields.size() ? fields[n - 1] : QString(); };
    FilterLine parsed;
    parsed.name = field(1);
    for (int k = 0; k < 3; ++k)
        parsed.conditions[std::size_t(k)] = {field(2 + 4 * k), field(3 + 4 * k), field(4 + 4 * k)};
    parsed.join1 = field(5);
    parsed.join2 = field(9);
    return parsed;
}
