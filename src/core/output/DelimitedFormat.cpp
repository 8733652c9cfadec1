/*
 * Maps each Delimiter to its separating character, its scheme-file text and its command-line name
 * through one table, and builds and splits lines with it. Splitting serves the own format only,
 * and DelimitedReader takes its character and line splitting from here. Joining quotes values only
 * for Csv and otherwise blanks out separators inside values.
 */
#include "DelimitedFormat.h"

#include "store/NotesFileFormat.h"

#include <algorithm>

namespace {

constexpr QLatin1StringView CsvSchemeText("CSV");

struct NamedDelimiter
{
    Delimiter delimiter;
    QChar character;
    QLatin1StringView optionName;
};

constexpr NamedDelimiter Delimiters[] = {
    {Delimiter::Comma, u',', QLatin1StringView("comma")},
    {Delimiter::Semicolon, u';', QLatin1StringView("semicolon")},
    {Delimiter::Tab, u'\t', QLatin1StringView("tab")},
    {Delimiter::Bel, u'\x07', QLatin1StringView("bel")},
    {Delimiter::Csv, u',', QLatin1StringView("csv")},
};

// Looks the delimiter up in the table; a value not in it falls back to the semicolon entry.
const NamedDelimiter &named(Delimiter delimiter)
{
    for (const NamedDelimiter &entry : Delimiters)
        if (entry.delimiter == delimiter)
            return entry;
    return Delimiters[1];
}

// Quotes the value only when it holds a comma, a quote, a line break or the stored line break.
// Inside the quotes each quote is doubled and each stored line break becomes LF, with the text
// between them copied in runs, so a"b becomes "a""b".
void appendCsvField(QString &line, QStringView value)
{
    const auto special = [](QChar c) {
        return c == u',' || c == u'"' || c == u'\n' || c == u'\r' || c == NotesFileFormat::LineBreak;
    };
    if (!std::any_of(value.begin(), value.end(), special)) {
        line += value;
        return;
    }
    line += u'"';
    qsizetype copied = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != NotesFileFormat::LineBreak && c != u'"')
            continue;
        line += value.sliced(copied, i - copied);
        line += c == u'"' ? QLatin1StringView("\"\"") : QLatin1StringView("\n");
        copied = i + 1;
    }
    line += value.sliced(copied);
    line += u'"';
}

} // namespace

namespace DelimitedFormat {

QChar character(Delimiter delimiter)
{
    return named(delimiter).character;
}

QString schemeText(Delimiter delimiter)
{
    return delimiter == Delimiter::Csv ? QString(CsvSchemeText) : QString(character(delimiter));
}

std::optional<Delimiter> fromSchemeText(QStringView text)
{
    if (text == CsvSchemeText)
        return Delimiter::Csv;
    // The Csv entry is skipped, so a lone comma reads as Comma, and only the exact text CSV gives
    // Csv.
    for (const NamedDelimiter &entry : Delimiters)
        if (entry.delimiter != Delimiter::Csv && text.size() == 1 && text[0] == entry.character)
            return entry.delimiter;
    return std::nullopt;
}

std::optional<Delimiter> fromOptionName(QStringView name)
{
    for (const NamedDelimiter &entry : Delimiters)
        if (name == entry.optionName)
            return entry.delimiter;
    return std::nullopt;
}

QStringList splitLine(QStringView line, QChar delimiter)
{
    QStringList fields;
    if (line.isEmpty())
        return fields;
    for (const QStringView field : line.split(delimiter))
        fields.append(field.toString());
    // A trailing delimiter ends the last field rather than opening an empty one: "a;;" splits into
    // a, "", "" and keeps a and one empty field.
    if (line.endsWith(delimiter))
        fields.removeLast();
    return fields;
}

void appendField(QString &line, QStringView value, Delimiter delimiter, bool first)
{
    const QChar separator = character(delimiter);
    if (!first)
        line += separator;
    if (delimiter == Delimiter::Csv) {
        appendCsvField(line, value);
        return;
    }
    // Only the characters just appended are scanned, so the separator written before the value
    // stays; x;y with Semicolon becomes "x y".
    const qsizetype start = line.size();
    line += value;
    std::replace(line.begin() + start, line.end(), separator, QChar(u' '));
}

QString joinFields(const QStringList &fields, Delimiter delimiter)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i)
        appendField(line, fields[i], delimiter, i == 0);
    return line;
}

} // namespace DelimitedFormat
