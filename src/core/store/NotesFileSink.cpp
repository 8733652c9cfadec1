#include "NotesFileSink.h"

#include "Scrambler.h"
#include "SecondThread.h"
#include "Win1252.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr qsizetype PieceSize = 1 << 20;

bool isPrintableAscii(char16_t c)
{
    return c >= 0x20 && c < 0x80;
}

// Copies the printable ASCII characters (0x20 ... 0x7F) at the start of [in, end) to `out` as bytes,
// which they are in Windows-1252; returns their number. Such runs are the bulk of every file, so
// they go eight at a time where the processor allows. `out` must have room for end - in bytes.
qsizetype narrowPrintableAscii(const char16_t *in, const char16_t *end, char *out)
{
    const char16_t *const start = in;
#if defined(__SSE2__)
    const __m128i belowSpace = _mm_set1_epi16(0x20);
    const __m128i aboveAscii = _mm_set1_epi16(0x7F);
    while (end - in >= 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
        // Compared as signed numbers: characters from 0x8000 on count as below the blank.
        const __m128i other =
            _mm_or_si128(_mm_cmplt_epi16(chars, belowSpace), _mm_cmpgt_epi16(chars, aboveAscii));
        // The eight bytes are stored even when not all of them are wanted; `out` has room for them.
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(chars, chars));
        if (const int mask = _mm_movemask_epi8(other)) {
            const int wanted = std::countr_zero(unsigned(mask)) / 2;
            return in + wanted - start;
        }
        in += 8;
        out += 8;
    }
#endif
    while (in != end && isPrintableAscii(*in))
        *out++ = char(*in++);
    return in - start;
}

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
    m_writing.reserve(PieceSize + PieceSize / 4);
    if (m_encoding == NotesFileEncoding::Utf8WithBom)
        m_bytes.append("\xEF\xBB\xBF");
}

void NotesFileSink::append(QStringView text)
{
    if (scramblesLine())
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
    // The usual case makes the value safe while encoding it, without a copy.
    if (m_encoding == NotesFileEncoding::Windows1252 && !scramblesLine()) {
        if (!m_unencodable && !m_failed)
            encodeWin1252(text, lineBreak);
        return;
    }
    if (breaksLineStructure(text))
        append(lineSafe(text, lineBreak));
    else
        append(text);
}

void NotesFileSink::appendNoteText(const NoteText &text)
{
    const QByteArray *bytes = text.win1252();
    if (!bytes || m_encoding != NotesFileEncoding::Windows1252 || scramblesLine()) {
        appendValue(text.toString());
        return;
    }
    if (!m_unencodable && !m_failed)
        copyWin1252(*bytes);
}

void NotesFileSink::endLine()
{
    if (scramblesLine()) {
        encode(ScrambleLine(m_line, m_scramblePassword));
        m_line.clear();
    }
    m_firstLine = false;
    encode(u"\n");
    if (m_bytes.size() >= PieceSize)
        flush();
}

NotesFileSink::~NotesFileSink()
{
    // A sink given up half-way still may not leave the device to another thread.
    if (m_writingDone.valid())
        m_writingDone.wait();
}

Status NotesFileSink::finish()
{
    flush();
    waitForWriting();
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
        encodeWin1252(text, std::nullopt);
    } else {
        const qsizetype used = m_bytes.size();
        m_bytes.resize(used + m_utf8.requiredSpace(text.size()));
        char *end = m_utf8.appendToBuffer(m_bytes.data() + used, text);
        m_bytes.resize(end - m_bytes.constData());
    }
}

void NotesFileSink::encodeWin1252(QStringView text, std::optional<QChar> lineBreak)
{
    Q_ASSERT(!lineBreak || lineBreak->unicode() < 0x80);
    // One byte per character at most: a CR LF becomes one byte, nothing becomes more.
    const qsizetype used = m_bytes.size();
    m_bytes.resize(used + text.size());
    char *out = m_bytes.data() + used;
    const char16_t *in = text.utf16();
    const char16_t *const end = in + text.size();
    while (in != end) {
        const qsizetype run = narrowPrintableAscii(in, end, out);
        in += run;
        out += run;
        if (in == end)
            break;
        const char16_t c = *in++;
        if (lineBreak && (c == NotesFileFormat::FieldSeparator || c == u'\r' || c == u'\n')) {
            *out++ = c == NotesFileFormat::FieldSeparator ? ' ' : char(lineBreak->unicode());
            if (c == u'\r' && in != end && *in == u'\n')
                ++in;
        } else if (c < 0x80) {
            *out++ = char(c);
        } else if (const std::optional<uchar> byte = Win1252::toByte(c)) {
            m_highBytes = true;
            *out++ = char(*byte);
        } else {
            m_unencodable = true;
            return;
        }
    }
    m_bytes.resize(out - m_bytes.constData());
}

void NotesFileSink::copyWin1252(QByteArrayView bytes)
{
    // Texts hold their line breaks as 0x02, so a plain copy is the rule; the test for it is one
    // pass the compiler can vectorise. The rare text that needs mending goes the way of any value.
    const char separator = NotesFileFormat::FieldSeparator.toLatin1();
    bool unsafe = false;
    bool high = false;
    for (const char c : bytes) {
        unsafe |= c == separator || c == '\r' || c == '\n';
        high |= uchar(c) >= 0x80;
    }
    if (unsafe) {
        encodeWin1252(Win1252::decode(bytes), NotesFileFormat::LineBreak);
        return;
    }
    m_highBytes |= high;
    m_bytes.append(bytes);
}

void NotesFileSink::flush()
{
    if (m_bytes.isEmpty() || m_failed)
        return;
    // Every piece ends with a line end, so no UTF-8 sequence can straddle two pieces.
    if (m_encoding == NotesFileEncoding::Windows1252 && m_mayReadAsUtf8 && m_highBytes)
        m_mayReadAsUtf8 = QByteArrayView(m_bytes).isValidUtf8();
    if (!m_unencodable) {
        // The device takes one piece on a second thread while the next one is encoded here.
        waitForWriting();
        if (!m_failed) {
            m_written += m_bytes.size();
            m_checksum.add(m_bytes);
            m_bytes.swap(m_writing);
            m_writingDone = StartOnSecondThread(
                [this] { m_writeFailed = m_device.write(m_writing) != m_writing.size(); });
        }
    }
    m_bytes.resize(0);
}

void NotesFileSink::waitForWriting()
{
    if (!m_writingDone.valid())
        return;
    m_writingDone.get();
    m_failed |= m_writeFailed;
}
