#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Code page 850, the DOS code page of German DOS programs: what "ASCII" meant in the exchange with
// them. The bytes below 0x80 are ASCII; the upper half holds the Western European letters and the
// box-drawing characters.
namespace CodePage850 {

QString decode(QByteArrayView bytes);
// A character the code page has no byte for becomes "?"; `replaced` (optional) counts them.
QByteArray encode(QStringView text, int *replaced = nullptr);

} // namespace CodePage850
