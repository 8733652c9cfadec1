#pragma once

#include "DiskFingerprint.h"
#include "Interaction.h"
#include "NotesFileLock.h"
#include "app/ReopenList.h"
#include "app/Result.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class AppSettings;
class Session;
struct Directories;

// The "Datei" menu's commands on the session: new, open, reopen, close, save, save as, save a copy,
// and the automatic saving switch.
//
// What happens around the commands (the tree, the note list, the reopen menu) follows their signals,
// so the commands work, and are tested, without a window.
//
// Commands that answer with a bool show their own failure messages; save() returns its failure for
// the caller to show. Nothing is ever closed or replaced while its changes are unsaved against the
// user's will: a failed save keeps the file open with its modified flag set.
//
// Two writers of one file: the open file is locked against the program's other windows, which ask
// before they open it too, and a save first looks whether another program changed the file since it
// was loaded or saved here, and asks before it writes over that.
class FileCommands : public QObject
{
    Q_OBJECT

public:
    FileCommands(Session &session, Interaction &interaction, AppSettings &settings,
                 const Directories &directories, QObject *parent = nullptr);

    // Loads a file into the closed session (open and reopen close first): name, reopen list, last
    // file name, size, start view. A failed load leaves the session closed, with no file name, so
    // that nothing can be saved over the file that could not be read. A file that another window of
    // the program has open is loaded only when the user wants it all the same.
    bool load(const QString &path);
    // Writes the open file with its daily backup; an untitled collection asks for a name first.
    // When another program has changed the file since it was loaded or saved here, the user decides
    // before anything is written: Yes writes over it, No saves under a new name, Cancel writes
    // nothing. A failure carries the text to show; cancelled when the user cancelled a question or
    // the name dialog (nothing to show then).
    Status save();
    // Asks for a new name (extension ".dbqbx") and saves under it; false when cancelled or failed.
    bool saveAs();
    // Writes the collection under a chosen name and stays with the open file.
    bool saveCopy();
    // Closes the file and starts an untitled collection with the example note; false when the user
    // cancelled closing.
    bool newFile();
    // Asks for a file, closes the open one and loads the chosen one; false when cancelled or failed.
    bool open();
    bool reopen(const QString &path);
    // Remembers the start view, saves (automatically or when the user wants it) and closes; false when
    // the user cancelled or saving failed. With no file open: true at once.
    bool close();
    // Before unsaved changes would be dropped: saves automatically when that is on, else (or when
    // that failed) asks `question` with Yes / No / Cancel. True when the caller may go on: saved,
    // nothing to save, or the user gave the changes up; false after Cancel or a failed save.
    bool saveIfWanted(const QString &question);
    // Saves; a failure is shown (a cancelled name dialog is not). False when nothing was saved.
    bool saveShowingFailure();

    // Automatic saving for the running program; starts from the setting, which the switch never
    // writes.
    bool autoSave() const { return m_autoSave; }
    void setAutoSave(bool on) { m_autoSave = on; }

    // The one reopen list of the program; loading puts every file it opens on top.
    const ReopenList &reopenList() const { return m_reopenList; }
    // Puts a path on top of the reopen list and writes the list to the settings at once.
    void HandleReopenMenu(const QString &path);

    // Writes the file's start-view record to the settings (for closing the file and the program).
    void SaveLastCategory();

signals:
    // Right before writing: the tree records which of its nodes are expanded.
    void aboutToSave();
    // After loading: "/K:" + category or "/F:" + filter name.
    void startViewRequested(const QString &startView);
    // After a file was loaded or created: build the tree, show the first row, open the memos, run
    // the resubmissions.
    void fileLoaded();
    // After a file was closed: the panels start empty.
    void fileClosed();
    // The reopen list changed: the menu is built anew from reopenList().captions().
    void reopenListChanged();

private:
    // The lock for opening `path`, taken when it is free; an unheld one when another window has the
    // file open and the user opens it all the same; null when the user does not want to.
    std::unique_ptr<NotesFileLock> lockToOpen(const QString &path);
    bool alreadyHolds(const NotesFileLock &lock) const;
    bool loadHolding(const QString &path, std::unique_ptr<NotesFileLock> lock);
    // After the open file got a new name: its lock follows, when no other window holds it.
    void lockRenamedFile(const QString &fileName);
    // Writes the collection to `fileName`: backup, hooks, size, modified flag. Cancelled when the
    // user does not want lines the loader could not read to be dropped.
    Status writeTo(const QString &fileName);
    // True when nothing is lost by writing, or the user agrees to write without the lines that the
    // loader could not read.
    bool confirmWritingWithoutUnreadLines();
    // The name dialog of save as and save a copy; nullopt when cancelled. `changeExtension` gives the
    // chosen name the extension ".dbqbx".
    std::optional<QString> askTargetName(const QString &caption, const QString &untitledDirectory,
                                         bool changeExtension);
    // Save as without showing a write failure.
    Status saveUnderNewName();
    void resetToClosed();

    Session &m_session;
    Interaction &m_interaction;
    AppSettings &m_settings;
    const Directories &m_directories;
    ReopenList m_reopenList;
    bool m_autoSave = false;
    std::unique_ptr<NotesFileLock> m_lock;
    // The open file as it was loaded or last saved here; unset while no file on disk belongs to it.
    std::optional<DiskFingerprint> m_onDisk;
};
