#include "ViewList.h"

#include <algorithm>

ViewList::ViewList(const QLocale &locale) : m_order(locale) {}

void ViewList::clear()
{
    m_items.clear();
    m_titleHeads.clear();
    m_current = -1;
    forgetInitials();
}

void ViewList::assign(const std::vector<ViewEntry> &entries)
{
    std::vector<Item> items;
    items.reserve(entries.size());
    for (const ViewEntry &entry : entries)
        items.push_back(m_order.key(entry.key, entry.index));
    const std::vector<int> order = m_order.sortedPositions(items);

    forgetInitials();
    m_items.clear();
    m_items.reserve(items.size());
    m_titleHeads.clear();
    m_titleHeads.reserve(items.size());
    for (const int i : order) {
        m_items.push_back(std::move(items[std::size_t(i)]));
        m_titleHeads.push_back(entries[std::size_t(i)].titleHead);
    }
    m_current = -1;
}

int ViewList::add(const ViewEntry &entry)
{
    Item item = m_order.key(entry.key, entry.index);
    const int position = lowerBound(item);
    forgetInitials();
    m_items.insert(m_items.begin() + position, std::move(item));
    m_titleHeads.insert(m_titleHeads.begin() + position, entry.titleHead);
    if (m_current >= position)
        ++m_current;
    return position;
}

void ViewList::removeAt(int position)
{
    forgetInitials();
    m_items.erase(m_items.begin() + position);
    m_titleHeads.erase(m_titleHeads.begin() + position);
    if (m_current == position)
        m_current = -1;
    else if (m_current > position)
        --m_current;
}

int ViewList::find(const QString &key) const
{
    const Item wanted = m_order.key(key, -1);
    const int position = lowerBound(wanted);
    if (position < count() && m_order.compare(m_items[std::size_t(position)], wanted) == 0)
        return position;
    return -1;
}

int ViewList::positionOfIndex(int index) const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [index](const Item &item) { return item.index == index; });
    return found == m_items.end() ? -1 : int(found - m_items.begin());
}

void ViewList::forgetCollationKeys()
{
    m_order.forget();
}

int ViewList::lowerBound(const Item &wanted) const
{
    const auto found =
        std::lower_bound(m_items.begin(), m_items.end(), wanted,
                         [this](const Item &item, const Item &w) { return m_order.compare(item, w) < 0; });
    return int(found - m_items.begin());
}

const std::vector<int> &ViewList::positionsWithInitial(QChar lowered) const
{
    if (!m_initials) {
        m_initials.emplace();
        for (int position = 0; position < count(); ++position) {
            const QString &text = key(position);
            // The whole first character is lowered, not only A to Z: "Ä" is found by "ä".
            if (!text.isEmpty())
                (*m_initials)[text.front().toLower().unicode()].push_back(position);
        }
    }
    static const std::vector<int> none;
    const auto found = m_initials->find(lowered.unicode());
    return found == m_initials->end() ? none : found->second;
}
