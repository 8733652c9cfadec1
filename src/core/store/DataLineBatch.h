#pragma once

#include "DataLine.h"
#include "SharedTexts.h"
#include "TNotiz.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <optional>
#include <vector>

class RecordReader;

// Data lines gathered in file order and turned into notes on both cores of the machine. Turning
// fields into texts is most of the work of loading; everything that depends on the notes before a
// line (IDs, shared texts, messages) is left to the caller, who takes the notes one by one in the
// order of the lines. The calling thread converts the first half of the lines and hands their notes
// over while a second thread, started later, still converts the rest.
class DataLineBatch
{
public:
    // The batch counts as full at `byteLimit` bytes of lines, which bounds the memory it holds.
    explicit DataLineBatch(qsizetype byteLimit);

    void add(QByteArrayView line, qint64 lineNumber);
    bool isEmpty() const { return m_lines.empty(); }
    bool isFull() const { return m_bytes.size() >= m_byteLimit; }
    int count() const { return int(m_lines.size()); }
    QByteArrayView line(int i) const;
    qint64 lineNumber(int i) const { return m_lines[std::size_t(i)].number; }

    // Hands RecordReader::convert of every line to `take` (on the calling thread), in line order.
    using Take = std::function<void(int line, std::optional<TNotiz> &note)>;
    void convert(const RecordReader &records, const EncodedDataLine::Decoder &decode, const Take &take);
    void clear();
    // Gives back the memory the batch holds, once the last line is read.
    void release();

private:
    struct Line
    {
        qsizetype start = 0;
        qsizetype size = 0;
        qint64 number = 0;
    };

    // The first line of the part the second thread converts.
    int secondPartStart() const;
    void convertRange(const RecordReader &records, const EncodedDataLine::Decoder &decode, int from, int to,
                      SharedTexts &texts, std::vector<std::optional<TNotiz>> &notes) const;

    qsizetype m_byteLimit;
    QByteArray m_bytes;
    std::vector<Line> m_lines;
    // Each thread lets the equal texts of its notes share a copy, for as long as the file is read.
    // The caller, sharing texts across all notes, then meets the few copies it has seen before again
    // and again, rather than texts fresh from the other thread's cache (see SharedTexts).
    SharedTexts m_firstPartTexts;
    SharedTexts m_secondPartTexts;
};
