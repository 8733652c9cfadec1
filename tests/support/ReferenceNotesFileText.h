#pragma once

#include "store/NotesFileEncoding.h"
#include "store/Win1252.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// The notes file's text rules written the simple way, over the whole file at once: the model the
// streaming reader and writer of the program (which never hold the whole file) are checked
// against.
//
// DecodeNotesFileText: a UTF-8 byte-order mark (dropped) or bytes that are all valid UTF-8 mean
// UTF-8, anything else Windows-1252. SplitNotesFileLines: LF, CR LF and CR end a line; a final
// line end does not start a further line. RequiredEncoding: Windows-1252 unless a character has no
// code there or its bytes would be read back as UTF-8.

namespace NotesFileTextDetail {

inline constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");

// Follows the byte structure of UTF-8 (lead byte, then its continuation bytes) over a stream of
// bytes. It is deliberately more permissive than a full validator (overlong forms and surrogates
// pass): it may only err towards "could be UTF-8", which costs a byte-order mark, never a
// misread file.
class Utf8ShapeTracker
{
public:
    void feed(uchar byte)
    {
        if (m_broken)
            return;
        if (byte < 0x80) {
            m_broken = m_pending > 0;
            return;
        }
        m_hasHighBytes = true;
        if (byte < 0xC0) {
            if (m_pending == 0)
                m_broken = true;
            else
                --m_pending;
        } else if (m_pending > 0 || byte >= 0xF8) {
            m_broken = true;
        } else {
            m_pending = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
        }
    }
    // True when the bytes fed so far could be read as UTF-8 text with at least one non-ASCII
    // character, so decoding would not give the Windows-1252 characters back.
    bool mistakableForUtf8() const { return !m_broken && m_pending == 0 && m_hasHighBytes; }

private:
    int m_pending = 0;
    bool m_broken = false;
    bool m_hasHighBytes = false;
};

} // namespace NotesFileTextDetail

inline QString DecodeNotesFileText(const QByteArray &bytes)
{
    if (bytes.startsWith(NotesFileTextDetail::Utf8Bom))
        return QString::fromUtf8(QByteArrayView(bytes).sliced(NotesFileTextDetail::Utf8Bom.size()));
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    return Win1252::decode(bytes);
}

inline QStringList SplitNotesFileLines(const QString &text)
{
    // Files are large and line ends rare: the next LF and the next CR are each found with Qt's
    // vectorised search, and a search is repeated only once its result has been passed.
    QStringList lines;
    const qsizetype size = text.size();
    qsizetype nextLf = text.indexOf(u'\n');
    qsizetype nextCr = text.indexOf(u'\r');
    qsizetype start = 0;
    while (start < size) {
        if (nextLf < 0 && nextCr < 0) {
            lines.append(text.sliced(start));
            break;
        }
        const qsizetype end = nextCr >= 0 && (nextLf < 0 || nextCr < nextLf) ? nextCr : nextLf;
        lines.append(text.sliced(start, end - start));
        start = end + 1;
        if (end == nextCr && start < size && text[start] == u'\n')
            ++start;
        if (nextLf >= 0 && nextLf < start)
            nextLf = text.indexOf(u'\n', start);
        if (nextCr >= 0 && nextCr < start)
            nextCr = text.indexOf(u'\r', start);
    }
    return lines;
}

inline NotesFileEncoding RequiredEncoding(QStringView text)
{
    // A file starting with the bytes of a byte-order mark would be read as UTF-8 whatever follows.
    if (text.startsWith(u"\u00EF\u00BB\u00BF"))
        return NotesFileEncoding::Utf8WithBom;
    NotesFileTextDetail::Utf8ShapeTracker shape;
    const bool encodable = Win1252::visitCharacters(text, [&shape](char32_t, std::optional<uchar> byte) {
        if (!byte)
            return false;
        shape.feed(*byte);
        return true;
    });
    return encodable && !shape.mistakableForUtf8() ? NotesFileEncoding::Windows1252
                                                   : NotesFileEncoding::Utf8WithBom;
}

inline QByteArray EncodeNotesFileText(QStringView text, NotesFileEncoding encoding)
{
    if (encoding == NotesFileEncoding::Windows1252)
        return Win1252::encode(text);
    return NotesFileTextDetail::Utf8Bom.toByteArray() + text.toUtf8();
}
