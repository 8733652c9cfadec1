#pragma once

#include <QLocale>
#include <QStringView>

#include <vector>

struct UCollator;

// The sort keys of a case-insensitive comparison in a locale's collation, as plain bytes: two texts
// compare as their keys do with strcmp. They are the keys QCollator makes for the same locale with
// Qt::CaseInsensitive (ICU's keys at secondary strength, normalisation on; the UTF-8 text for the C
// locale), made here so that many of them can share one block of memory instead of two allocations
// each.
class CollationKeys
{
public:
    explicit CollationKeys(const QLocale &locale);
    // An equal maker with a collator of its own, for another thread.
    CollationKeys(const CollationKeys &other);
    CollationKeys &operator=(const CollationKeys &) = delete;
    ~CollationKeys();

    // Appends the key of `text` to `out`, ended by a 0 byte (the only one in it).
    void append(QStringView text, std::vector<char> &out) const;

private:
    UCollator *m_collator = nullptr; // none for the C locale (or one ICU does not know)
};
