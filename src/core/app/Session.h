#pragma once

#include "store/NoteStore.h"
#include "store/StartViewRecord.h"

#include <QObject>
#include <QString>

// The open notes file as the whole program sees it: the store with its notes and side lists, the
// file's name, size and start view, and the privacy screen's release. Panels read and change it and
// listen to its signals instead of reaching into each other.
class Session : public QObject
{
    Q_OBJECT

public:
    // The name of a new collection that has not been saved yet.
    static inline const QString Untitled = QStringLiteral("Unbenannt");

    explicit Session(QObject *parent = nullptr);

    NoteStore &store() { return m_store; }
    const NoteStore &store() const { return m_store; }

    // The full path of the open file, Untitled for a new collection, empty with no file open.
    const QString &currentFileName() const { return m_currentFileName; }
    bool hasOpenFile() const { return !m_currentFileName.isEmpty(); }
    bool isUntitled() const { return m_currentFileName == Untitled; }
    void setCurrentFileName(const QString &name);

    // The program has one modified flag, the store's. Edits report their changes to the store,
    // which passes them on here; the session alone sets the flag outright (load, save, close) and
    // announces every change of it once.
    bool isModified() const { return m_store.isModified(); }
    void setModified(bool modified);
    void markModified() { setModified(true); }

    // The size of the file on disk as last read or written, for the size panel.
    qint64 fileSize() const { return m_fileSize; }
    void setFileSize(qint64 size) { m_fileSize = size; }

    // The program title alone with no file open; else "Quillbox! 4.03 - notes.dbqbx in:
    // /home/anna/dokumente", name and directory lowered.
    QString windowCaption() const;

    // The privacy screen's release: the password as entered when the screen was lifted. While it is
    // set the password check passes without asking.
    const QString &releaseToken() const { return m_releaseToken; }
    void setReleaseToken(const QString &token) { m_releaseToken = token; }

    // The view as the panels set it up: the path of the category selected in the tree (empty when
    // none is), whether only the marked notes are shown, and how many notes of the view are marked.
    const QString &currentCategory() const { return m_currentCategory; }
    void setCurrentCategory(const QString &path) { m_currentCategory = path; }
    bool showsOnlyMarked() const { return m_onlyMarked; }
    void setShowOnlyMarked(bool on) { m_onlyMarked = on; }
    int markedCount() const { return m_markedCount; }
    void setMarkedCount(int count) { m_markedCount = count; }

    // The file's "#"-separated start-view record, held while the file is open and written to the
    // settings when it closes.
    const QString &startViewRecord() const { return m_startViewRecord; }
    void setStartViewRecord(const QString &record) { m_startViewRecord = record; }

    // Tells the program that the file as a whole changed (loaded, created, closed, renamed, new
    // password); announces a modified flag that closing the store cleared, too.
    void notifyFileChanged();
    // Tells everything that points into the file (memo windows, the undo record of the last
    // deletion) that the file is gone.
    void notifyFileClosed();

signals:
    void currentFileNameChanged(const QString &name);
    void modifiedChanged(bool modified);
    void fileChanged();
    void fileClosed();

private:
    void announceModified();

    NoteStore m_store;
    QString m_currentFileName;
    qint64 m_fileSize = 0;
    QString m_releaseToken;
    QString m_currentCategory;
    bool m_onlyMarked = false;
    int m_markedCount = 0;
    QString m_startViewRecord = StartViewRecord::DefaultText;
    // The flag as last announced, so that each change of it is announced once.
    bool m_announcedModified = false;
};
