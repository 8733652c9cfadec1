#include "NotesFileSaver.h"

#include "app/Clock.h"
#include "app/FileOperations.h"

#include <QFile>
#include <QFileInfo>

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
    return saved;
}
