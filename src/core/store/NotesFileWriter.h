#pragma once

#include "NotesFileEncoding.h"
#include "app/Result.h"

#include <QString>

class NoteStore;
class NotesFileSink;
class QIODevice;

// How a save went, for the caller's size panel and warnings.
struct SaveReport
{
    NotesFileEncoding encoding = NotesFileEncoding::Windows1252;
    qint64 fileSize = 0;
    quint64 checksum = 0; // of the bytes written (ContentChecksum)
};

// Writes the open file in the current layout (version 40): the header with the live-note count and
// the stored password (byte for byte), the field-name line, all seven sections (markers even when
// empty) and the notes in collection order without those removed for good. A wholly scrambled file
// has its lines after the header scrambled, with the private texts inside them plain; in any other
// file with a password every private text is written scrambled.
class NotesFileWriter
{
public:
    explicit NotesFileWriter(const NoteStore &store) : m_store(store) {}

    // Writes the file through a temporary file that replaces it only when complete, so a failed save
    // leaves the previous file as it was. Windows-1252 as a rule; UTF-8 with a byte-order mark when
    // a text holds a character without a Windows-1252 code (nothing is dropped) or when the bytes
    // would be taken for UTF-8 on reading.
    Result<SaveReport> save(const QString &fileName) const;

    // Writes the lines in the given encoding to any device.
    Status write(QIODevice &device, NotesFileEncoding encoding) const;

private:
    void writeLines(NotesFileSink &sink) const;
    QString scramblePassword() const;

    const NoteStore &m_store;
};
