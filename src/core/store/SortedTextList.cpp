#include "SortedTextList.h"

#include <algorithm>

int SortedTextList::add(const QString &text)
{
    const auto position =
        std::upper_bound(m_texts.begin(), m_texts.end(), text, [](const QString &a, const QString &b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
    // The index is taken before inserting: the insertion may move the list's storage.
    const qsizetype index = position - m_texts.begin();
    m_texts.insert(index, text);
    return int(index);
}
