#include "FileCommands.h"

#include "ExampleNote.h"
#include "FileCommandTexts.h"
#include "NotesFileLoader.h"
#include "NotesFileSaver.h"
#include "StartViewRecord.h"
#include "StoreTexts.h"
#include "app/AppSettings.h"
#include "app/Directories.h"
#include "app/Session.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const QString NotesFileExtension = QStringLiteral(".dbqbx");

// Every file is loaded to be saved under this name (an older version's "x.hdb" as "x.dbqbx").
QString nameToSaveUnder(const QString &loadedFile)
{
    return ChangeFileExtension(loadedFile, NotesFileExtension);
}

} // namespace

FileCommands::FileCommands(Session &session, Interaction &interaction, AppSettings &settings,
                           const Directories &directories, QObject *parent)
    : QObject(parent), m_session(session), m_interaction(interaction), m_settings(settings),
      m_directories(directories), m_autoSave(settings.autoSave())
{
    m_reopenList.load(settings);
}

bool FileCommands::load(const QString &path)
{
    std::unique_ptr<NotesFileLock> lock = lockToOpen(path);
    return lock && loadHolding(path, std::move(lock));
}

std::unique_ptr<NotesFileLock> FileCommands::lockToOpen(const QString &path)
{
    auto lock = std::make_unique<NotesFileLock>(nameToSaveUnder(path));
    // Opening the file open here again: closing it first frees its lock.
    if (alreadyHolds(*lock) || lock->tryLock() != NotesFileLock::State::HeldElsewhere)
        return lock;
    if (m_interaction.ask(FileCommandTexts::openElsewhereQuestion(path), Interaction::Buttons::YesNo,
                          Interaction::Icon::Warning) == Interaction::Answer::Yes)
        return lock;
    return nullptr;
}

bool FileCommands::alreadyHolds(const NotesFileLock &lock) const
{
    return m_lock && m_lock->isHeld() && m_lock->key() == lock.key();
}

bool FileCommands::loadHolding(const QString &path, std::unique_ptr<NotesFileLock> lock)
{
    // A file that keeps its name is compared at the next save with the bytes the loader read, so a
    // change made while it loads shows then. One saved under another name meets whatever is there;
    // that is looked at before the file is read.
    const QString target = nameToSaveUnder(path);
    const std::optional<DiskFingerprint> targetBefore =
        target == path ? std::nullopt : std::optional(DiskFingerprint::ofFile(target));
    NoteStore &store = m_session.store();
    NotesFileLoader loader(store, m_interaction, m_settings, m_directories.programDataDir);
    const LoadOutcome outcome = loader.load(path);
    // A settings file that cannot be written stays silent here, as it does everywhere but for the
    // window placement: the next start merely offers another file.
    if (outcome.rememberAsLastFile)
        (void)m_settings.setLastFileName(path);
    if (outcome.addToReopenList)
        HandleReopenMenu(outcome.currentFileName);

    if (!outcome.loaded) {
        // The store is empty now; keeping the name would let the next save write that empty store
        // over the file that could not be read (a wholly scrambled one opened with a wrong password).
        resetToClosed();
        return false;
    }

    m_session.setCurrentFileName(outcome.currentFileName);
    const bool untitled = m_session.isUntitled();
    if (!untitled) {
        // The window that had the file open may have closed it meanwhile.
        if (!lock->isHeld())
            (void)lock->tryLock();
        m_lock = std::move(lock);
        m_onDisk = targetBefore ? targetBefore : outcome.fingerprint;
        if (!m_onDisk)
            m_onDisk = DiskFingerprint::ofFile(target);
    }
    m_session.setFileSize(untitled ? 0 : std::max<qint64>(0, outcome.fileSize));
    const QString record = HasStartViewRecord(outcome.currentFileName)
                               ? m_settings.startViewRecord(outcome.currentFileName)
                               : StartViewRecord::DefaultText;
    m_session.setStartViewRecord(record);
    if (const QString startView = StartViewCommand(StartViewRecord::parse(record)); !startView.isEmpty())
        emit startViewRequested(startView);
    store.setCurrentIndex(store.view().count() > 0 ? store.RowToIndex(0) : 0);
    emit fileLoaded();
    m_session.notifyFileChanged();
    return true;
}

Status FileCommands::save()
{
    if (!m_session.hasOpenFile() || m_session.isUntitled())
        return saveUnderNewName();
    // Asked before anything is written, the day's backup included.
    if (m_onDisk && m_onDisk->changedAt(m_session.currentFileName())) {
        switch (m_interaction.ask(FileCommandTexts::changedOnDiskQuestion(m_session.currentFileName()),
                                  Interaction::Buttons::YesNoCancel, Interaction::Icon::Warning)) {
        case Interaction::Answer::Yes:
            break;
        case Interaction::Answer::No:
            return saveUnderNewName();
        default:
            return Status::cancelled();
        }
    }
    Status written = writeTo(m_session.currentFileName());
    if (written)
        m_session.notifyFileChanged();
    return written;
}

bool FileCommands::saveAs()
{
    const Status saved = saveUnderNewName();
    WarnOnFailure(m_interaction, saved);
    return saved.ok();
}

bool FileCommands::saveCopy()
{
    const std::optional<QString> target =
        askTargetName(FileCommandTexts::SaveCopyCaption, m_directories.programDataDir, false);
    if (!target)
        return false;
    // The open file stays what it was: its name is never touched, its unsaved changes stay unsaved,
    // and the lines it lost in loading are still to be asked about before it is written over.
    const bool wasModified = m_session.isModified();
    const int unreadLines = m_session.store().unreadLineCount();
    const Status written = writeTo(*target);
    m_session.setModified(wasModified);
    m_session.store().setUnreadLineCount(unreadLines);
    WarnOnFailure(m_interaction, written);
    if (!written)
        return false;
    m_session.notifyFileChanged();
    return true;
}

bool FileCommands::newFile()
{
    if (!close())
        return false;
    NoteStore &store = m_session.store();
    m_session.setCurrentFileName(Session::Untitled);
    store.setCurrentIndex(CreateExampleNote(store));
    emit fileLoaded();
    m_session.setModified(false);
    m_session.notifyFileChanged();
    return true;
}

bool FileCommands::open()
{
    Interaction::FileRequest request;
    request.caption = FileCommandTexts::OpenCaption;
    request.filter = FileCommandTexts::OpenFilter;
    request.startDirectory = m_settings.dataDirectory(m_directories.programDir);
    // The program directory is where the program was installed on other systems; where it is
    // missing, the notes are in the default data directory.
    if (!QFileInfo(request.startDirectory).isDir())
        request.startDirectory = m_directories.defaultDataDir;
    const std::optional<QString> chosen = m_interaction.openFileName(request);
    if (!chosen)
        return false;
    return reopen(*chosen);
}

bool FileCommands::reopen(const QString &path)
{
    // Asked before the open file is closed: a file the user does not want to open twice leaves
    // the open one as it is.
    std::unique_ptr<NotesFileLock> lock = lockToOpen(path);
    if (!lock || !close())
        return false;
    return loadHolding(path, std::move(lock));
}

bool FileCommands::close()
{
    if (!m_session.hasOpenFile())
        return true;
    SaveLastCategory();
    if (!saveIfWanted(FileCommandTexts::CloseQuestion))
        return false;
    resetToClosed();
    return true;
}

bool FileCommands::saveIfWanted(const QString &question)
{
    if (!m_session.isModified())
        return true;
    // Automatic saving that fails falls back to the question, so that the user can still decide.
    if (m_autoSave && saveShowingFailure())
        return true;
    switch (m_interaction.ask(question, Interaction::Buttons::YesNoCancel, Interaction::Icon::Question,
                              StoreTexts::ProgramTitle)) {
    case Interaction::Answer::Yes:
        // Going on after a failed save would lose the changes.
        return saveShowingFailure();
    case Interaction::Answer::No:
        return true;
    default:
        return false;
    }
}

void FileCommands::HandleReopenMenu(const QString &path)
{
    m_reopenList.add(path);
    // A settings file that cannot be written now gets the list again when the program ends.
    (void)m_reopenList.save(m_settings);
    emit reopenListChanged();
}

void FileCommands::SaveLastCategory()
{
    const QString &fileName = m_session.currentFileName();
    if (!HasStartViewRecord(fileName))
        return;
    const bool viewHasEntries = m_session.store().view().count() > 0;
    const StartViewRecord record =
        RecordForClosing(StartViewRecord::parse(m_session.startViewRecord()), m_session.currentCategory(),
                         viewHasEntries ? m_session.store().currentNoteId() : -1);
    m_session.setStartViewRecord(record.format());
    // Unwritten, the file merely opens in its previous start view next time.
    (void)m_settings.setStartViewRecord(fileName, record.format());
}

bool FileCommands::confirmWritingWithoutUnreadLines()
{
    const int unread = m_session.store().unreadLineCount();
    return unread == 0 || m_interaction.ask(FileCommandTexts::saveWithoutUnreadLinesQuestion(unread),
                                            Interaction::Buttons::YesNo,
                                            Interaction::Icon::Warning) == Interaction::Answer::Yes;
}

Status FileCommands::writeTo(const QString &fileName)
{
    if (!confirmWritingWithoutUnreadLines())
        return Status::cancelled();
    emit aboutToSave();
    const Result<SavedNotesFile> saved = NotesFileSaver(m_session.store()).save(fileName);
    if (!saved)
        return Status::failure(saved.error());
    if (!saved->backupProblem.isEmpty())
        m_interaction.warn(FileCommandTexts::backupFailed(saved->backupProblem));
    m_session.setFileSize(saved->report.fileSize);
    if (fileName == m_session.currentFileName())
        m_onDisk = DiskFingerprint::ofContent(saved->report.fileSize, saved->report.checksum);
    m_session.setModified(false);
    m_session.store().setUnreadLineCount(0); // the user accepted their loss
    return {};
}

std::optional<QString> FileCommands::askTargetName(const QString &caption, const QString &untitledDirectory,
                                                   bool changeExtension)
{
    const QString &current = m_session.currentFileName();
    Interaction::FileRequest request;
    request.caption = caption;
    request.filter = FileCommandTexts::SaveFilter;
    request.startDirectory = m_session.hasOpenFile() && !m_session.isUntitled()
                                 ? QFileInfo(current).absolutePath()
                                 : m_settings.dataDirectory(untitledDirectory);
    request.defaultName = current;
    // The overwrite question below knows the name with its extension changed; the chooser's own
    // question would come first and ask twice.
    request.confirmOverwrite = false;
    if (changeExtension)
        request.defaultSuffix = NotesFileExtension.mid(1);
    for (;;) {
        const std::optional<QString> chosen = m_interaction.saveFileName(request);
        if (!chosen)
            return std::nullopt;
        const QString target = changeExtension ? ChangeFileExtension(*chosen, NotesFileExtension) : *chosen;
        if (!QFileInfo::exists(target) ||
            m_interaction.ask(FileCommandTexts::overwriteQuestion(target), Interaction::Buttons::YesNo,
                              Interaction::Icon::Question) == Interaction::Answer::Yes)
            return target;
        request.defaultName = *chosen;
    }
}

Status FileCommands::saveUnderNewName()
{
    const std::optional<QString> target =
        askTargetName(FileCommandTexts::SaveAsCaption, m_directories.defaultDataDir, true);
    if (!target)
        return Status::cancelled();
    const QString previous = m_session.currentFileName();
    m_session.setCurrentFileName(*target);
    Status written = writeTo(*target);
    if (!written) {
        // Nothing was written under the new name: the window goes on naming the file it came from.
        m_session.setCurrentFileName(previous);
        return written;
    }
    lockRenamedFile(*target);
    // The file is saved; a settings file that cannot be written only forgets it for the next start.
    (void)m_settings.setLastFileName(*target);
    m_session.notifyFileChanged();
    return Status();
}

bool FileCommands::saveShowingFailure()
{
    const Status saved = save();
    WarnOnFailure(m_interaction, saved);
    return saved.ok();
}

void FileCommands::lockRenamedFile(const QString &fileName)
{
    auto lock = std::make_unique<NotesFileLock>(fileName);
    if (alreadyHolds(*lock))
        return;
    // A window that has this file open too is not asked; its own next save finds the file changed.
    (void)lock->tryLock();
    m_lock = std::move(lock);
}

void FileCommands::resetToClosed()
{
    m_lock.reset();
    m_onDisk.reset();
    m_session.store().clear();
    m_session.setCurrentFileName(QString());
    // A release made for this file must not open the privacy screen of the next one.
    m_session.setReleaseToken(QString());
    m_session.setStartViewRecord(StartViewRecord::DefaultText);
    m_session.setFileSize(0);
    m_session.setModified(false);
    m_session.notifyFileClosed();
    emit fileClosed();
    m_session.notifyFileChanged();
}
