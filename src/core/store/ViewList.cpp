#include "ViewList.h"

#include "SecondThread.h"

#include <algorithm>

namespace {

// Below this many entries, a second thread costs more than it saves.
constexpr std::size_t EntriesWorthASecondThread = 4096;

} // namespace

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
    assign(entries.size(), [&entries](std::size_t i) { return entries[i]; });
}

void ViewList::assign(std::size_t count, const EntryAt &entryAt)
{
    // The old entries go first, and the new ones take their room where it suffices, so that old
    // and new never take memory at the same time.
    clear();
    if (m_items.capacity() < count) {
        m_items = {};
        m_titleHeads = {};
    }
    try {
        m_items.resize(count);
        m_titleHeads.resize(count);
        const auto makeRange = [&](std::size_t from, std::size_t to) {
            for (std::size_t i = from; i < to; ++i) {
                ViewEntry entry = entryAt(i);
                m_items[i] = m_order.key(std::move(entry.key), entry.index);
                m_titleHeads[i] = entry.titleHead;
            }
        };
        // Most of the time goes into fetching each note from memory, which two threads do side by side.
        const std::size_t half = count < EntriesWorthASecondThread ? count : count / 2;
        std::future<void> other;
        if (half < count)
            other = StartOnSecondThread([&] { makeRange(half, count); });
        makeRange(0, half);
        if (other.valid())
            other.get();
        placeInOrder(m_order.sortedPositions(m_items));
    } catch (...) {
        clear(); // no half-made view
        throw;
    }
}

void ViewList::placeInOrder(const std::vector<int> &order)
{
    // Each cycle of the permutation is walked once: the entry for a place is fetched from where
    // the order says, and that place is filled next.
    std::vector<bool> placed(order.size());
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (placed[start])
            continue;
        Item item = std::move(m_items[start]);
        const quint64 head = m_titleHeads[start];
        std::size_t place = start;
        for (;;) {
            placed[place] = true;
            const auto from = std::size_t(order[place]);
            if (from == start)
                break;
            m_items[place] = std::move(m_items[from]);
            m_titleHeads[place] = m_titleHeads[from];
            place = from;
        }
        m_items[place] = std::move(item);
        m_titleHeads[place] = head;
    }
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
