#include "NotesFileSink.h"

#include "Scrambler.h"
#include "Win1252.h"

namespace {

constexpr qsizetype PieceSize = 1 << 20;

bool breaksLineStructure(QStringView text)
{
    bool found = false;
    for (const QChar c : text)
        found |= c == NotesFileFormat::FieldSeparator || c == u'\n' || c == u'\r';
    return found;
}

QString lineSafe(QStringView text, QChar lineBreak)
{
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u == NotesFileFormat::FieldSeparator) {
            safe.append(u' ');
        } else if (u == u'\r' || u == u'\n') {
            safe.append(lineBreak);
            if (u == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            safe.append(QChar(u));
        }
    }
    return safe;
}

} // namespace

NotesFileSink::NotesFileSink(QIODevice &device, NotesFileEncoding encoding, QString scramblePassword)
    : m_device(device), m_encoding(encoding), m_scramblePassword(std::move(scramblePassword))
{
    m_bytes.reserve(PieceSize + PieceSize / 4);
    if (m_encoding == NotesFileEncoding::Utf8WithBom)
        m_bytes.append("\xEF\xBB\xBF");
}

void NotesFileSink::append(QStringView text)
{
    if (!m_firstLine && !m_scramblePassword.isEmpty())
        m_line.append(text);
    else
        encode(text);
}

void NotesFileSink::appendHeaderBytes(QByteArrayView bytes)
{
    Q_ASSERT(m_firstLine);
    if (!m_unencodable && !m_failed)
        m_bytes.append(bytes);
}

void NotesFileSink::appendValue(QStringView text, QChar lineBreak)
{
    if (breaksLineStructure(text))
        append(lineSafe(text, lineBreak));
    else
        append(text);
}

void NotesFileSink::endLine()
{
    if (!m_firstLine && !m_scramblePassword.isEmpty()) {
        encode(ScrambleLine(m_line, m_scramblePassword));
        m_line.clear();
    }
    m_firstLine = false;
    encode(u"\n");
    if (m_bytes.size() >= PieceSize)
        flush();
}

Status NotesFileSink::finish()
{
    flush();
    if (m_failed)
        return Status::failure(
            QStringLiteral("Nicht alle Daten konnten geschrieben werden (%1).").arg(m_device.errorString()));
    return {};
}

void NotesFileSink::encode(QStringView text)
{
    if (m_unencodable || m_failed)
        return;
    if (m_encoding == NotesFileEncoding::Windows1252) {
        encodeWin1252(text);
    } else {
        const qsizetype used = m_bytes.size();
        m_bytes.resize(used + m_utf8.requiredSpace(text.size()));
        char *end = m_utf8.appendToBuffer(m_bytes.data() + used, text);
        m_bytes.resize(end - m_bytes.constData());
    }
}

void NotesFileSink::encodeWin1252(QStringView text)
{
    const qsizetype used = m_bytes.size();
    m_bytes.resize(used + text.size());
    char *out = m_bytes.data() + used;
    const char16_t *in = text.utf16();
    const char16_t *const end = in + text.size();
    while (in != end) {
        const char16_t c = *in++;
        if (c < 0x80) {
            *out++ = char(c);
            continue;
        }
        const std::optional<uchar> byte = Win1252::toByte(c);
        if (!byte) {
            m_unencodable = true;
            return;
        }
        m_highBytes = true;
        *out++ = char(*byte);
    }
}

void NotesFileSink::flush()
{
    if (m_bytes.isEmpty() || m_failed)
        return;
    // Every piece ends with a line end, so no UTF-8 sequence can straddle two pieces.
    if (m_encoding == NotesFileEncoding::Windows1252 && m_mayReadAsUtf8 && m_highBytes)
        m_mayReadAsUtf8 = QByteArrayView(m_bytes).isValidUtf8();
    if (!m_unencodable) {
        if (m_device.write(m_bytes) != m_bytes.size()) {
            m_failed = true;
        } else {
            m_written += m_bytes.size();
            m_checksum.add(m_bytes);
        }
    }
    m_bytes.resize(0);
}
