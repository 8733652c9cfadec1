#include "NotesFileLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString LockDirectoryName = QStringLiteral("quillbox");

// A file that does not exist yet (the new name of a converted older file) is keyed by its
// directory's canonical path.
QString canonicalKey(const QString &notesFile)
{
    const QFileInfo info(notesFile);
    if (const QString existing = info.canonicalFilePath(); !existing.isEmpty())
        return existing;
    const QString directory = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (directory.isEmpty() ? info.absolutePath() : directory) + u'/' + info.fileName();
}

QString lockDirectory()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QString() : runtime + u'/' + LockDirectoryName;
}

QString lockFileNameForKey(const QString &key)
{
    const QString directory = lockDirectory();
    if (directory.isEmpty())
        return {};
    // A path holds slashes and may be longer than a file name may be.
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
    return directory + u'/' + QString::fromLatin1(hash) + QStringLiteral(".lock");
}

} // namespace

NotesFileLock::NotesFileLock(const QString &notesFile)
    : m_key(canonicalKey(notesFile)), m_lock(lockFileNameForKey(m_key))
{
    // A lock is stale when its program is gone, never because it is old: a file stays open for days.
    m_lock.setStaleLockTime(0);
}

NotesFileLock::State NotesFileLock::tryLock()
{
    if (m_lock.isLocked())
        return State::Held;
    const QFileInfo lockFile(m_lock.fileName());
    if (m_lock.fileName().isEmpty() || !QDir().mkpath(lockFile.absolutePath()))
        return State::Unavailable;
    if (m_lock.tryLock(0))
        return State::Held;
    return m_lock.error() == QLockFile::LockFailedError ? State::HeldElsewhere : State::Unavailable;
}

QString NotesFileLock::lockFileName(const QString &notesFile)
{
    return lockFileNameForKey(canonicalKey(notesFile));
}
