/*
 * Collects lines into one byte array with an index of start, size and line number per line, then
 * converts them on two threads. convert splits the lines at secondPartStart and starts the second
 * part on another thread while the caller converts the first part. It hands the first part's notes
 * to take, waits for the other thread, then hands the rest, so take sees every index in order.
 * clear empties the batch for the next lines, while release also drops both parts' shared texts.
 */
#include "DataLineBatch.h"

#include "RecordReader.h"
#include "SecondThread.h"

#include <algorithm>

DataLineBatch::DataLineBatch(qsizetype byteLimit) : m_byteLimit(byteLimit) {}

void DataLineBatch::add(QByteArrayView line, qint64 lineNumber)
{
    // Reserving the whole limit before the first append lets the batch fill up to byteLimit
    // without reallocating.
    if (m_bytes.capacity() < m_byteLimit)
        m_bytes.reserve(m_byteLimit);
    // Lines are kept as offsets into m_bytes rather than pointers, because a line that goes past
    // the reserved capacity makes the array reallocate.
    m_lines.push_back({m_bytes.size(), line.size(), lineNumber});
    m_bytes.append(line);
}

QByteArrayView DataLineBatch::line(int i) const
{
    // No bounds check: i must lie in [0, count()).
    const Line &line = m_lines[std::size_t(i)];
    return QByteArrayView(m_bytes.constData() + line.start, line.size);
}

void DataLineBatch::convert(const RecordReader &records, const EncodedDataLine::Decoder &decode,
                            const Take &take)
{
    // There is one slot per line, sized before the other thread starts and never resized. The two
    // threads write disjoint index ranges, so they need no lock.
    std::vector<std::optional<TNotiz>> notes(m_lines.size());
    const int second = secondPartStart();
    std::future<void> other = StartOnSecondThread(
        [&] { convertRange(records, decode, second, count(), m_secondPartTexts, notes); });
    convertRange(records, decode, 0, second, m_firstPartTexts, notes);
    for (int i = 0; i < second; ++i)
        take(i, notes[std::size_t(i)]);
    // Waiting here keeps notes and second, which the lambda captured by reference, alive until the
    // other thread is done.
    other.get();
    for (int i = second; i < count(); ++i)
        take(i, notes[std::size_t(i)]);
}

int DataLineBatch::secondPartStart() const
{
    // Handing a note over takes a small part of the time its line takes to convert, while the other
    // thread takes a while to start: each thread converts half of the bytes.
    const qsizetype firstPartBytes = m_bytes.size() / 2;
    // The second part starts at the first line whose start is at or past half the bytes. For
    // example, lines starting at 0, 10 and 40 in 60 bytes give index 2. A single line goes wholly
    // to the calling thread.
    const auto second = std::lower_bound(m_lines.begin(), m_lines.end(), firstPartBytes,
                                         [](const Line &line, qsizetype at) { return line.start < at; });
    return int(second - m_lines.begin());
}

void DataLineBatch::convertRange(const RecordReader &records, const EncodedDataLine::Decoder &decode,
                                 int from, int to, SharedTexts &texts,
                                 std::vector<std::optional<TNotiz>> &notes) const
{
    for (int i = from; i < to; ++i) {
        std::optional<TNotiz> &note = notes[std::size_t(i)];
        // Each part passes its own SharedTexts, so the two threads never use one cache at the same
        // time.
        note = records.convert(EncodedDataLine(line(i), decode), texts);
    }
}

void DataLineBatch::clear()
{
    m_bytes.resize(0);
    m_lines.clear();
}

void DataLineBatch::release()
{
    // Assigning fresh objects gives the memory back, which clear() would keep for the next batch.
    m_bytes = QByteArray();
    m_lines = {};
    m_firstPartTexts = SharedTexts();
    m_secondPartTexts = SharedTexts();
}
