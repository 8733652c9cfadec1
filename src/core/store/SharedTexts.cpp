#include "SharedTexts.h"

void SharedTexts::shareTextsOf(TNotiz &note)
{
    share(note.Kategorie);
    share(note.Sichtschutz);
}

void SharedTexts::share(QString &text)
{
    if (text.isEmpty())
        return;
    const auto found = m_texts.constFind(text);
    if (found != m_texts.constEnd())
        text = *found;
    else
        m_texts.insert(text);
}
