/*
 * Builds the status bar's panel strings from fixed German pieces, and reads a marked count back
 * from its own text.
 */
#include "StatusPanelTexts.h"

namespace {

const QString ModifiedMarker = QStringLiteral(" * ");
const QString UnmodifiedMarker = QStringLiteral(" ");
const QString Of = QStringLiteral(" von ");
const QString LiveSeparator = QStringLiteral(" / ");
const QString CategoryIs = QStringLiteral("Kategorie = ");
const QString MarkedSuffix = QStringLiteral(" ma");

} // namespace

namespace StatusPanelTexts {

QString idText(bool modified, int row, int viewCount, int liveCount)
{
    // E.g. idText(true, 3, 10, 25) gives " * 3 von 10 / 25"; an unmodified record starts with a
    // single blank instead.
    return (modified ? ModifiedMarker : UnmodifiedMarker) + QString::number(row) + Of +
           QString::number(viewCount) + LiveSeparator + QString::number(liveCount);
}

QString selectionText(const QString &kategorie)
{
    return CategoryIs + kategorie;
}

QString auswahlText(const QString &selectionText)
{
    return selectionText.isEmpty() ? QString() : u' ' + selectionText;
}

QString markedText(int count)
{
    return QString::number(count) + MarkedSuffix;
}

int markedCount(const QString &markedText)
{
    // Cuts as many characters as the suffix has (three) off the end, then trims and parses: "12
    // ma" gives 12; a shorter text becomes empty and, like any non-number, gives 0.
    return markedText.chopped(std::min<qsizetype>(MarkedSuffix.size(), markedText.size())).trimmed().toInt();
}

} // namespace StatusPanelTexts
