#include "SortedTextList.h"

#include <algorithm>

int SortedTextList::add(const QString &text)
{
    const auto position =
        std::upper_bound(m_texts.begin(), m_texts.end(), text, [](const QString &a, const QString &b) {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        });
    return int(m_texts.insert(position, text) - m_texts.begin());
}
