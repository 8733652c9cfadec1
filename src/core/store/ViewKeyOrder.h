#pragma once

#include "CollationKeys.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <span>
#include <vector>

// The order of the view's keys: a case-insensitive comparison in the locale's collation.
//
// Four things keep refilling a view of 100,000 notes fast:
// - Collation keys are computed once per note and remembered by collection index (reused while
//   that note's key text stays the same), all in one block of bytes.
// - After a sort of all remembered keys, each one's rank is remembered too; as long as no key is
//   new or changed, a later sort compares ranks instead of collation keys.
// - Keys made only of digits (the time stamps of the date orders) need no collation key at all:
//   their collation order is the order of their characters, which a packed integer keeps. They get a
//   collation key only when they meet a key of another kind.
// - A sort by collation keys computes the missing keys on two threads, and sorts on two threads
//   records that carry the first eight bytes of their key, so that most comparisons look no further.
//   Equal keys are ordered by position, so the order is the one possible order, whichever thread
//   sorted what.
class ViewKeyOrder
{
public:
    struct Key
    {
        QString text;
        int index = -1;           // collection index; -1: nothing is remembered for it
        quint64 packedDigits = 0; // not 0: the text is 1 to 16 digits, packed in character order
    };

    explicit ViewKeyOrder(const QLocale &locale);

    Key key(QString text, int index) const;
    // < 0, 0, > 0 as a sorts before, equal to or after b.
    int compare(const Key &a, const Key &b) const;
    // The positions of `keys` in ascending order; equal keys in reverse order of position, which is
    // where adding them one by one before their equals would put them.
    std::vector<int> sortedPositions(const std::vector<Key> &keys) const;
    // Drops everything remembered; for a new file, whose indices mean other notes.
    void forget();

private:
    static constexpr qsizetype None = -1;

    struct Remembered
    {
        QString text;
        qsizetype offset = None; // of its collation key in m_bytes
        quint32 rank = 0;
    };

    // The offset in m_bytes of each key's collation key; those not remembered are computed there,
    // on two threads when there are many. Keys without an index are not remembered: their bytes count
    // as stale from the start.
    std::vector<qsizetype> collations(std::span<const Key> keys) const;
    // The offset of the remembered key of the key's note, when it was made for the same text.
    qsizetype rememberedOffset(const Key &key) const;
    // Remembers the key at `offset` of m_bytes for the key's note.
    void remember(const Key &key, qsizetype offset) const;
    // Makes room in m_bytes when most of it holds keys of texts that changed since.
    void dropStaleCollations() const;
    // A key maker of its own for the second thread, equal to m_keys.
    const CollationKeys &secondKeys() const;
    // A key's place as a number: its packed digits, or the rank remembered for it.
    struct Ranked
    {
        quint64 rank = 0;
        int position = 0;
        bool operator<(const Ranked &other) const;
    };
    // The keys as such numbers when every one has one (all are digits, or all have valid ranks);
    // empty otherwise.
    std::vector<Ranked> ranks(const std::vector<Key> &keys) const;
    // The remembered rank of the key, when ranks are valid and the key is the one remembered.
    std::optional<quint32> rank(const Key &key) const;
    // A key with its collation key, as the collation sort orders them.
    struct Sortable;
    void rememberRanks(const std::vector<Key> &keys, const std::vector<Sortable> &sorted) const;

    CollationKeys m_keys;
    mutable std::optional<CollationKeys> m_secondKeys;
    mutable std::vector<char> m_bytes;            // the remembered collation keys, each ended by 0
    mutable std::vector<Remembered> m_remembered; // by collection index
    mutable qsizetype m_liveBytes = 0;            // of the keys still remembered
    mutable int m_rememberedCount = 0;            // entries with a collation key
    mutable bool m_ranksValid = false;
};
