#pragma once

#include "NotesFileWriter.h"
#include "app/Result.h"

#include <QString>

class NoteStore;

// The notes file's name with another extension (the part from the last dot of the file name on is
// replaced; a name without one gets the extension appended).
QString ChangeFileExtension(const QString &fileName, const QString &extension);
// The daily backup beside a notes file: the same name with the extension ".bak".
QString BackupFileName(const QString &notesFile);

// How a save with backup went.
struct SavedNotesFile
{
    SaveReport report;
    // Why the backup could not be made; the file itself was written all the same.
    QString backupProblem;
};

// Saves the open file with its daily backup. The backup holds the file as it was before the first
// save on a day of the month: it is refreshed from the old file when its own modification day
// differs from today's, and a file that has none gets one equal to itself after writing. A file
// marked read-only is made writable first, as saving has always done. The backup is never more
// readable than the notes file.
class NotesFileSaver
{
public:
    explicit NotesFileSaver(const NoteStore &store) : m_store(store) {}

    // A failure leaves the previous file (and a refreshed backup) as it was.
    Result<SavedNotesFile> save(const QString &fileName) const;

private:
    const NoteStore &m_store;
};
