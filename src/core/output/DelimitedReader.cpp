/*
 * Walks a borrowed text with one position that each call to next moves past one record. The own
 * format reads a whole line, trims it and hands it to splitLine. Csv reads character by character,
 * so a quoted value may run across line ends. Once the position reaches the end, next returns
 * false, so a final line break yields no empty record.
 */
#include "DelimitedReader.h"

#include "store/NotesFileFormat.h"

namespace {

bool isBlankOrControl(QChar c, QChar delimiter)
{
    // Code points up to 0x20 count as blank, but the delimiter does not, so a tab-separated line
    // keeps its leading and trailing empty columns.
    return c.unicode() <= 0x20 && c != delimiter;
}

QStringView trimmed(QStringView line, QChar delimiter)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isBlankOrControl(line[begin], delimiter))
        ++begin;
    while (end > begin && isBlankOrControl(line[end - 1], delimiter))
        --end;
    return line.sliced(begin, end - begin);
}

} // namespace

QStringView DelimitedReader::nextLine()
{
    const qsizetype begin = m_pos;
    qsizetype end = begin;
    while (end < m_text.size() && m_text[end] != u'\n' && m_text[end] != u'\r')
        ++end;
    m_pos = end;
    if (m_pos < m_text.size() && m_text[m_pos] == u'\r')
        ++m_pos;
    // An LF is swallowed only after a line that ended at LF or at CR, so CR LF counts as one break
    // while CR CR and LF LF count as two.
    if (m_pos < m_text.size() && m_text[m_pos] == u'\n' && (m_pos == end || m_text[end] == u'\r'))
        ++m_pos;
    return m_text.sliced(begin, end - begin);
}

bool DelimitedReader::next(QStringList &fields)
{
    fields.clear();
    if (m_pos >= m_text.size())
        return false;
    if (m_delimiter == Delimiter::Csv) {
        readCsvRecord(fields);
        return true;
    }
    const QChar delimiter = DelimitedFormat::character(m_delimiter);
    fields = DelimitedFormat::splitLine(trimmed(nextLine(), delimiter), delimiter);
    return true;
}

void DelimitedReader::readCsvRecord(QStringList &fields)
{
    const QChar delimiter = DelimitedFormat::character(m_delimiter);
    QString field;
    bool quoted = false;
    bool anyContent = false; // a quote or a character other than blanks and control characters
    while (m_pos < m_text.size()) {
        const QChar c = m_text[m_pos++];
        if (quoted) {
            if (c == u'"') {
                // A doubled quote stands for one quote; a single one ends the quoting but not the
                // field.
                if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
                    field += u'"';
                    ++m_pos;
                } else {
                    quoted = false;
                }
            } else if (c == u'\r' || c == u'\n') {
                if (c == u'\r' && m_pos < m_text.size() && m_text[m_pos] == u'\n')
                    ++m_pos;
                field += NotesFileFormat::LineBreak;
            } else {
                field += c;
            }
            continue;
        }
        if (c == u'"') {
            quoted = true;
            anyContent = true;
        } else if (c == delimiter) {
            fields.append(field);
            field.clear();
            // A delimiter counts as content, so "a," gives a and an empty field, unlike the own
            // format.
            anyContent = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && m_pos < m_text.size() && m_text[m_pos] == u'\n')
                ++m_pos;
            break;
        } else {
            field += c;
            anyContent = anyContent || !isBlankOrControl(c, delimiter);
        }
    }
    // The last field is added only when the record held something, so a line of blanks gives an
    // empty record.
    if (anyContent)
        fields.append(field);
}
