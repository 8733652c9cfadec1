#include "FileGrid.h"

#include "app/GermanDates.h"
#include "store/NotesFileFormat.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>

namespace {

qsizetype lastSlash(const QString &path)
{
    return path.lastIndexOf(u'/');
}

// The extension as the program has always taken it: from the last dot of the last path part on.
QString extensionOf(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > lastSlash(path) ? path.sliced(dot) : QString();
}

QString directoryKey(const QString &path)
{
    // Without the final slash, but the root stays "/".
    const qsizetype slash = lastSlash(path);
    return path.left(slash > 0 ? slash : slash + 1);
}

QString sortKey(const LinkEntry &link, int column)
{
    switch (column) {
    case FileGridSort::Type:
        return extensionOf(link.path).toLower();
    case FileGridSort::Directory:
        return directoryKey(link.path);
    default:
        return link.path.sliced(lastSlash(link.path) + 1);
    }
}

// Link dates that are missing or no real day come before every real one.
qint64 dateKey(const LinkEntry &link)
{
    const std::optional<QDate> date = link.date ? GermanDates::parseDate(*link.date) : std::nullopt;
    return date ? date->toJulianDay() : std::numeric_limits<qint64>::min();
}

// The positions of the keys in ascending order; equal keys keep their order.
template <typename Key, typename Less>
std::vector<std::size_t> stableOrder(const std::vector<Key> &keys, Less less)
{
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys, &less](std::size_t a, std::size_t b) { return less(keys[a], keys[b]); });
    return order;
}

std::vector<std::size_t> dateOrder(const LinkList &links)
{
    std::vector<qint64> keys;
    keys.reserve(links.links.size());
    for (const LinkEntry &link : links.links)
        keys.push_back(dateKey(link));
    return stableOrder(keys, std::less<qint64>());
}

std::vector<std::size_t> keyOrder(const LinkList &links, int column)
{
    // Key and link joined by the field separator: a shorter key sorts before a longer one that
    // begins with it, and equal keys fall back to the link itself.
    std::vector<QString> keys;
    keys.reserve(links.links.size());
    for (const LinkEntry &link : links.links)
        keys.push_back(sortKey(link, column) + NotesFileFormat::LinkFieldSeparator + link.toText());
    return stableOrder(keys, [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
}

FileGridRow rowOf(const LinkEntry &link)
{
    const qsizetype slash = lastSlash(link.path);
    return {link.path, link.path.sliced(slash + 1), extensionOf(link.path).toLower(),
            LinkDirectory(link.path).toLower(), link.date.value_or(QString())};
}

} // namespace

QString LinkDirectory(const QString &path)
{
    return path.left(lastSlash(path) + 1);
}

FileGridSort FileGridSort::afterTitleClick(int clicked) const
{
    return clicked == column ? FileGridSort{column, !down} : FileGridSort{clicked, down};
}

std::vector<FileGridRow> FillFileGrid(const LinkList &links, FileGridSort sort)
{
    std::vector<std::size_t> order =
        sort.column == FileGridSort::Date ? dateOrder(links) : keyOrder(links, sort.column);
    if (!sort.down)
        std::reverse(order.begin(), order.end());
    std::vector<FileGridRow> rows;
    rows.reserve(order.size());
    for (const std::size_t i : order)
        rows.push_back(rowOf(links.links[i]));
    return rows;
}
