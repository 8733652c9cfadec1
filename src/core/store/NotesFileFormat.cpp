#include "NotesFileFormat.h"

#include <QString>

namespace NotesFileFormat {

namespace {
constexpr QLatin1String MarkerPrefix("-@Mode:");

template <typename Line> std::optional<Section> find(Line line)
{
    // Almost every line is a data line; the prefix test keeps them from seven comparisons.
    if (!line.startsWith(MarkerPrefix))
        return std::nullopt;
    for (const Section section : AllSections) {
        if (line == marker(section))
            return section;
    }
    return std::nullopt;
}

// Marker lines are short; a line much longer than the longest one is no damaged marker, and most
// data lines are turned away by this without a look at their bytes.
constexpr qsizetype LongestDamagedMarker = 64;

char16_t codeOf(QChar c)
{
    return c.unicode();
}

char16_t codeOf(char c)
{
    return uchar(c);
}

template <typename Line> std::optional<DamagedMarker> findDamaged(Line line)
{
    if (line.size() > LongestDamagedMarker)
        return std::nullopt;
    QString cleaned;
    for (const auto c : line) {
        const char16_t code = codeOf(c);
        // Entries hold separators, markers never do: "-@Mode:x" 0x02 "0" 0x02 "0" is a category.
        if (code == FieldSeparator || code == ListSeparator)
            return std::nullopt;
        if (code <= u' ' || code == 0x7F)
            continue;
        // A data line begins with its ID: turned away at its first character.
        if (cleaned.isEmpty() && code != u'-')
            return std::nullopt;
        cleaned += QChar(code);
    }
    if (!cleaned.startsWith(MarkerPrefix, Qt::CaseInsensitive))
        return std::nullopt;
    for (const Section section : AllSections) {
        if (cleaned.compare(marker(section), Qt::CaseInsensitive) == 0)
            return DamagedMarker{section};
    }
    return DamagedMarker{};
}
} // namespace

QLatin1String marker(Section section)
{
    switch (section) {
    case Section::Categories:
        return QLatin1String("-@Mode:Kategorien");
    case Section::Favourites:
        return QLatin1String("-@Mode:Favoriten");
    case Section::Filters:
        return QLatin1String("-@Mode:Filterliste");
    case Section::Memos:
        return QLatin1String("-@Mode:Memos");
    case Section::TextBlocks:
        return QLatin1String("-@Mode:Textbausteinliste");
    case Section::Storage:
        return QLatin1String("-@Mode:Ablageliste");
    case Section::Notes:
        return QLatin1String("-@Mode:Datensatz");
    }
    return {};
}

std::optional<Section> sectionOfMarker(QStringView line)
{
    return find(line);
}

std::optional<Section> sectionOfMarker(QByteArrayView line)
{
    return find(QLatin1String(line.data(), line.size()));
}

std::optional<DamagedMarker> damagedMarker(QStringView line)
{
    return findDamaged(line);
}

std::optional<DamagedMarker> damagedMarker(QByteArrayView line)
{
    return findDamaged(line);
}

QString separatorsAsBlanks(QString text)
{
    for (QChar &c : text) {
        if (c == FieldSeparator || c == ListSeparator || c == LinkFieldSeparator)
            c = u' ';
    }
    return text;
}

int fieldsOfEntry(Section section)
{
    return section == Section::TextBlocks ? 2 : 1;
}

} // namespace NotesFileFormat
