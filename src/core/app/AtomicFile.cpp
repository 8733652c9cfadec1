#include "AtomicFile.h"

#include "FileErrorText.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

// As deep as the kernel itself follows links before it gives up.
constexpr int MaxSymlinkDepth = 40;
constexpr int NameAttempts = 100;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// A hidden name beside the target, so an interrupted save shows as a dot file next to the file it
// was meant for.
QString temporaryNameBeside(const QString &target)
{
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + u'.' +
           QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp");
}

} // namespace

AtomicFile::AtomicFile(QString path, AtSymlink atSymlink) : m_path(std::move(path)), m_atSymlink(atSymlink) {}

AtomicFile::~AtomicFile()
{
    discardTemporaryFile();
}

bool AtomicFile::open(OpenMode mode)
{
    if (isOpen())
        return false;
    if (!(mode & WriteOnly) || (mode & (ReadOnly | Append)))
        return fail(EINVAL);
    m_failed = false;
    if (!resolveTarget() || !checkExistingTarget() || !createTemporaryFile())
        return false;
    return QIODevice::open(mode);
}

bool AtomicFile::commit()
{
    if (!isOpen())
        return false;
    if (m_failed)
        return failWith(errorString());
    applyAccess();
    if (::fdatasync(m_fd) != 0 || !giveTemporaryFileAName())
        return fail(errno);
    // close() is the last chance for a network file system to report a lost write.
    if (::close(std::exchange(m_fd, -1)) != 0 ||
        ::rename(encoded(m_temporaryName).constData(), encoded(m_target).constData()) != 0)
        return fail(errno);
    m_temporaryName.clear();
    QIODevice::close();
    return true;
}

void AtomicFile::cancelWriting()
{
    discardTemporaryFile();
    if (isOpen())
        QIODevice::close();
}

qint64 AtomicFile::readData(char *, qint64)
{
    return -1;
}

qint64 AtomicFile::writeData(const char *data, qint64 size)
{
    if (m_failed)
        return -1;
    for (qint64 written = 0; written < size;) {
        const ssize_t got = ::write(m_fd, data + written, size_t(std::min<qint64>(size - written, 1 << 30)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // The error is kept for commit(), which then refuses to put the file in place.
            m_failed = true;
            setErrorString(fileErrorReason(got < 0 ? errno : ENOSPC, m_path));
            return -1;
        }
        written += got;
    }
    return size;
}

bool AtomicFile::fail(int errorNumber)
{
    return failWith(fileErrorReason(errorNumber, m_path));
}

// Drops the temporary file and leaves the device closed, with the reason to show.
bool AtomicFile::failWith(const QString &reason)
{
    cancelWriting();
    m_failed = true;
    setErrorString(reason);
    return false;
}

bool AtomicFile::resolveTarget()
{
    m_target = m_path;
    if (m_atSymlink == AtSymlink::ReplaceLink)
        return true;
    // Followed link by link rather than through the canonical path: a link whose file does not
    // exist yet still names the place the file belongs in.
    for (int depth = 0; depth < MaxSymlinkDepth; ++depth) {
        const QFileInfo info(m_target);
        if (!info.isSymLink())
            return true;
        m_target = info.symLinkTarget();
    }
    return fail(ELOOP);
}

bool AtomicFile::checkExistingTarget()
{
    struct stat info;
    if (::lstat(encoded(m_target).constData(), &info) != 0)
        return errno == ENOENT || fail(errno);
    if (S_ISLNK(info.st_mode)) // only when the link itself is replaced
        return true;
    if (!S_ISREG(info.st_mode))
        return failWith(notAFileReason(m_path));
    if (m_atSymlink == AtSymlink::ReplaceTarget && ::access(encoded(m_target).constData(), W_OK) != 0)
        return errno == EACCES || errno == EROFS ? failWith(writeProtectedReason()) : fail(errno);
    if (!m_access)
        m_access = Access{info.st_mode, info.st_uid, info.st_gid};
    return true;
}

bool AtomicFile::createTemporaryFile()
{
    // A file whose rights are to be set starts private; a new one gets the usual rights (the
    // umask applies), just as any program's new file does.
    const mode_t mode = m_access ? S_IRUSR | S_IWUSR : 0666;
    const QByteArray directory = encoded(QFileInfo(m_target).absolutePath());
    m_fd = ::open(directory.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (m_fd >= 0)
        return true;
    // File systems without unnamed files (and old kernels, which take the flag for a directory).
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return fail(errno);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const QString name = temporaryNameBeside(m_target);
        m_fd = ::open(encoded(name).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
        if (m_fd >= 0) {
            m_temporaryName = name;
            return true;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    return fail(EEXIST);
}

void AtomicFile::applyAccess()
{
    if (!m_access)
        return;
    mode_t mode = m_access->mode & 0777;
    // Only root may give a file away; the group can also be set by a member of it.
    if (::fchown(m_fd, m_access->owner, m_access->group) != 0)
        (void)::fchown(m_fd, uid_t(-1), m_access->group);
    struct stat now;
    if (::fstat(m_fd, &now) != 0 || now.st_gid != m_access->group)
        mode &= ~mode_t(S_IRWXG); // another group must not read what the original's could
    (void)::fchmod(m_fd, mode);
}

bool AtomicFile::giveTemporaryFileAName()
{
    if (!m_temporaryName.isEmpty())
        return true;
    const QByteArray descriptorPath = "/proc/self/fd/" + QByteArray::number(m_fd);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const QString name = temporaryNameBeside(m_target);
        const QByteArray encodedName = encoded(name);
        if (::linkat(AT_FDCWD, descriptorPath.constData(), AT_FDCWD, encodedName.constData(),
                     AT_SYMLINK_FOLLOW) == 0 ||
            // Without /proc only a privileged process can name the file straight from its descriptor.
            (errno == ENOENT && ::linkat(m_fd, "", AT_FDCWD, encodedName.constData(), AT_EMPTY_PATH) == 0)) {
            m_temporaryName = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    errno = EEXIST;
    return false;
}

void AtomicFile::discardTemporaryFile()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_temporaryName.isEmpty())
        ::unlink(encoded(std::exchange(m_temporaryName, QString())).constData());
}
