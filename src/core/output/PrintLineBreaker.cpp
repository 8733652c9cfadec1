/*
 * Breaks text into printed lines by adding up cached character widths. PrintCharWidths measures
 * each UTF-16 code unit once in its font and keeps the width. PrintLineBreaker::nextLine walks
 * forward from a position and returns one line at a time, and wrap and callers loop on it until
 * `ended` is set.
 */
#include "PrintLineBreaker.h"

// One slot for each of the 65536 UTF-16 code units, all starting at -1, which means not measured.
PrintCharWidths::PrintCharWidths(const QFont &font) : m_metrics(font), m_widths(0x10000, -1.0) {}

qreal PrintCharWidths::of(QChar character) const
{
    // A reference into the mutable cache, so the first call for a character stores its width and
    // later calls only read it.
    qreal &width = m_widths[character.unicode()];
    if (width < 0)
        width = m_metrics.horizontalAdvance(character);
    return width;
}

qreal PrintCharWidths::of(QStringView text) const
{
    qreal sum = 0;
    for (const QChar character : text)
        sum += of(character);
    return sum;
}

QString PrintLineBreaker::nextLine(QStringView text, qsizetype &position, bool &ended) const
{
    const qsizetype start = position;
    qreal width = 0;
    qsizetype afterLastBlank = -1;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar character = text[i];
        if (character == u'\n') {
            position = i + 1;
            ended = false;
            return text.mid(start, i - start).toString();
        }
        width += m_widths.of(character);
        if (width <= m_limit) {
            // A blank counts as a break point only while the width stays strictly below the limit.
            // With a limit of 50 and every character 10 wide, "ab cd ef" breaks after "ab " (the
            // blank kept), because the second blank brings the width to 60.
            if (character == u' ' && width < m_limit)
                afterLastBlank = i + 1;
            continue;
        }
        // Too wide: back to the last blank that fitted, or, for a word longer than the line, a cut
        // right after the character that overflowed.
        position = afterLastBlank >= 0 ? afterLastBlank : i + 1;
        ended = false;
        return text.mid(start, position - start).toString();
    }
    position = text.size();
    ended = true;
    return text.mid(start).toString();
}

QStringList PrintLineBreaker::wrap(QStringView text) const
{
    QStringList lines;
    qsizetype position = 0;
    bool ended = false;
    // The loop always runs at least once, so an empty text yields one empty line.
    while (!ended)
        lines << nextLine(text, position, ended);
    return lines;
}

QStringList WrapToWidth(QStringView text, qreal width, const QFont &font)
{
    const PrintCharWidths widths(font);
    // The width cache lives only for this call, so each call measures its characters afresh.
    return PrintLineBreaker(widths, width).wrap(text);
}
