#include "ViewKeyOrder.h"

#include "SecondThread.h"

#include <algorithm>
#include <numeric>

namespace {

// 1 to 16 digits as 4-bit values 1…10 from the top, the rest 0: comparing the integers compares
// the texts character by character, a shorter text before a longer one it begins.
quint64 packDigits(const QString &text)
{
    if (text.isEmpty() || text.size() > 16)
        return 0;
    quint64 packed = 0;
    int shift = 60;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return 0;
        packed |= quint64(c.unicode() - u'0' + 1) << shift;
        shift -= 4;
    }
    return packed;
}

// Sorts the two halves on two threads and merges them. `less` must be a total order and safe to
// call from two threads at once.
template <typename Less> void sortOnTwoThreads(std::vector<int> &order, const Less &less)
{
    const auto middle = order.begin() + std::ptrdiff_t(order.size() / 2);
    std::future<void> other = StartOnSecondThread([&] { std::sort(middle, order.end(), less); });
    std::sort(order.begin(), middle, less);
    other.get();
    std::inplace_merge(order.begin(), middle, order.end(), less);
}

} // namespace

ViewKeyOrder::ViewKeyOrder(const QLocale &locale) : m_collator(locale)
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

ViewKeyOrder::Key ViewKeyOrder::key(const QString &text, int index) const
{
    return Key{text, index, packDigits(text), std::nullopt};
}

int ViewKeyOrder::compare(const Key &a, const Key &b) const
{
    if (a.packedDigits && b.packedDigits)
        return a.packedDigits < b.packedDigits ? -1 : a.packedDigits > b.packedDigits ? 1 : 0;
    return collation(a).compare(collation(b));
}

std::vector<int> ViewKeyOrder::sortedPositions(const std::vector<Key> &keys) const
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);

    const bool allDigits =
        std::all_of(keys.begin(), keys.end(), [](const Key &k) { return k.packedDigits != 0; });
    std::vector<quint64> ranks;
    if (allDigits) {
        ranks.reserve(keys.size());
        for (const Key &k : keys)
            ranks.push_back(k.packedDigits);
    } else if (m_ranksValid) {
        ranks.reserve(keys.size());
        for (const Key &k : keys) {
            const std::optional<quint32> r = k.packedDigits ? std::nullopt : rank(k);
            if (!r) {
                ranks.clear();
                break;
            }
            ranks.push_back(*r);
        }
    }
    if (!ranks.empty()) {
        std::sort(order.begin(), order.end(), [&ranks](int a, int b) {
            const quint64 ra = ranks[std::size_t(a)], rb = ranks[std::size_t(b)];
            return ra != rb ? ra < rb : a > b;
        });
        return order;
    }

    // With every collation key at hand, comparing changes nothing and may run on two threads.
    computeCollations(keys);
    sortOnTwoThreads(order, [this, &keys](int a, int b) {
        const int c = compare(keys[std::size_t(a)], keys[std::size_t(b)]);
        return c != 0 ? c < 0 : a > b;
    });
    rememberRanks(keys, order);
    return order;
}

void ViewKeyOrder::forget()
{
    m_remembered.clear();
    m_remembered.shrink_to_fit();
    m_rememberedCount = 0;
    m_ranksValid = false;
}

const QCollatorSortKey &ViewKeyOrder::collation(const Key &key) const
{
    if (key.collation)
        return *key.collation;
    if (const QCollatorSortKey *known = rememberedCollation(key))
        key.collation = *known;
    else
        remember(key, m_collator.sortKey(key.text));
    return *key.collation;
}

void ViewKeyOrder::computeCollations(const std::vector<Key> &keys) const
{
    std::vector<const Key *> missing;
    for (const Key &k : keys) {
        if (k.collation)
            continue;
        if (const QCollatorSortKey *known = rememberedCollation(k))
            k.collation = *known;
        else
            missing.push_back(&k);
    }
    std::vector<std::optional<QCollatorSortKey>> computed(missing.size());
    const auto computeRange = [&missing, &computed](const QCollator &collator, std::size_t from,
                                                    std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            computed[i] = collator.sortKey(missing[i]->text);
    };
    const std::size_t half = missing.size() / 2;
    const QCollator &second = secondCollator();
    std::future<void> other = StartOnSecondThread([&] { computeRange(second, half, missing.size()); });
    computeRange(m_collator, 0, half);
    other.get();
    for (std::size_t i = 0; i < missing.size(); ++i)
        remember(*missing[i], std::move(*computed[i]));
}

const QCollatorSortKey *ViewKeyOrder::rememberedCollation(const Key &key) const
{
    if (key.index < 0 || key.index >= int(m_remembered.size()))
        return nullptr;
    const Remembered &remembered = m_remembered[std::size_t(key.index)];
    return remembered.collation && remembered.text == key.text ? &*remembered.collation : nullptr;
}

void ViewKeyOrder::remember(const Key &key, QCollatorSortKey collation) const
{
    key.collation = std::move(collation);
    if (key.index < 0)
        return;
    if (key.index >= int(m_remembered.size()))
        m_remembered.resize(std::size_t(key.index) + 1);
    Remembered &remembered = m_remembered[std::size_t(key.index)];
    if (!remembered.collation)
        ++m_rememberedCount;
    remembered.text = key.text;
    remembered.collation = key.collation;
    m_ranksValid = false;
}

const QCollator &ViewKeyOrder::secondCollator() const
{
    if (!m_secondCollator) {
        m_secondCollator.emplace(m_collator.locale());
        m_secondCollator->setCaseSensitivity(m_collator.caseSensitivity());
        m_secondCollator->setNumericMode(m_collator.numericMode());
        m_secondCollator->setIgnorePunctuation(m_collator.ignorePunctuation());
    }
    return *m_secondCollator;
}

std::optional<quint32> ViewKeyOrder::rank(const Key &key) const
{
    if (!rememberedCollation(key))
        return std::nullopt;
    return m_remembered[std::size_t(key.index)].rank;
}

void ViewKeyOrder::rememberRanks(const std::vector<Key> &keys, const std::vector<int> &order) const
{
    // Ranks are only meaningful when every remembered key took part in the sort.
    std::vector<bool> seen(m_remembered.size());
    int covered = 0;
    for (const Key &k : keys) {
        if (k.collation && rank(k) && !seen[std::size_t(k.index)]) {
            seen[std::size_t(k.index)] = true;
            ++covered;
        }
    }
    if (covered != m_rememberedCount)
        return;

    quint32 current = 0;
    const Key *previous = nullptr;
    for (const int position : order) {
        const Key &k = keys[std::size_t(position)];
        if (!k.collation || k.index < 0)
            continue;
        if (previous && previous->collation->compare(*k.collation) != 0)
            ++current;
        m_remembered[std::size_t(k.index)].rank = current;
        previous = &k;
    }
    m_ranksValid = true;
}
