#include "DiskFingerprint.h"

#include "ContentChecksum.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr qint64 PieceSize = 1 << 20;

// Read without waiting, so that a pipe put in the file's place cannot block the program; only a
// regular file is read at all.
int openRegularFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info;
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        errno = EINVAL; // there, but nothing to read
        return -1;
    }
    return fd;
}

} // namespace

DiskFingerprint DiskFingerprint::ofFile(const QString &path)
{
    const int fd = openRegularFile(path);
    if (fd < 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return missing ? DiskFingerprint(State::Missing, 0, 0) : DiskFingerprint(State::Unreadable, 0, 0);
    }
    ContentChecksum checksum;
    QByteArray piece(PieceSize, Qt::Uninitialized);
    qint64 size = 0;
    for (;;) {
        const ssize_t got = ::read(fd, piece.data(), size_t(PieceSize));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return DiskFingerprint(State::Unreadable, 0, 0);
        }
        if (got == 0)
            break;
        checksum.add(QByteArrayView(piece.constData(), got));
        size += got;
    }
    ::close(fd);
    return DiskFingerprint(State::Present, size, checksum.value());
}

DiskFingerprint DiskFingerprint::ofContent(qint64 size, quint64 checksum)
{
    return DiskFingerprint(State::Present, size, checksum);
}

bool DiskFingerprint::changedAt(const QString &path) const
{
    const QFileInfo now(path);
    if (!now.exists())
        return false;
    // A different size says enough; the bytes need to be read only when it is the same.
    if (m_state == State::Present && now.isFile() && now.size() != m_size)
        return true;
    const DiskFingerprint current = ofFile(path);
    return current.m_state != State::Present || m_state != State::Present || current.m_size != m_size ||
           current.m_checksum != m_checksum;
}
