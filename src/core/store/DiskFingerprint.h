#pragma once

#include <QString>
#include <QtGlobal>

// What a notes file held when the program last read or wrote it, so that a save can tell whether
// another program (a sync tool, an editor, the program on a second computer) has changed the file
// since, and ask before that work is overwritten.
//
// The file's size and a checksum of its bytes decide. Its modification time does not: network and
// sync file systems report other times later than the ones just written, and a file written again
// with the same bytes holds nobody's work that writing over it could lose.
class DiskFingerprint
{
public:
    // The file as it is now; it is read whole for its checksum. A file that is not there gives the
    // fingerprint of a missing file.
    static DiskFingerprint ofFile(const QString &path);
    // A file the program has just written, or read whole, with bytes of this size and checksum.
    static DiskFingerprint ofContent(qint64 size, quint64 checksum);

    // True when the file at `path` no longer holds what this fingerprint saw: a file has turned up
    // where there was none, its size or bytes differ, or it cannot be read to tell. A file that has
    // gone counts as unchanged: writing it anew overwrites nobody's work.
    bool changedAt(const QString &path) const;

private:
    enum class State { Missing, Present, Unreadable };

    DiskFingerprint(State state, qint64 size, quint64 checksum)
        : m_state(state), m_size(size), m_checksum(checksum)
    {
    }

    State m_state;
    qint64 m_size;
    quint64 m_checksum;
};
