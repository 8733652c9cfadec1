#include "ViewKeyOrder.h"

#include "SecondThread.h"

#include <algorithm>
#include <cstring>

namespace {

// Below this many keys to compute or items to sort, a second thread costs more than it saves.
constexpr std::size_t KeysWorthASecondThread = 512;
constexpr std::size_t ItemsWorthASecondThread = 4096;
// A key takes about this many bytes beside two per character.
constexpr qsizetype LikelyKeyBytes = 8;
// Stale keys are dropped once they take more room than this and than the live ones.
constexpr qsizetype StaleBytesKept = 1 << 20;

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

int sign(int value)
{
    return (value > 0) - (value < 0);
}

qsizetype keyLength(const char *key)
{
    return qsizetype(std::strlen(key)) + 1;
}

// Sorts the two halves on two threads and merges them. `less` must be a total order and safe to
// call from two threads at once.
template <typename T, typename Less> void sortOnTwoThreads(std::vector<T> &items, const Less &less)
{
    if (items.size() < ItemsWorthASecondThread) {
        std::sort(items.begin(), items.end(), less);
        return;
    }
    const auto middle = items.begin() + std::ptrdiff_t(items.size() / 2);
    std::future<void> other = StartOnSecondThread([&] { std::sort(middle, items.end(), less); });
    std::sort(items.begin(), middle, less);
    other.get();
    std::inplace_merge(items.begin(), middle, items.end(), less);
}

} // namespace

// A key to sort, with its first eight bytes in an integer that compares as they do.
struct ViewKeyOrder::Sortable
{
    quint64 head = 0;
    const char *key = nullptr;
    int position = 0;

    Sortable(const char *k, int p) : key(k), position(p)
    {
        for (int i = 0; i < 8 && k[i]; ++i)
            head |= quint64(uchar(k[i])) << (56 - 8 * i);
    }

    // Equal keys in reverse order of position.
    bool operator<(const Sortable &other) const
    {
        const int c = compareKeys(other);
        return c != 0 ? c < 0 : position > other.position;
    }
    bool sameKey(const Sortable &other) const { return compareKeys(other) == 0; }

private:
    int compareKeys(const Sortable &other) const
    {
        if (head != other.head)
            return head < other.head ? -1 : 1;
        // A 0 in the last byte of the head means both keys ended within it, equal.
        return (head & 0xFF) == 0 ? 0 : std::strcmp(key + 8, other.key + 8);
    }
};

ViewKeyOrder::ViewKeyOrder(const QLocale &locale) : m_keys(locale) {}

ViewKeyOrder::Key ViewKeyOrder::key(QString text, int index) const
{
    const quint64 packed = packDigits(text);
    return Key{std::move(text), index, packed};
}

int ViewKeyOrder::compare(const Key &a, const Key &b) const
{
    if (a.packedDigits && b.packedDigits)
        return a.packedDigits < b.packedDigits ? -1 : a.packedDigits > b.packedDigits ? 1 : 0;
    const Key pair[] = {a, b};
    const std::vector<qsizetype> at = collations(pair);
    return sign(std::strcmp(m_bytes.data() + at[0], m_bytes.data() + at[1]));
}

std::vector<int> ViewKeyOrder::sortedPositions(const std::vector<Key> &keys) const
{
    std::vector<int> order(keys.size());
    if (std::vector<Ranked> ranked = ranks(keys); !ranked.empty()) {
        sortOnTwoThreads(ranked, std::less<Ranked>());
        for (std::size_t i = 0; i < ranked.size(); ++i)
            order[i] = ranked[i].position;
        return order;
    }

    // With every collation key at hand, comparing changes nothing and may run on two threads.
    std::vector<Sortable> sortable;
    {
        const std::vector<qsizetype> offsets = collations(keys);
        sortable.reserve(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
            sortable.emplace_back(m_bytes.data() + offsets[i], int(i));
    }
    sortOnTwoThreads(sortable, std::less<Sortable>());
    for (std::size_t i = 0; i < sortable.size(); ++i)
        order[i] = sortable[i].position;
    rememberRanks(keys, sortable);
    return order;
}

void ViewKeyOrder::forget()
{
    m_remembered.clear();
    m_remembered.shrink_to_fit();
    m_bytes.clear();
    m_bytes.shrink_to_fit();
    m_liveBytes = 0;
    m_rememberedCount = 0;
    m_ranksValid = false;
}

std::vector<qsizetype> ViewKeyOrder::collations(std::span<const Key> keys) const
{
    dropStaleCollations();
    std::vector<qsizetype> offsets(keys.size(), None);
    std::vector<int> missing;
    int highestIndex = -1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        offsets[i] = rememberedOffset(keys[i]);
        if (offsets[i] == None) {
            missing.push_back(int(i));
            highestIndex = std::max(highestIndex, keys[i].index);
        }
    }
    if (missing.empty())
        return offsets;

    // This thread writes its keys into the block, the second one into bytes of its own that join
    // them afterwards. Room for the likely size is kept first: it costs nothing until written. (It
    // grows by half at least, so that keys added one by one do not copy the block each time.)
    std::size_t likelySize = 0;
    for (const int i : missing)
        likelySize += std::size_t(LikelyKeyBytes + keys[std::size_t(i)].text.size() * 2);
    if (const std::size_t needed = m_bytes.size() + likelySize; m_bytes.capacity() < needed)
        m_bytes.reserve(std::max(needed, m_bytes.capacity() + m_bytes.capacity() / 2));
    // Each key's start goes where its offset will be, counted in the bytes its thread writes to.
    const auto computeRange = [&keys, &missing, &offsets](const CollationKeys &maker, std::size_t from,
                                                          std::size_t to, std::vector<char> &bytes) {
        for (std::size_t m = from; m < to; ++m) {
            const auto i = std::size_t(missing[m]);
            offsets[i] = qsizetype(bytes.size());
            maker.append(keys[i].text, bytes);
        }
    };
    const std::size_t half = missing.size() < KeysWorthASecondThread ? missing.size() : missing.size() / 2;
    std::vector<char> secondBytes;
    std::future<void> other;
    if (half < missing.size()) {
        const CollationKeys &secondMaker = secondKeys();
        other = StartOnSecondThread([&] { computeRange(secondMaker, half, missing.size(), secondBytes); });
    }
    computeRange(m_keys, 0, half, m_bytes);
    if (other.valid())
        other.get();
    const qsizetype secondAt = qsizetype(m_bytes.size());
    m_bytes.insert(m_bytes.end(), secondBytes.begin(), secondBytes.end());

    if (highestIndex >= int(m_remembered.size()))
        m_remembered.resize(std::size_t(highestIndex) + 1);
    for (std::size_t m = 0; m < missing.size(); ++m) {
        const auto i = std::size_t(missing[m]);
        if (m >= half)
            offsets[i] += secondAt;
        remember(keys[i], offsets[i]);
    }
    return offsets;
}

qsizetype ViewKeyOrder::rememberedOffset(const Key &key) const
{
    if (key.index < 0 || key.index >= int(m_remembered.size()))
        return None;
    const Remembered &remembered = m_remembered[std::size_t(key.index)];
    return remembered.offset != None && remembered.text == key.text ? remembered.offset : None;
}

void ViewKeyOrder::remember(const Key &key, qsizetype offset) const
{
    if (key.index < 0)
        return;
    Remembered &remembered = m_remembered[std::size_t(key.index)];
    if (remembered.offset == None)
        ++m_rememberedCount;
    else
        m_liveBytes -= keyLength(m_bytes.data() + remembered.offset);
    remembered.text = key.text;
    remembered.offset = offset;
    m_liveBytes += keyLength(m_bytes.data() + offset);
    m_ranksValid = false;
}

void ViewKeyOrder::dropStaleCollations() const
{
    const qsizetype stale = qsizetype(m_bytes.size()) - m_liveBytes;
    if (stale <= StaleBytesKept || stale <= m_liveBytes)
        return;
    std::vector<char> live;
    live.reserve(std::size_t(m_liveBytes));
    for (Remembered &remembered : m_remembered) {
        if (remembered.offset == None)
            continue;
        const char *key = m_bytes.data() + remembered.offset;
        remembered.offset = qsizetype(live.size());
        live.insert(live.end(), key, key + keyLength(key));
    }
    m_bytes.swap(live);
}

const CollationKeys &ViewKeyOrder::secondKeys() const
{
    if (!m_secondKeys)
        m_secondKeys.emplace(m_keys);
    return *m_secondKeys;
}

bool ViewKeyOrder::Ranked::operator<(const Ranked &other) const
{
    // Equal keys in reverse order of position.
    return rank != other.rank ? rank < other.rank : position > other.position;
}

std::vector<ViewKeyOrder::Ranked> ViewKeyOrder::ranks(const std::vector<Key> &keys) const
{
    const bool allDigits =
        std::all_of(keys.begin(), keys.end(), [](const Key &k) { return k.packedDigits != 0; });
    if (!allDigits && !m_ranksValid)
        return {};
    std::vector<Ranked> ranked;
    ranked.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Key &k = keys[i];
        const std::optional<quint32> r = allDigits ? std::optional<quint32>() : rank(k);
        if (!allDigits && (k.packedDigits || !r))
            return {};
        ranked.push_back({allDigits ? k.packedDigits : *r, int(i)});
    }
    return ranked;
}

std::optional<quint32> ViewKeyOrder::rank(const Key &key) const
{
    if (rememberedOffset(key) == None)
        return std::nullopt;
    return m_remembered[std::size_t(key.index)].rank;
}

void ViewKeyOrder::rememberRanks(const std::vector<Key> &keys, const std::vector<Sortable> &sorted) const
{
    // Ranks are only meaningful when every remembered key took part in the sort.
    std::vector<bool> seen(m_remembered.size());
    int covered = 0;
    for (const Key &k : keys) {
        if (rememberedOffset(k) != None && !seen[std::size_t(k.index)]) {
            seen[std::size_t(k.index)] = true;
            ++covered;
        }
    }
    if (covered != m_rememberedCount)
        return;

    quint32 current = 0;
    const Sortable *previous = nullptr;
    for (const Sortable &s : sorted) {
        if (previous && !previous->sameKey(s))
            ++current;
        previous = &s;
        // A note listed twice under different texts keeps the rank of the text remembered for it.
        const Key &k = keys[std::size_t(s.position)];
        if (k.index >= 0 && m_remembered[std::size_t(k.index)].offset == s.key - m_bytes.data())
            m_remembered[std::size_t(k.index)].rank = current;
    }
    m_ranksValid = true;
}
