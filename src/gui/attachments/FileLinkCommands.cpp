/*
 * Carries out the commands of the file page on the shown note's file links: adding files picked in
 * a dialog, relinking or renaming one, removing links, deleting files, and opening, editing,
 * printing or showing the folder of the current file. Each change goes through a NoteFileLinks on
 * the session's store for the page's shown note, then afterChange lists the links anew on the page
 * and emits linksChanged. Two menus belong to the page: the add menu, whose preset directories are
 * read again each time it opens, and the grid's context menu. AddMenuDoclist separately fills any
 * given menu with one note's documents for opening.
 */
#include "FileLinkCommands.h"

#include "FileGridPanel.h"
#include "Interaction.h"
#include "Tf_Rename.h"
#include "app/AppSettings.h"
#include "app/PresetList.h"
#include "app/Session.h"
#include "app/WindowRequests.h"
#include "app/WindowUtilities.h"
#include "attachments/AttachmentTexts.h"
#include "attachments/FileGrid.h"
#include "attachments/NoteFileLinks.h"
#include "common/Tf_ListEdit.h"
#include "output/DesktopOpener.h"
#include "output/LinkedFileCommands.h"
#include "store/NoteStore.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace {

const QString AddDialogCaption = QStringLiteral("Dateiverknüpfungen hinzufügen...");
const QString PresetEditorCaption = QStringLiteral("Vorgabeverzeichniss für Dateiverknüpfungen...");
const QString OpenAllCaption = QStringLiteral("Alle Dateien öffnen");
const QString OpenAllHint = QStringLiteral("Öffnet alle verknüpften Dateien auf einmal.");
// The fixed entries of the add menu; the preset directories follow them.
constexpr int FixedAddEntries = 3;

// The directory of a path without its final slash, as the desktop's file manager takes it.
QString folderOf(const QString &path)
{
    // For example, a directory "/docs/" becomes "/docs"; a one-character directory such as "/" is
    // kept as it is.
    const QString directory = LinkDirectory(path);
    return directory.size() > 1 ? directory.chopped(1) : directory;
}

} // namespace

FileLinkCommands::FileLinkCommands(FileGridPanel &page, Session &session, AppSettings &settings,
                                   Interaction &ui, ModalRunner runModal, DesktopOpener &opener,
                                   const ProcessLauncher &launcher, WindowRequests &window, QObject *parent)
    : QObject(parent), m_page(page), m_session(session), m_settings(settings), m_ui(ui),
      m_runModal(std::move(runModal)), m_opener(opener), m_launcher(launcher), m_window(window),
      popAddFile(new QMenu(page.filePage())), PopFile(new QMenu(page.filePage()))
{
    popAddFile->setObjectName(QStringLiteral("popAddFile"));
    connect(popAddFile->addAction(QStringLiteral("Aus Verzeichnis...")), &QAction::triggered, this,
            [this] { addFromDirectory(m_lastDirectory); });
    connect(popAddFile->addAction(QStringLiteral("Datei-Verzeichnisvorgaben verwalten...")),
            &QAction::triggered, this, &FileLinkCommands::editPresets);
    popAddFile->addSeparator();
    buildFileMenu();

    const FileGridPanel::Buttons &buttons = page.buttons();
    connect(buttons.add, &QToolButton::released, this, &FileLinkCommands::showAddMenu);
    connect(buttons.edit, &QToolButton::clicked, this, &FileLinkCommands::bnEditFileClick);
    connect(buttons.remove, &QToolButton::clicked, this, &FileLinkCommands::bnRemoveFileClick);
    connect(buttons.open, &QToolButton::clicked, this, &FileLinkCommands::openSelected);
    connect(buttons.print, &QToolButton::clicked, this, &FileLinkCommands::bnPrintFileClick);
    connect(&page, &FileGridPanel::rowActivated, this, &FileLinkCommands::openSelected);
    // The position arrives in viewport coordinates, so it is mapped from the viewport; without
    // links no menu appears.
    connect(page.grid(), &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (hasLinks())
            PopFile->popup(m_page.grid()->viewport()->mapToGlobal(at));
    });
}

void FileLinkCommands::buildFileMenu()
{
    PopFile->setObjectName(QStringLiteral("PopFile"));
    connect(PopFile->addAction(QStringLiteral("Öffnen")), &QAction::triggered, this,
            &FileLinkCommands::openSelected);
    connect(PopFile->addAction(QStringLiteral("Öffnen im Editor")), &QAction::triggered, this,
            &FileLinkCommands::openSelectedInEditor);
    PopFile->addSeparator();
    connect(PopFile->addAction(QStringLiteral("Löschen")), &QAction::triggered, this,
            &FileLinkCommands::deleteFilesClick);
    PopFile->addSeparator();
    m_printNote = PopFile->addAction(QStringLiteral("Drucken"));
    // Left disabled and not connected; printing is reached through the print button.
    m_printNote->setEnabled(false);
    PopFile->addSeparator();
    connect(PopFile->addAction(QStringLiteral("Im Finder zeigen")), &QAction::triggered, this,
            &FileLinkCommands::showSelectedFolder);
}

bool FileLinkCommands::hasLinks() const
{
    return !m_page.allPaths().isEmpty();
}

void FileLinkCommands::rebuildAddMenu()
{
    const QList<QAction *> entries = popAddFile->actions();
    // Everything after the two fixed entries and their separator is a preset entry from the last
    // opening; deleting these actions takes them out of the menu before the current presets are
    // added.
    for (qsizetype entry = FixedAddEntries; entry < entries.size(); ++entry)
        delete entries[entry];
    for (const QString &directory : PresetList::read(m_settings.file(), PresetList::FileLinkDirectories)) {
        // LiteralMenuText keeps an "&" in a directory name from becoming a shortcut marker.
        connect(popAddFile->addAction(LiteralMenuText(directory)), &QAction::triggered, this,
                [this, directory] { addFromDirectory(directory); });
    }
}

void FileLinkCommands::showAddMenu()
{
    rebuildAddMenu();
    const QToolButton *button = m_page.buttons().add;
    // Pops up just under the button, aligned with its left edge.
    popAddFile->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void FileLinkCommands::addFromDirectory(const QString &startDirectory)
{
    const int note = m_page.shownNote();
    if (note < 0)
        return;
    Interaction::FileRequest request;
    request.caption = AddDialogCaption;
    request.startDirectory = startDirectory;
    // No value means the dialog was cancelled; nothing changes then.
    const std::optional<QStringList> files = m_ui.openFileNames(request);
    if (!files)
        return;
    // The folder of the first chosen file becomes the start of the next "Aus Verzeichnis..."
    // dialog.
    m_lastDirectory = QFileInfo(files->first()).path();
    NoteFileLinks(m_session.store(), note).addFiles(*files);
    afterChange();
}

void FileLinkCommands::editPresets()
{
    Tf_ListEdit::edit(m_settings.file(), PresetList::FileLinkDirectories, PresetEditorCaption, m_ui,
                      m_runModal, &m_window.dialogParent());
}

void FileLinkCommands::bnEditFileClick()
{
    const QString path = m_page.currentPath();
    if (path.isEmpty())
        return;
    // The dialog is offered the link directories of all notes, not only the shown one.
    Tf_Rename dialog(path, LinkDirectories(m_session.store().notes(), &TNotiz::Dateiliste), m_ui,
                     &m_window.dialogParent());
    // A cancelled dialog or an empty new path leaves the link unchanged.
    if (m_runModal(dialog) != QDialog::Accepted || dialog.newPath().isEmpty())
        return;
    const Status relinked = NoteFileLinks(m_session.store(), m_page.shownNote())
                                .relink(path, dialog.newPath(), dialog.renameFile());
    WarnOnFailure(m_ui, relinked);
    afterChange();
}

void FileLinkCommands::bnRemoveFileClick()
{
    if (!hasLinks())
        return;
    // Only an explicit No stops the removal; any other answer goes on.
    if (m_ui.ask(AttachmentTexts::ConfirmRemoveLinks, Interaction::Buttons::YesNo,
                 Interaction::Icon::Question,
                 AttachmentTexts::ConfirmRemoveCaption) == Interaction::Answer::No)
        return;
    NoteFileLinks(m_session.store(), m_page.shownNote()).removeLinks(m_page.selectedPaths());
    afterChange();
}

void FileLinkCommands::deleteFilesClick()
{
    if (!hasLinks())
        return;
    if (m_ui.ask(AttachmentTexts::ConfirmDeleteFiles, Interaction::Buttons::YesNo,
                 Interaction::Icon::Question,
                 AttachmentTexts::ConfirmDeleteCaption) == Interaction::Answer::No)
        return;
    // The grid is listed anew before any warning appears, so it already shows what the deletion
    // left.
    const Status deleted =
        NoteFileLinks(m_session.store(), m_page.shownNote()).deleteFiles(m_page.selectedPaths());
    afterChange();
    WarnOnFailure(m_ui, deleted);
}

void FileLinkCommands::openSelected()
{
    // Opens only the current row's file, even when several rows are selected.
    if (const QString path = m_page.currentPath(); !path.isEmpty())
        m_opener.openDocument(path);
}

void FileLinkCommands::openSelectedInEditor()
{
    if (const QString path = m_page.currentPath(); !path.isEmpty())
        WarnOnFailure(m_ui, m_opener.start(EditorCommand(m_launcher, path)));
}

void FileLinkCommands::showSelectedFolder()
{
    // Opening the folder as a document lets the desktop show it in its file manager.
    if (const QString path = m_page.currentPath(); !path.isEmpty())
        m_opener.openDocument(folderOf(path));
}

void FileLinkCommands::bnPrintFileClick()
{
    const QString path = m_page.currentPath();
    if (path.isEmpty())
        return;
    // Building the print command can fail on its own; that error is turned into a failed status,
    // so either failure gets the same warning.
    const Result<LaunchCommand> command = PrintCommand(m_launcher, path);
    WarnOnFailure(m_ui, command ? m_opener.start(*command) : Status::failure(command.error()));
}

void FileLinkCommands::afterChange()
{
    // The page is refreshed before the signal, so receivers already see the new links.
    m_page.CheckFiles();
    emit linksChanged();
}

void FileLinkCommands::AddMenuDoclist(int noteIndex, QMenu &menu)
{
    menu.clear();
    // Reads the given note directly from the store, independent of the note the page shows; an
    // index out of range gives an empty, disabled menu.
    const bool hasNote = noteIndex >= 0 && noteIndex < m_session.store().notes().count();
    QStringList paths;
    if (hasNote) {
        for (const LinkEntry &link :
             LinkList::fromField(m_session.store().notes()[noteIndex].Dateiliste).links)
            paths << link.path;
    }
    menu.menuAction()->setEnabled(!paths.isEmpty());
    // Sorted case-insensitively, so "b.txt" and "B.doc" are ordered by letter rather than by case.
    std::sort(paths.begin(), paths.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // "Open all" and its separator appear only when there are at least two documents.
    if (paths.size() > 1) {
        QAction *openAll = menu.addAction(OpenAllCaption);
        openAll->setStatusTip(OpenAllHint);
        // The paths are captured by value, so the entry opens the list as it was when the menu was
        // filled.
        connect(openAll, &QAction::triggered, this, [this, paths] {
            for (const QString &path : paths)
                m_opener.openDocument(path);
        });
        menu.addSeparator();
    }
    for (const QString &path : paths)
        connect(menu.addAction(LiteralMenuText(path)), &QAction::triggered, this,
                [this, path] { m_opener.openDocument(path); });
}
