#pragma once

#include <QString>
#include <QStringList>

// A list of texts kept in ascending order, compared without regard to letter case (character by
// character, not by the locale, so a file's order does not change with the user's language).
// Texts that compare equal keep the order in which they were added. Holds the favourites
// ("title 0x02 ID") and the text building blocks ("name 0x01 text") of the open file.
class SortedTextList
{
public:
    int count() const { return int(m_texts.size()); }
    bool isEmpty() const { return m_texts.isEmpty(); }
    const QString &at(int i) const { return m_texts.at(i); }
    const QStringList &texts() const { return m_texts; }

    // Returns the position the text was given.
    int add(const QString &text);
    void removeAt(int i) { m_texts.removeAt(i); }
    void clear() { m_texts.clear(); }
    // The first entry equal to `text` (exactly); -1 when there is none.
    int indexOf(const QString &text) const { return int(m_texts.indexOf(text)); }

private:
    QStringList m_texts;
};
