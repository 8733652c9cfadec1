#include "NotesFileFormat.h"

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

} // namespace NotesFileFormat
