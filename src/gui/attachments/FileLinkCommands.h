#pragma once

#include "app/ModalRunner.h"

#include <QObject>
#include <QString>

class AppSettings;
class DesktopOpener;
class FileGridPanel;
class Interaction;
class ProcessLauncher;
class QAction;
class QMenu;
class Session;
class WindowRequests;

// The commands of the page "Dateien" on the shown note's file links: adding them from a directory
// or a preset directory (`popAddFile`), re-pointing one (`Tf_Rename`), removing them, deleting the
// files with their links, opening and printing the files (the grid's menu `PopFile`), and the
// note list's sub-menu of a note's files.
class FileLinkCommands : public QObject
{
    Q_OBJECT

public:
    FileLinkCommands(FileGridPanel &page, Session &session, AppSettings &settings, Interaction &ui,
                     ModalRunner runModal, DesktopOpener &opener, const ProcessLauncher &launcher,
                     WindowRequests &window, QObject *parent = nullptr);

    // The grid menu's entry "Drucken", which prints the note: it runs the window's print command.
    QAction *printNoteEntry() const { return m_printNote; }

    // Builds the sub-menu of a note's files in the note list's menu; -1 = no note.
    void AddMenuDoclist(int noteIndex, QMenu &menu);

    void addFromDirectory(const QString &startDirectory);
    void editPresets();
    void bnEditFileClick();
    void bnRemoveFileClick();
    void deleteFilesClick();
    void openSelected();
    void openSelectedInEditor();
    void showSelectedFolder();
    void bnPrintFileClick();

signals:
    // The shown note's links changed: its row and the status panels show it anew.
    void linksChanged();

private:
    void rebuildAddMenu();
    void showAddMenu();
    void buildFileMenu();
    bool hasLinks() const;
    // The links changed: the page and the window show it.
    void afterChange();

    FileGridPanel &m_page;
    Session &m_session;
    AppSettings &m_settings;
    Interaction &m_ui;
    ModalRunner m_runModal;
    DesktopOpener &m_opener;
    const ProcessLauncher &m_launcher;
    WindowRequests &m_window;
    QMenu *popAddFile;
    QMenu *PopFile;
    QAction *m_printNote;
    // "Aus Verzeichnis..." starts where the user chose files last.
    QString m_lastDirectory;
};
