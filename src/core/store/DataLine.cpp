/*
 * Splits one notes-file line at the field separator into views on the line, and turns a field into
 * text, a note text or an integer only when asked. EncodedDataLine decodes bytes with the file's
 * decoder; TextDataLine works on text already decoded. Both hold views, and EncodedDataLine also
 * holds a reference to its decoder, so the line and decoder must outlive the object.
 */
#include "DataLine.h"

#include "NotesFileFormat.h"
#include "StrictInteger.h"

#include <cstring>

namespace {
// The separator as one byte, so the byte line can be searched with memchr.
constexpr char Separator = NotesFileFormat::FieldSeparator.toLatin1();
}

EncodedDataLine::EncodedDataLine(QByteArrayView line, const Decoder &decode) : m_line(line), m_decode(decode)
{
    // memchr finds the few separators of a long text line much faster than a byte loop.
    m_fields.reserve(12);
    const char *data = line.data();
    qsizetype start = 0;
    // The length counts only the bytes after start, so memchr stays within the line. n separators
    // give n+1 fields: "a", separator, separator, "b" gives "a", "" and "b", and an empty line
    // gives one empty field.
    while (const void *found = std::memchr(data + start, Separator, std::size_t(line.size() - start))) {
        const qsizetype at = static_cast<const char *>(found) - data;
        m_fields.push_back(line.sliced(start, at - start));
        start = at + 1;
    }
    m_fields.push_back(line.sliced(start));
}

QString EncodedDataLine::field(int n) const
{
    return n < fieldCount() ? m_decode.decode(m_fields[std::size_t(n)]) : QString();
}

NoteText EncodedDataLine::noteText(int n) const
{
    // Without Windows-1252 the decoded field is the note's text. With it, the raw bytes go to
    // NoteText as they are.
    if (!m_decode.windows1252)
        return field(n);
    return NoteText::fromWin1252(n < fieldCount() ? m_fields[std::size_t(n)] : QByteArrayView());
}

QString EncodedDataLine::repeatingField(int n, SharedTexts &texts) const
{
    return n < fieldCount() ? texts.fromBytes(m_fields[std::size_t(n)], m_decode.decode) : QString();
}

std::optional<qint32> EncodedDataLine::integerField(int n) const
{
    // An index past the end parses an empty view, so missing fields follow ParseStrictInteger's
    // rule for empty input.
    return ParseStrictInteger(n < fieldCount() ? m_fields[std::size_t(n)] : QByteArrayView());
}

TextDataLine::TextDataLine(QStringView line) : m_line(line)
{
    m_fields.reserve(12);
    qsizetype start = 0;
    for (qsizetype at; (at = line.indexOf(NotesFileFormat::FieldSeparator, start)) >= 0; start = at + 1)
        m_fields.push_back(line.sliced(start, at - start));
    m_fields.push_back(line.sliced(start));
}

QString TextDataLine::field(int n) const
{
    return n < fieldCount() ? m_fields[std::size_t(n)].toString() : QString();
}

std::optional<qint32> TextDataLine::integerField(int n) const
{
    return ParseStrictInteger(n < fieldCount() ? m_fields[std::size_t(n)] : QStringView());
}
