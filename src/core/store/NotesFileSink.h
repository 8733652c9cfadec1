#pragma once

#include "ContentChecksum.h"
#include "NotesFileEncoding.h"
#include "NotesFileFormat.h"
#include "NoteText.h"
#include "app/Result.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringEncoder>
#include <QStringView>

#include <future>
#include <optional>

// Turns the lines of a notes file into bytes and hands them to a device in large pieces, so that
// saving never holds a second copy of the whole file. Lines after the first are scrambled with
// the line transform when a password is given (a wholly scrambled file).
//
// In Windows-1252 the sink also notes whether that encoding is fit for the text at all: a
// character without a code, or bytes that a reader would take for UTF-8 (the reader's rule is
// "all bytes valid UTF-8"), mean the file must be written as UTF-8 with a byte-order mark.
// Once a character without a code has turned up the sink stops encoding: the caller starts over.
class NotesFileSink
{
public:
    NotesFileSink(QIODevice &device, NotesFileEncoding encoding, QString scramblePassword);
    ~NotesFileSink();
    NotesFileSink(const NotesFileSink &) = delete;
    NotesFileSink &operator=(const NotesFileSink &) = delete;

    // Fixed text and separators, as they are.
    void append(QStringView text);
    // Bytes that go into the header line as they are in either encoding (the stored password, a
    // byte string). They do not count as text when the sink decides whether Windows-1252 is fit:
    // the reader takes them as bytes, whatever encoding it chooses for the rest.
    void appendHeaderBytes(QByteArrayView bytes);
    // A stored value: CR LF, CR and LF become `lineBreak` (0x02, the stored line break, unless the
    // value's own fields are separated by 0x02) and 0x01 a blank, so no value can break the line
    // structure, whatever reached it.
    void appendValue(QStringView text, QChar lineBreak = NotesFileFormat::LineBreak);
    // The same for a note's text; one held in Windows-1252 bytes goes into such a file as it is.
    void appendNoteText(const NoteText &text);
    void endLine();
    // Writes what is left; a write error is reported here (and by every later call).
    Status finish();

    // Only meaningful for Windows-1252 and after finish().
    bool needsUtf8() const { return m_unencodable || (m_mayReadAsUtf8 && m_highBytes); }
    qint64 bytesWritten() const { return m_written; }
    // Of the bytes written, to tell later whether the file still holds them.
    quint64 checksum() const { return m_checksum.value(); }

private:
    // Lines after the first are collected and scrambled whole.
    bool scramblesLine() const { return !m_firstLine && !m_scramblePassword.isEmpty(); }
    void encode(QStringView text);
    // With a `lineBreak` the text is made line-safe on the way, as appendValue describes.
    void encodeWin1252(QStringView text, std::optional<QChar> lineBreak);
    // Bytes of Windows-1252 text, made line-safe as appendValue describes.
    void copyWin1252(QByteArrayView bytes);
    void flush();
    // Until the piece handed to the device is written; a failure marks the sink failed.
    void waitForWriting();

    QIODevice &m_device;
    NotesFileEncoding m_encoding;
    QString m_scramblePassword;
    QStringEncoder m_utf8{QStringEncoder::Utf8};
    QByteArray m_bytes;
    QByteArray m_writing; // the piece the device is taking
    std::future<void> m_writingDone;
    bool m_writeFailed = false;
    QString m_line; // the line being built, when lines are scrambled
    bool m_firstLine = true;
    bool m_unencodable = false;
    bool m_highBytes = false;
    bool m_mayReadAsUtf8 = true;
    bool m_failed = false;
    qint64 m_written = 0;
    ContentChecksum m_checksum;
};
