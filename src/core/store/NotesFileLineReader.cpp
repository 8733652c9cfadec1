/*
 * Reads a notes file line by line through one growing byte buffer. open decides the encoding
 * first: a UTF-8 byte-order mark, or a whole file that is valid UTF-8, means UTF-8; anything else
 * means Windows-1252. It then rewinds to the data start. nextLine hands out views into the buffer,
 * which the next call may move or reallocate. refill feeds every byte read into a checksum and a
 * byte count, and fingerprint turns these into a fingerprint once the whole file has been read.
 */
#include "NotesFileLineReader.h"

#include "Win1252.h"

#include <cstring>
#include <limits>

namespace {

constexpr qsizetype ChunkSize = 1 << 20;
constexpr QByteArrayView Utf8Bom("\xEF\xBB\xBF");

QString cannotRead(const QString &fileName)
{
    return QStringLiteral("Die Datei %1 konnte nicht gelesen werden.").arg(fileName);
}

qsizetype find(const QByteArray &buffer, qsizetype from, qsizetype end, char c)
{
    // Returns `end` when c is absent, so the minimum over LF and CR lands on `end` when neither is
    // found.
    const void *found = std::memchr(buffer.constData() + from, c, std::size_t(end - from));
    return found ? static_cast<const char *>(found) - buffer.constData() : end;
}

} // namespace

Status NotesFileLineReader::open(const QString &fileName)
{
    m_file.setFileName(fileName);
    if (!m_file.open(QIODevice::ReadOnly))
        return Status::failure(cannotRead(fileName));
    m_fileSize = m_file.size();
    m_buffer.resize(ChunkSize);
    return decideEncoding();
}

Status NotesFileLineReader::decideEncoding()
{
    const QByteArray start = m_file.peek(Utf8Bom.size());
    if (start == Utf8Bom) {
        m_encoding = Encoding::Utf8;
        m_dataStart = Utf8Bom.size();
        rewind();
        return {};
    }

    // One pass over the file checks that it is valid UTF-8. Each piece is checked up to its last
    // ASCII byte, which cannot lie inside a multi-byte sequence; the rest is checked with the next.
    bool valid = true;
    qsizetype carried = 0;
    while (valid) {
        const qint64 got = m_file.read(m_buffer.data() + carried, m_buffer.size() - carried);
        if (got < 0)
            return Status::failure(cannotRead(m_file.fileName()));
        const qsizetype filled = carried + qsizetype(got);
        if (got == 0) {
            valid = QByteArrayView(m_buffer.constData(), filled).isValidUtf8();
            break;
        }
        qsizetype cut = filled;
        // Trailing bytes of 0x80 and above may be an unfinished sequence: a piece ending in 0xC3
        // is checked without that byte, and the byte is moved to the buffer's front.
        while (cut > 0 && uchar(m_buffer[cut - 1]) >= 0x80)
            --cut;
        valid = QByteArrayView(m_buffer.constData(), cut).isValidUtf8();
        carried = filled - cut;
        std::memmove(m_buffer.data(), m_buffer.constData() + cut, std::size_t(carried));
        // A buffer of nothing but non-ASCII bytes cannot be cut; doubling it leaves room for the
        // next read.
        if (carried == m_buffer.size())
            m_buffer.resize(m_buffer.size() * 2);
    }
    m_encoding = valid ? Encoding::Utf8 : Encoding::Windows1252;
    m_dataStart = 0;
    rewind();
    return {};
}

void NotesFileLineReader::rewind()
{
    m_file.seek(m_dataStart);
    m_checksum = ContentChecksum();
    // The checksum covers the skipped byte-order mark too, so it is taken over the file's whole
    // content.
    m_checksum.add(Utf8Bom.first(m_dataStart));
    m_bytesRead = m_dataStart;
    m_pos = m_end = 0;
    m_nextLf = m_nextCr = -1;
    m_atEnd = false;
    m_lastLineCut = false;
    m_lineNumber = 0;
}

void NotesFileLineReader::refill()
{
    if (m_pos > 0) {
        std::memmove(m_buffer.data(), m_buffer.constData() + m_pos, std::size_t(m_end - m_pos));
        m_end -= m_pos;
        m_pos = 0;
        m_nextLf = m_nextCr = -1;
    }
    if (m_end == m_buffer.size())
        m_buffer.resize(m_buffer.size() * 2); // a line longer than a piece
    const qint64 got = m_file.read(m_buffer.data() + m_end, m_buffer.size() - m_end);
    if (got < 0)
        m_error = cannotRead(m_file.fileName());
    // A read error also ends the input; the message stays in m_error, and fingerprint then gives
    // none.
    if (got <= 0) {
        m_atEnd = true;
        return;
    }
    m_checksum.add(QByteArrayView(m_buffer.constData() + m_end, qsizetype(got)));
    m_bytesRead += got;
    m_end += qsizetype(got);
    m_nextLf = m_nextCr = -1;
}

bool NotesFileLineReader::nextLine(QByteArrayView &line)
{
    return nextLine(line, std::numeric_limits<qsizetype>::max());
}

bool NotesFileLineReader::nextLine(QByteArrayView &line, qsizetype maxLength)
{
    m_lastLineCut = false;
    for (;;) {
        // A cached position below m_pos has been consumed; one at or above it is still the next LF
        // or CR and is reused.
        if (m_nextLf < m_pos)
            m_nextLf = find(m_buffer, m_pos, m_end, '\n');
        if (m_nextCr < m_pos)
            m_nextCr = find(m_buffer, m_pos, m_end, '\r');
        const qsizetype lineEnd = std::min(m_nextLf, m_nextCr);
        // A CR as the last byte read may be the first half of CR LF.
        const bool needMore = lineEnd == m_end || (lineEnd == m_end - 1 && m_buffer[lineEnd] == '\r');
        // More is read only while the line so far fits maxLength; a line already longer is cut
        // without reading the rest of it.
        if (needMore && !m_atEnd && lineEnd - m_pos <= maxLength) {
            refill(); // at the end of the file this only marks the end
            continue;
        }
        if (lineEnd - m_pos > maxLength) {
            line = QByteArrayView(m_buffer.constData() + m_pos, maxLength);
            m_pos += maxLength;
            m_lastLineCut = true;
            ++m_lineNumber;
            return true;
        }
        if (lineEnd == m_end) {
            // Only an empty remainder at the end of the file means no more lines; a last line
            // without a break is still returned.
            if (m_pos == m_end)
                return false;
            line = QByteArrayView(m_buffer.constData() + m_pos, m_end - m_pos);
            m_pos = m_end;
            ++m_lineNumber;
            return true;
        }
        line = QByteArrayView(m_buffer.constData() + m_pos, lineEnd - m_pos);
        m_pos = lineEnd + 1;
        // CR LF counts as one break, as do a lone CR and a lone LF: "a\r\nb" gives "a", then "b".
        if (m_buffer[lineEnd] == '\r' && m_pos < m_end && m_buffer[m_pos] == '\n')
            ++m_pos;
        ++m_lineNumber;
        return true;
    }
}

std::optional<DiskFingerprint> NotesFileLineReader::fingerprint() const
{
    // Only a file read to its very end without error has a fingerprint; a partly read one gives
    // none.
    if (!m_atEnd || m_pos != m_end || !m_error.isEmpty())
        return std::nullopt;
    return DiskFingerprint::ofContent(m_bytesRead, m_checksum.value());
}

QString NotesFileLineReader::decode(QByteArrayView bytes) const
{
    return m_encoding == Encoding::Utf8 ? QString::fromUtf8(bytes) : Win1252::decode(bytes);
}
