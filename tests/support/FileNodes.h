#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

// What a path is on disk (file, link, pipe ...) and its rights, and the links and rights a test
// sets up: the things QFileInfo hides or follows.

// The path's own status, not that of a file it links to; all zero when it does not exist.
inline struct stat NodeStatus(const QString &path)
{
    struct stat info = {};
    lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

// The permission bits (with setuid, setgid and sticky).
inline mode_t NodeRights(const QString &path)
{
    return NodeStatus(path).st_mode & 07777;
}

inline bool MakeSymlink(const QString &target, const QString &link)
{
    return symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

inline bool MakePipe(const QString &path)
{
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

inline bool SetRights(const QString &path, mode_t mode)
{
    return chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Only root may do this.
inline bool GiveAway(const QString &path, uid_t owner, gid_t group)
{
    return lchown(QFile::encodeName(path).constData(), owner, group) == 0;
}
