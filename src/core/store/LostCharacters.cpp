/*
 * Appends to the collected text every character of the input not yet in it, a surrogate pair
 * counting as one character.
 */
#include "LostCharacters.h"

void LostCharacters::add(QStringView characters)
{
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const qsizetype length = characters[i].isHighSurrogate() && i + 1 < characters.size() ? 2 : 1;
        const QStringView character = characters.sliced(i, length);
        if (!m_text.contains(character))
            m_text.append(character);
        i += length - 1;
    }
}
