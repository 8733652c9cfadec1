#include "CategoryList.h"

#include "StrictInteger.h"

#include <algorithm>

namespace {
constexpr QChar Separator(0x02);
}

CategoryEntry CategoryEntry::fromLine(QStringView line, bool *expanded)
{
    CategoryEntry entry;
    const qsizetype first = line.indexOf(Separator);
    entry.path = line.left(first).toString();
    QStringView icon, flag;
    if (first >= 0) {
        const QStringView afterPath = line.sliced(first + 1);
        const qsizetype second = afterPath.indexOf(Separator);
        icon = afterPath.left(second);
        if (second >= 0) {
            const QStringView afterIcon = afterPath.sliced(second + 1);
            const qsizetype third = afterIcon.indexOf(Separator);
            flag = afterIcon.left(third);
            if (third >= 0)
                entry.rest = afterIcon.sliced(third).toString();
        }
    }
    entry.icon = ParseStrictInteger(icon).value_or(0);
    if (expanded)
        *expanded = flag == u"1";
    return entry;
}

QString CategoryEntry::toLine(bool expanded) const
{
    return path + Separator + QString::number(icon) + Separator + (expanded ? u'1' : u'0') + rest;
}

int CategoryList::add(CategoryEntry entry)
{
    const auto position =
        std::upper_bound(m_entries.begin(), m_entries.end(), entry.path,
                         [](const QString &path, const CategoryEntry &e) { return path < e.path; });
    return int(m_entries.insert(position, std::move(entry)) - m_entries.begin());
}

void CategoryList::removeAt(int i)
{
    m_entries.erase(m_entries.begin() + i);
}

int CategoryList::indexOf(QStringView path) const
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [path](const CategoryEntry &e) { return e.path == path; });
    return found == m_entries.end() ? -1 : int(found - m_entries.begin());
}
