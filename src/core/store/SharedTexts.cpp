/*
 * Keeps one copy per distinct text: fromBytes caches decoded texts under their bytes, while
 * fromText and shareTextsOf go through share. share swaps a text for an equal one already kept,
 * and it remembers the addresses of copies that others hold as well.
 */
#include "SharedTexts.h"

QString SharedTexts::fromBytes(QByteArrayView bytes, const std::function<QString(QByteArrayView)> &decode)
{
    if (bytes.isEmpty())
        return {};
    // Looked up without copying the bytes; only a new text keeps a copy of them.
    const QByteArray key = QByteArray::fromRawData(bytes.data(), bytes.size());
    if (const auto found = m_byBytes.constFind(key); found != m_byBytes.constEnd())
        return *found;
    const QString text = decode(bytes);
    // Both the copied bytes and the decoded text stay until this object is gone, so a later equal
    // byte run returns this very text without decoding.
    m_byBytes.insert(bytes.toByteArray(), text);
    return text;
}

QString SharedTexts::fromText(QString text)
{
    share(text);
    return text;
}

void SharedTexts::shareTextsOf(TNotiz &note)
{
    share(note.Kategorie);
    share(note.Sichtschutz);
}

void SharedTexts::share(QString &text)
{
    if (text.isEmpty())
        return;
    // Only a copy with another holder can turn up again at the same address, so only such copies
    // are looked up and remembered by address.
    const bool heldElsewhere = !text.isDetached();
    if (heldElsewhere) {
        if (const auto known = m_byAddress.constFind(text.constData()); known != m_byAddress.constEnd()) {
            text = known->second;
            return;
        }
    }
    const QString copy = text;
    if (const auto found = m_texts.constFind(text); found != m_texts.constEnd())
        text = *found;
    else
        m_texts.insert(text);
    if (heldElsewhere)
        m_byAddress.insert(copy.constData(), {copy, text});
}
