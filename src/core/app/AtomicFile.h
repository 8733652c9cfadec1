#pragma once

#include <QIODevice>
#include <QString>

#include <sys/types.h>

#include <optional>

// Writes a file through a temporary file in the same directory and puts it in place with one
// rename on commit(): until then the old file stays intact, and a full disk, a crash or a kill at
// any moment never leaves half a file behind. Where the file system allows, the temporary file
// has no name at all until it is complete, so nothing is left over after a crash.
//
// The new file keeps what the user set up for the old one: its permission bits and, where the
// process may set them, its owner and group. It is never more readable than the file it stands
// for: when the group cannot be kept, the group gets no rights.
//
// A path that exists but is not a regular file (a directory, device, pipe or socket) is refused;
// so is an existing file that may not be written, as long as symlinks are followed.
//
// Failures give German reasons through errorString().
class AtomicFile : public QIODevice
{
public:
    enum class AtSymlink {
        // A symlink at the path stays; the file it points to is replaced. For the files the user
        // keeps and may have linked on purpose (notes file, settings).
        ReplaceTarget,
        // A symlink at the path is itself replaced, nothing is written through it. For copies
        // made beside a file (backup, old-version copy): a link planted there must not redirect
        // our bytes onto another file.
        ReplaceLink,
    };

    // Permission bits, owner and group for the new file.
    struct Access
    {
        mode_t mode;
        uid_t owner;
        gid_t group;
    };

    explicit AtomicFile(QString path, AtSymlink atSymlink = AtSymlink::ReplaceTarget);
    ~AtomicFile() override;
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // The new file takes these instead of those of the file it replaces (a copy takes its
    // original's). Set before open().
    void setAccess(Access access) { m_access = access; }

    // Only writing; QIODevice::Unbuffered and QIODevice::Truncate are accepted and change nothing.
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }
    // Puts the complete file in place; false (with errorString()) when anything failed on the way,
    // in which case the old file is still there, unchanged.
    bool commit();
    // Drops what was written; the old file stays.
    void cancelWriting();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool fail(int errorNumber);
    bool failWith(const QString &reason);
    bool resolveTarget();
    bool checkExistingTarget();
    bool createTemporaryFile();
    void applyAccess();
    bool giveTemporaryFileAName();
    void discardTemporaryFile();

    QString m_path;
    AtSymlink m_atSymlink;
    QString m_target; // where the file is put in place
    std::optional<Access> m_access;
    int m_fd = -1;
    QString m_temporaryName; // empty while the temporary file has no name
    bool m_failed = false;
};
