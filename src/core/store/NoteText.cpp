/*
 * Holds a note's text either as Windows-1252 bytes or as a QString, and answers reads, prefix
 * tests and comparisons from whichever form it holds, decoding the bytes only where a string is
 * needed.
 */
#include "NoteText.h"

#include "Win1252.h"

NoteText::NoteText(const QString &text)
{
    QString lost;
    // Encoding reports in `lost` the characters it could not map; any such character keeps the
    // whole text as UTF-16.
    QByteArray bytes = Win1252::encode(text, &lost);
    if (lost.isEmpty())
        m_text = std::move(bytes);
    else
        m_text = text;
}

NoteText NoteText::fromWin1252(QByteArrayView bytes)
{
    NoteText text;
    text.m_text = bytes.toByteArray();
    return text;
}

QString NoteText::toString() const
{
    if (const QByteArray *bytes = win1252())
        return Win1252::decode(*bytes);
    return std::get<QString>(m_text);
}

void NoteText::appendTo(QString &out) const
{
    if (const QByteArray *bytes = win1252())
        Win1252::appendDecoded(out, *bytes);
    else
        out += std::get<QString>(m_text);
}

bool NoteText::isEmpty() const
{
    if (const QByteArray *bytes = win1252())
        return bytes->isEmpty();
    return std::get<QString>(m_text).isEmpty();
}

bool NoteText::startsWith(QStringView prefix) const
{
    const QByteArray *bytes = win1252();
    if (!bytes)
        return std::get<QString>(m_text).startsWith(prefix);
    if (prefix.size() > bytes->size())
        return false;
    // Each byte is mapped to its character and compared with the prefix's UTF-16 unit, so no
    // string is decoded.
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (Win1252::toChar(uchar(bytes->at(i))) != prefix[i].unicode())
            return false;
    }
    return true;
}

bool operator==(const NoteText &a, const NoteText &b)
{
    // Each text has one form only: bytes when it can, UTF-16 when it cannot.
    if (a.m_text.index() != b.m_text.index())
        return false;
    return a.m_text == b.m_text;
}

bool NoteText::equals(QAnyStringView text) const
{
    return QAnyStringView::compare(toString(), text) == 0;
}
