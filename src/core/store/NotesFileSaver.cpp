#include "NotesFileSaver.h"

#include "app/Clock.h"
#include "app/FileOperations.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The backup is refreshed once a day: when the day of the month of its last change is not today's.
bool backupIsFromAnotherDay(const QFileInfo &backup)
{
    return backup.lastModified().date().day() != Clock::today().day();
}

// The owner's write permission is the file's read-only attribute; saving has always cleared it.
void removeReadOnly(const QString &fileName)
{
    QFile file(fileName);
    if (file.exists() && !file.permissions().testFlag(QFileDevice::WriteOwner))
        file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

// A backup kept from earlier in the day keeps its bytes but no rights beyond those the notes file
// has now: a file the user has just made private must not stay readable through its backup. A link
// planted in the backup's place is not followed.
void narrowBackupRights(const QString &backupName, const QString &fileName)
{
    struct stat original;
    if (::stat(QFile::encodeName(fileName).constData(), &original) != 0)
        return;
    const int fd =
        ::open(QFile::encodeName(backupName).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat backup;
    if (::fstat(fd, &backup) == 0 && S_ISREG(backup.st_mode)) {
        const mode_t rights = backup.st_mode & 07777;
        if (const mode_t narrowed = rights & original.st_mode & 0777; narrowed != rights)
            (void)::fchmod(fd, narrowed);
    }
    ::close(fd);
}

} // namespace

QString ChangeFileExtension(const QString &fileName, const QString &extension)
{
    const qsizetype slash = fileName.lastIndexOf(u'/');
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return (dot > slash ? fileName.left(dot) : fileName) + extension;
}

QString BackupFileName(const QString &notesFile)
{
    return ChangeFileExtension(notesFile, QStringLiteral(".bak"));
}

Result<SavedNotesFile> NotesFileSaver::save(const QString &fileName) const
{
    SavedNotesFile saved;
    const QString backupName = BackupFileName(fileName);
    const QFileInfo backup(backupName);
    const bool backupAfterWriting = !backup.exists();
    if (!backupAfterWriting && backupIsFromAnotherDay(backup) && QFileInfo::exists(fileName)) {
        if (Status copied = CopyFileTo(fileName, backupName); !copied)
            saved.backupProblem = copied.error();
    }

    removeReadOnly(fileName);
    Result<SaveReport> written = NotesFileWriter(m_store).save(fileName);
    if (!written)
        return Result<SavedNotesFile>::failure(written.error());
    saved.report = written.value();

    if (backupAfterWriting) {
        if (Status copied = CopyFileTo(fileName, backupName); !copied)
            saved.backupProblem = copied.error();
    }
    narrowBackupRights(backupName, fileName);
    return saved;
}
