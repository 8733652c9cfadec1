#include "DelimitedFormat.h"

#include "store/NotesFileFormat.h"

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

const NamedDelimiter &named(Delimiter delimiter)
{
    for (const NamedDelimiter &entry : Delimiters)
        if (entry.delimiter == delimiter)
            return entry;
    return Delimiters[1];
}

QString csvField(const QString &value)
{
    QString text = value;
    text.replace(NotesFileFormat::LineBreak, u'\n');
    const bool needsQuotes =
        text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
    if (!needsQuotes)
        return text;
    text.replace(u'"', QLatin1StringView("\"\""));
    return u'"' + text + u'"';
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
    if (line.endsWith(delimiter))
        fields.removeLast();
    return fields;
}

QString joinFields(const QStringList &fields, Delimiter delimiter)
{
    QString line;
    const QChar separator = character(delimiter);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += separator;
        if (delimiter == Delimiter::Csv) {
            line += csvField(fields[i]);
        } else {
            QString value = fields[i];
            line += value.replace(separator, u' ');
        }
    }
    return line;
}

} // namespace DelimitedFormat
