/*
 * Makes typed keywords one line and trims both ends.
 */
#include "KeywordText.h"

QString KeywordText::clean(const QString &typed)
{
    QString text = typed;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    qsizetype begin = 0;
    qsizetype end = text.size();
    // A text made only of blanks and control characters ends up empty.
    while (begin < end && text.at(begin).unicode() <= 32)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}
