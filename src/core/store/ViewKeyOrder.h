#pragma once

#include <QCollator>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

// The order of the view's keys: a case-insensitive comparison in the locale's collation.
//
// Three things keep refilling a view of 100,000 notes fast:
// - Collation keys are computed once per note and remembered by collection index (reused while
//   that note's key text stays the same).
// - After a sort of all remembered keys, each one's rank is remembered too; as long as no key is
//   new or changed, a later sort compares ranks instead of collation keys.
// - Keys made only of digits (the time stamps of the date orders) need no collation key at all:
//   their collation order is the order of their characters, which a packed integer keeps. They get a
//   collation key only when they meet a key of another kind.
// - A sort by collation keys runs on two threads: each computes the keys of one half and sorts it,
//   and the halves are merged. Equal keys are ordered by position, so the order is the one
//   possible order, whichever thread sorted what.
class ViewKeyOrder
{
public:
    struct Key
    {
        QString text;
        int index = -1;           // collection index; -1: nothing is remembered for it
        quint64 packedDigits = 0; // not 0: the text is 1 to 16 digits, packed in character order
        mutable std::optional<QCollatorSortKey> collation; // computed when first needed
    };

    explicit ViewKeyOrder(const QLocale &locale);

    Key key(const QString &text, int index) const;
    // < 0, 0, > 0 as a sorts before, equal to or after b.
    int compare(const Key &a, const Key &b) const;
    // The positions of `keys` in ascending order; equal keys in reverse order of position, which is
    // where adding them one by one before their equals would put them.
    std::vector<int> sortedPositions(const std::vector<Key> &keys) const;
    // Drops everything remembered; for a new file, whose indices mean other notes.
    void forget();

private:
    struct Remembered
    {
        QString text;
        std::optional<QCollatorSortKey> collation;
        quint32 rank = 0;
    };

    const QCollatorSortKey &collation(const Key &key) const;
    // The collation keys of all `keys`, those not remembered computed on two threads.
    void computeCollations(const std::vector<Key> &keys) const;
    // The remembered collation key of the key's note, when it was made for the same text.
    const QCollatorSortKey *rememberedCollation(const Key &key) const;
    void remember(const Key &key, QCollatorSortKey collation) const;
    // A collator of its own for the second thread, equal to m_collator.
    const QCollator &secondCollator() const;
    // The remembered rank of the key, when ranks are valid and the key is the one remembered.
    std::optional<quint32> rank(const Key &key) const;
    void rememberRanks(const std::vector<Key> &keys, const std::vector<int> &order) const;

    QCollator m_collator;
    mutable std::optional<QCollator> m_secondCollator;
    mutable std::vector<Remembered> m_remembered; // by collection index
    mutable int m_rememberedCount = 0;            // entries with a collation key
    mutable bool m_ranksValid = false;
};
