#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The widths of single characters in one font, each measured once. A line's width is the sum of
// its characters' widths: breaking ten megabytes of notes must not measure every growing line
// again from its start.
class PrintCharWidths
{
public:
    explicit PrintCharWidths(const QFont &font);

    qreal of(QChar character) const;
    qreal of(QStringView text) const;

private:
    QFontMetricsF m_metrics;
    mutable std::vector<qreal> m_widths; // by UTF-16 code unit; negative = not measured yet
};

// Breaks a text of lines (separated by LF) into printed lines no wider than a limit: a line that
// would grow wider ends after its last blank that still fits, the blank kept at its end; a word
// wider than the whole line stays on a line of its own that overruns the limit by the one
// character that did not fit. Every line break of the text ends a printed line, so an empty line
// prints empty, and a text ending in a line break ends with an empty line.
class PrintLineBreaker
{
public:
    PrintLineBreaker(const PrintCharWidths &widths, qreal limit) : m_widths(widths), m_limit(limit) {}

    // The next printed line of `text` from `position`, which moves past it. `ended` is set when the
    // text's end closed the line: that was its last line.
    QString nextLine(QStringView text, qsizetype &position, bool &ended) const;

    // Every printed line of `text`; a text without characters gives one empty line.
    QStringList wrap(QStringView text) const;

private:
    const PrintCharWidths &m_widths;
    qreal m_limit;
};

// The lines of `text` as a printout breaks them at `width` in `font`.
QStringList WrapToWidth(QStringView text, qreal width, const QFont &font);
