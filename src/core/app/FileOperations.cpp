#include "FileOperations.h"

#include "AtomicFile.h"
#include "FileErrorText.h"
#include "FormatFileSize.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// Notes files reach a hundred megabytes; they are copied in pieces instead of being held whole.
constexpr qint64 PieceSize = 1 << 20;

// A regular file opened for reading, closed when it goes. Opened without waiting, so that a pipe
// in its place cannot block the program before it is found out.
class InputFile
{
public:
    explicit InputFile(const QString &path) : m_path(path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0) {
            m_failure = fileErrorReason(errno, path);
        } else if (::fstat(m_fd, &m_info) != 0) {
            m_failure = fileErrorReason(errno, path);
        } else if (!S_ISREG(m_info.st_mode)) {
            m_failure = notAFileReason(path);
        }
    }
    ~InputFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;

    // Empty when the file is open and regular.
    const QString &failure() const { return m_failure; }
    qint64 size() const { return m_info.st_size; }
    AtomicFile::Access access() const { return {m_info.st_mode, m_info.st_uid, m_info.st_gid}; }

    // Up to `maxSize` bytes; 0 at the end of the file, -1 on an error (failure() then says why).
    qint64 read(char *data, qint64 maxSize)
    {
        for (;;) {
            const ssize_t got = ::read(m_fd, data, size_t(maxSize));
            if (got >= 0)
                return got;
            if (errno != EINTR) {
                m_failure = fileErrorReason(errno, m_path);
                return -1;
            }
        }
    }

private:
    QString m_path;
    int m_fd = -1;
    struct stat m_info = {};
    QString m_failure;
};

} // namespace

Status writeFileAtomically(const QString &path, const QByteArray &content)
{
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return Status::failure(cannotWriteText(path, file.errorString()));
    return {};
}

Status CopyFileTo(const QString &source, const QString &destination)
{
    InputFile input(source);
    if (!input.failure().isEmpty())
        return Status::failure(cannotReadText(source, input.failure()));
    AtomicFile output(destination, AtomicFile::AtSymlink::ReplaceLink);
    output.setAccess(input.access());
    if (!output.open(QIODevice::WriteOnly))
        return Status::failure(cannotWriteText(destination, output.errorString()));

    QByteArray buffer(PieceSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = input.read(buffer.data(), PieceSize);
        if (got < 0)
            return Status::failure(cannotReadText(source, input.failure()));
        if (got == 0)
            break;
        if (output.write(buffer.constData(), got) != got)
            return Status::failure(cannotWriteText(destination, output.errorString()));
    }
    if (!output.commit())
        return Status::failure(cannotWriteText(destination, output.errorString()));
    return {};
}

Status MoveFileTo(const QString &source, const QString &destination)
{
    const QString directory = QFileInfo(destination).absolutePath();
    if (!QDir().mkpath(directory))
        return Status::failure(
            QStringLiteral("Das Verzeichnis %1 konnte nicht angelegt werden.").arg(directory));

    // A directory, device or pipe at the destination is not ours to replace.
    struct stat existing;
    if (::lstat(QFile::encodeName(destination).constData(), &existing) == 0 && !S_ISREG(existing.st_mode) &&
        !S_ISLNK(existing.st_mode))
        return Status::failure(cannotWriteText(destination, notAFileReason(destination)));

    // A plain rename replaces an existing destination (a link too, not what it points to) in one
    // step; QFile::rename would refuse it.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(destination).constData()) == 0)
        return {};

    const QDateTime modified = QFileInfo(source).lastModified();
    if (Status copied = CopyFileTo(source, destination); !copied)
        return copied;
    QFile copy(destination);
    if (copy.open(QIODevice::ReadOnly))
        copy.setFileTime(modified, QFileDevice::FileModificationTime);
    if (!QFile::remove(source))
        return Status::failure(
            QStringLiteral("Die Datei %1 wurde nach %2 kopiert, konnte aber nicht gelöscht werden.")
                .arg(source, destination));
    return {};
}

Result<QByteArray> readRegularFile(const QString &path, qint64 maxBytes)
{
    const auto failure = [&path](const QString &reason) {
        return Result<QByteArray>::failure(cannotReadText(path, reason));
    };
    InputFile input(path);
    if (!input.failure().isEmpty())
        return failure(input.failure());
    const QString tooLarge = QStringLiteral("Sie ist größer als %1.").arg(FormatFileSize(maxBytes));
    if (input.size() > maxBytes)
        return failure(tooLarge);

    // The size is where reading starts, not a promise: the file may grow or shrink meanwhile.
    QByteArray bytes(input.size() + 1, Qt::Uninitialized);
    qint64 used = 0;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        const qint64 got = input.read(bytes.data() + used, bytes.size() - used);
        if (got < 0)
            return failure(input.failure());
        if (got == 0)
            break;
        used += got;
        if (used > maxBytes)
            return failure(tooLarge);
    }
    bytes.truncate(used);
    return bytes;
}
