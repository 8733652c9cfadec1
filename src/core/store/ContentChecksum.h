#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

// A checksum of a file's bytes that comes out the same however the bytes are handed in: in the
// pieces the writer produces or in those a reader gets from the disk. It tells whether a file still
// holds what the program read or wrote, not whether someone forged it, so it is a fast hash rather
// than a cryptographic one: a hundred megabytes take a few dozen milliseconds, where a
// cryptographic hash would eat most of the time a save may take.
//
// The value holds for the running program only; it is never stored.
class ContentChecksum
{
public:
    void add(QByteArrayView bytes);
    // Over all bytes added so far.
    quint64 value() const;

private:
    void addBlock(const char *block);

    QByteArray m_pending; // the start of the next block, shorter than a block
    size_t m_state = 1;
};
