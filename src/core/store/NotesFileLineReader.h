#pragma once

#include "ContentChecksum.h"
#include "DiskFingerprint.h"
#include "app/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <optional>

// Reads a notes file line by line in pieces, so that a file of a hundred megabytes is never held
// whole in memory, neither as bytes nor as text. The encoding is decided for the whole file before
// the first line, by one rule: a UTF-8 byte-order mark, or bytes that
// are all valid UTF-8, mean UTF-8; anything else is Windows-1252. Lines end at LF, CR LF or CR;
// a final line end does not start a further line.
class NotesFileLineReader
{
public:
    enum class Encoding { Utf8, Windows1252 };

    // Opens the file and decides its encoding; fails with a German text when it cannot be read.
    Status open(const QString &fileName);
    qint64 fileSize() const { return m_fileSize; }
    Encoding encoding() const { return m_encoding; }

    // The bytes of the next line, without its line end; valid until the next call. False at the end
    // of the file or after a read error.
    bool nextLine(QByteArrayView &line);
    // The same for a line that may hold at most `maxLength` bytes, because reading a longer one whole
    // could take any amount of memory: a longer line is given back cut to that length
    // (lastLineCut() tells so), and its rest follows as the next line.
    bool nextLine(QByteArrayView &line, qsizetype maxLength);
    bool lastLineCut() const { return m_lastLineCut; }
    // The number of the line last given back, counted from 1 (0 before the first), for messages
    // that must name a line without showing it.
    qint64 lineNumber() const { return m_lineNumber; }
    // Set when reading failed before the end of the file.
    const QString &error() const { return m_error; }

    // What the file held as it was read, once its last line was given back without a read error:
    // the size and checksum of its bytes, which a save compares the file with before writing over it.
    std::optional<DiskFingerprint> fingerprint() const;

    // Text of bytes taken from this file (a line or a part of one).
    QString decode(QByteArrayView bytes) const;

    // Starts again at the first line.
    void rewind();

private:
    Status decideEncoding();
    // Reads more bytes behind the unread ones; marks the end of the file when none came.
    void refill();

    QFile m_file;
    qint64 m_fileSize = 0;
    qint64 m_dataStart = 0; // after a byte-order mark
    Encoding m_encoding = Encoding::Windows1252;
    QByteArray m_buffer;
    qsizetype m_pos = 0;     // first unread byte
    qsizetype m_end = 0;     // end of the bytes read
    qsizetype m_nextLf = -1; // cached search results within [m_pos, m_end]; m_end = none there
    qsizetype m_nextCr = -1;
    bool m_atEnd = false;
    bool m_lastLineCut = false;
    qint64 m_lineNumber = 0;
    QString m_error;
    // Of the bytes read since the start (or the last rewind), the byte-order mark included.
    ContentChecksum m_checksum;
    qint64 m_bytesRead = 0;
};
