/*
 * Builds the main window by joining the panels (category tree, note list, editor, file grid,
 * pictures, file tabs) and the command objects, and wires them together with signal connections
 * and with MainMenu's bind and attach, which also switch entries on. The constructor places the
 * panels, connects the file and other commands, sets up the tray icon and the timer, and then runs
 * FormCreate, which reads the settings, places the window and opens the start file; only after
 * that does the timer start. Data mostly flows from the tree to the list: a changed view rebuilds
 * the list, and the list's current note is passed on to the editor, privacy screen, file grid and
 * pictures. A half-second timer watches for a change of date and for the clipboard. Closing asks
 * to save, writes every setting in one settings-file transaction and then ends the application.
 */
#include "MainWindow.h"

#include "BuiltInIcons.h"
#include "Hints.h"
#include "IconEditorCommand.h"
#include "IconStrip.h"
#include "NoticeDialog.h"
#include "Texts.h"
#include "Tf_MoreInfo.h"
#include "Tfrm_AboutBox.h"
#include "WindowPlacementIO.h"
#include "WindowUtilities.h"
#include "app/AppSettings.h"
#include "app/Directories.h"
#include "app/FieldHelpers.h"
#include "app/StartFileChoice.h"
#include "app/StartFileGuard.h"
#include "app/ToolbarFile.h"
#include "app/WindowPlacement.h"
#include "options/StandardFont.h"
#include "options/Tf_SymbolBar.h"
#include "options/Tfrm_Options.h"
#include "output/DesktopTexts.h"
#include "output/HelpPages.h"
#include "output/WebButton.h"
#include "reminders/ResubmissionTexts.h"
#include "views/CategoryNames.h"
#include "views/NoteCommandEnabling.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace {

// The question FormCloseQuery hands to saveIfWanted; when that returns false, the close is ignored
// and the window stays open.
const QString CloseQuestion =
    QStringLiteral("Letze Änderungen an Notizen oder Kategoriebezeichnungen noch nicht "
                   "gesichert.\r\rJetzt sichern?");
// showSearchHint fills %1 with the store's sort field; for the field Stichwort the hint reads
// "Suchen nach... Stichwort (Alt+S)|".
const QString SearchHint = QStringLiteral("Suchen nach... %1 (Alt+S)|");
// How long the note list settles on a favourite's category before its row is selected.
constexpr int FavouriteRowDelay = 300;
// Matched case-insensitively, because applyStartView searches an upper-cased copy of the start
// view, so "/f:" is found as well.
const QString StartFilterCommand = QStringLiteral("/F:");
// The one key under which placeWindow, FormShow and writeSettings load and save the window
// placement; they must agree on it.
const QString PlacementKey = QStringLiteral("Main");
// Looked for in the resource directory by the readme menu entry.
const QString ReadMeFile = QStringLiteral("liesmich.txt");
// Pages opened by the help menu entries through openHelpPage.
const QString HelpContents = QStringLiteral("Index.htm");
const QString HelpService = QStringLiteral("Service_und_Software.htm");
// A status bar hint is set off from the bar's edge.
const QString HintIndent = QStringLiteral("   ");

// The window cannot be shrunk below this size; FormCreate sets it.
constexpr QSize MinimumWindowSize(638, 480);
// Milliseconds between ticks of timer1.
constexpr int TimerInterval = 500;

} // namespace

// Uses the window's own m_desktop as the Interaction, so warnings and questions go to the desktop;
// the other constructor accepts any Interaction instead.
Tfrm_Main::Tfrm_Main(AppSettings &settings, const Directories &directories, const StartArguments &start,
                     QWidget *parent)
    : Tfrm_Main(m_desktop, settings, directories, start, parent)
{
}

// Members are initialised in the order they are declared in the class, not in the order of this
// list; m_fileCommands and m_fileBinding keep references to m_session, m_menu and the other
// members they are given. The tray icon and timer1 are parented to the window, so they are deleted
// with it.
Tfrm_Main::Tfrm_Main(Interaction &ui, AppSettings &settings, const Directories &directories,
                     const StartArguments &start, QWidget *parent)
    : QMainWindow(parent), m_ui(ui), m_settings(settings), m_directories(directories), m_start(start),
      m_fileCommands(m_session, m_ui, m_settings, m_directories), m_statusBar(new StatusBar(m_session)),
      m_fileBinding(*this, m_menu, m_session, m_fileCommands, m_passwordProtection, m_ui, m_runModal),
      m_trayIcon(new QSystemTrayIcon(this)), timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("frm_Main"));
    setStatusBar(m_statusBar);
    // The panels must be placed before the commands are connected, because connectCommands
    // attaches the toolbar buttons of m_controls and reaches into the placed widgets.
    placePanels();
    connectFileCommands();
    connectCommands();

    m_trayIcon->setObjectName(QStringLiteral("trayIcon"));
    // The tray's right-click menu is MainMenu's tray menu, so its entries run the same handlers as
    // the menu bar.
    m_trayIcon->setContextMenu(m_menu.trayMenu());
    m_trayIcon->setToolTip(Texts::ProgramTitle);
    // Until the program brings its own pictures, the tray shows a picture of the style.
    m_trayIcon->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // Where the platform has no tray, the icon exists but is never shown.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_trayIcon->show();

    timer1->setObjectName(QStringLiteral("timer1"));
    timer1->setInterval(TimerInterval);
    connect(timer1, &QTimer::timeout, this, &Tfrm_Main::timer1Timer);

    // FormCreate reads the settings and opens the start file before the timer starts, so the first
    // tick already sees the loaded file.
    FormCreate();
    timer1->start();
}

void Tfrm_Main::connectFileCommands()
{
    // Keeps the reopen menu in step with FileCommands' list of recent files.
    connect(&m_fileCommands, &FileCommands::reopenListChanged, &m_fileBinding,
            &FileCommandsBinding::buildReopenMenu);
    // aboutToSave is connected twice, here and to the memo board below. Qt calls slots in the
    // order they were connected, so the expanded categories are stored before the memos.
    connect(&m_fileCommands, &FileCommands::aboutToSave, &m_categoryPanel,
            &CategoryPanel::SaveExpandedCategories);
    connect(&m_fileCommands, &FileCommands::startViewRequested, this, &Tfrm_Main::applyStartView);
    connect(&m_fileCommands, &FileCommands::aboutToSave, &m_memos, &MemoBoard::storeInFile);
    // After a load, the tree shows the file and the privacy screen follows it. A start filter held
    // back by applyStartView is then applied to the list, and the memos and resubmissions come
    // last.
    connect(&m_fileCommands, &FileCommands::fileLoaded, this, [this] {
        m_categoryPanel.showLoadedFile();
        m_privacy.fileLoaded();
        // std::exchange empties m_pendingStartFilter, so a start filter is applied to the first
        // file loaded after it was set and never again.
        if (const QString filter = std::exchange(m_pendingStartFilter, QString()); !filter.isEmpty())
            m_filterCommands.applyStartFilter(filter);
        // The memos come back before the resubmissions are looked at, as they always have.
        m_memos.reopenFromFile();
        m_resubmissions.runChecksAfterLoading();
    });
    // Closing a file empties the result display, the tree and the list, so nothing of the old file
    // stays in view.
    connect(&m_fileCommands, &FileCommands::fileClosed, this, [this] {
        m_resultDisplay.end();
        m_categoryPanel.clear();
        m_noteList.clear();
    });
}

// For the start view "/K:Work/f:Smith", the upper-cased copy "/K:WORK/F:SMITH" has "/F:" at
// position 7, so the pending filter becomes mid(10) = "Smith", in its original case. Only the
// first "/F:" counts, and everything after it becomes the filter. A view without "/F:" leaves the
// pending filter unchanged.
void Tfrm_Main::applyStartView(const QString &startView)
{
    // A start category is selected as soon as the tree is built; a start filter needs the list.
    m_categoryPanel.SetStartView(startView);
    const qsizetype at = startView.toUpper().indexOf(StartFilterCommand);
    if (at >= 0)
        m_pendingStartFilter = startView.mid(at + StartFilterCommand.size());
}

QString Tfrm_Main::settingsFilePath() const
{
    return m_settings.file().path();
}

// TVKatChange rebuilds the view and can move the current row, so the note's id is read first and
// the same note is selected again afterwards.
void Tfrm_Main::refreshViewKeepingNote()
{
    const int id = m_noteList.currentNoteId();
    m_categoryPanel.TVKatChange();
    m_noteList.showNoteWithId(id);
}

void Tfrm_Main::placePanels()
{
    m_controls.place(m_fileTabStrip.panel(), m_categoryPanel.widget(), m_noteList.widget(),
                     m_editor.notePage(), m_fileGrid.filePage(), m_pictures.picturePage());
    // Switches owned by the privacy screen and the file grid sit in other panels' rows; their
    // owners still handle them.
    m_categoryPanel.addToButtonRow(m_privacy.privacySwitch());
    m_editor.addToStatusRow(m_privacy.noteSwitch());
    m_editor.addToStatusRow(m_fileGrid.linkCountLabel());
    m_noteList.setInfoPanel(m_resultDisplay.widget());
    // The handle width is recorded before toggleEnlargedView can set it to zero, so leaving the
    // enlarged view restores it.
    m_splitterHandleWidth = m_controls.Splitter2->handleWidth();
    // At start the auto-save button shows FileCommands' own state; the Options handler keeps them
    // in step afterwards.
    m_controls.bnAutoSave->setChecked(m_fileCommands.autoSave());

    connect(&m_noteList, &NoteListPanel::statusTextsChanged, m_statusBar, &StatusBar::showNoteListState);
    connect(&m_noteList, &NoteListPanel::markedCountChanged, m_statusBar, &StatusBar::showMarkedCount);
    connect(&m_noteList, &NoteListPanel::markedCountCleared, m_statusBar, &StatusBar::clearMarkedCount);
    connect(&m_resultDisplay, &ResultDisplay::shownChanged, &m_noteList, &NoteListPanel::setFilterShown);
    connect(&m_privacy, &PrivacyScreen::coveringChanged, &m_editor, &EditorPanel::setCovered);
    // Catching into one note is mirrored both ways: the tree's toggle switches the clipboard
    // capture, and the capture's mode change is shown back in the tree.
    connect(&m_categoryPanel, &CategoryPanel::catchIntoOneNoteToggled, &m_clipboardCapture,
            &ClipboardCapture::sbCatchOneClick);
    connect(&m_clipboardCapture, &ClipboardCapture::oneNoteModeChanged, &m_categoryPanel,
            &CategoryPanel::showCatchIntoOneNote);
}

void Tfrm_Main::focusNoteList()
{
    // While the screen is captured nothing takes the keyboard.
    if (isVisible() && !m_screenCapture.isCapturing())
        m_noteList.focusList();
}

void Tfrm_Main::showNotePage()
{
    m_controls.pc1->setCurrentWidget(m_editor.notePage());
}

// The note page is brought forward first, so the editor is visible when it gets the focus.
void Tfrm_Main::editNoteText()
{
    showNotePage();
    if (!m_screenCapture.isCapturing())
        m_editor.focusEditor();
}

void Tfrm_Main::restartSearch(bool keepText, bool takeFocus)
{
    m_noteList.restartSearch(keepText, takeFocus);
}

void Tfrm_Main::searchFor(const QString &title)
{
    m_noteList.searchFor(title);
}

// Notices always go through m_desktop, even when another Interaction was passed to the
// constructor.
void Tfrm_Main::showNotice(const QString &text, const QString &key)
{
    ShowNotice(text, key, m_settings.file(), m_desktop);
}

void Tfrm_Main::minimizeWindow()
{
    showMinimized();
}

// showNormal undoes both minimising and maximising; raise and activateWindow then bring the window
// to the front and give it the keyboard.
void Tfrm_Main::restoreWindow()
{
    showNormal();
    raise();
    activateWindow();
}

// An empty text clears the status message; any other text stays until it is replaced, because
// showMessage is called without a timeout.
void Tfrm_Main::showProgress(const QString &text)
{
    if (text.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(text);
}

void Tfrm_Main::showAddedNote(int index)
{
    // The note joined the view already; the list takes over the view's new row count.
    m_noteList.showView(m_session.currentCategory());
    m_noteList.showNoteAt(index);
    m_noteList.focusList();
}

// Switches between the normal and the enlarged view each time it is called.
void Tfrm_Main::toggleEnlargedView()
{
    m_enlarged = !m_enlarged;
    // The tree stays in view but cannot change the note under the editor.
    m_noteList.setEnlarged(m_enlarged);
    m_categoryPanel.setTreeLocked(m_enlarged);
    // A zero handle width leaves no splitter handle to drag; switching back restores the width
    // recorded in placePanels.
    const int handleWidth = m_enlarged ? 0 : m_splitterHandleWidth;
    m_controls.Splitter1->setHandleWidth(handleWidth);
    m_controls.Splitter2->setHandleWidth(handleWidth);
    // Relies on mnu_Zoom having a menu entry, because action returns nullptr for a command that
    // only a button carries.
    m_menu.action(Command::mnu_Zoom)->setChecked(m_enlarged);
    // The editor takes the focus again only while the note page is the one shown.
    if (m_controls.pc1->currentWidget() == m_editor.notePage())
        m_editor.focusEditor();
}

void Tfrm_Main::connectCommands()
{
    // Each toolbar button is attached to its command before the handlers are bound, so it starts
    // disabled and is switched on together with its menu entry.
    for (const auto &[command, button] : m_controls.toolbarCommands)
        m_menu.attach(command, button);
    m_menu.bind(Command::bnFilter, this, [this] {
        QToolButton *button = m_controls.bnFilter;
        // The filter menu opens at the button's lower-left corner: the point (0, height) is mapped
        // to screen coordinates.
        m_filterCommands.bnFilterMouseUp(button->mapToGlobal(QPoint(0, button->height())));
    });
    m_menu.bind(Command::mnu_Zoom, this, &Tfrm_Main::toggleEnlargedView);
    m_menu.bind(Command::Internetverbindungherstellen1, this, [this] {
        const NoteTextEditor &text = m_editor.textEditor();
        // Takes the address from the note text and its selection and opens it with the browser
        // program from the settings.
        OpenNoteWebAddress(m_ui, m_opener, m_settings.browserProgram(), text.text(), text.selectedText());
    });
    // Both quit commands go through close(), so closeEvent and FormCloseQuery still decide whether
    // the program ends.
    m_menu.bind(Command::MNU_Beenden, this, [this] { close(); });
    m_menu.bind(Command::mnu_EndProg, this, [this] { close(); });
    m_menu.bind(Command::mnu_ShowProg, this, &Tfrm_Main::mnu_ShowProgClick);
    // Leaving the tray menu needs no command: choosing any entry closes it.
    m_menu.bind(Command::trayLeaveMenu, this, [] {});
    m_menu.bind(Command::MenuItem3, this, &Tfrm_Main::MenuItem3Click);
    m_menu.bind(Command::LetzteInformationenLiesmichtxt1, this,
                &Tfrm_Main::LetzteInformationenLiesmichtxt1Click);
    m_menu.bind(Command::mnu_HilfeInhalt, this, &Tfrm_Main::mnu_HilfeInhaltClick);
    m_menu.bind(Command::mnu_SErvice, this, &Tfrm_Main::mnu_SErviceClick);
    m_menu.bind(Command::mnu_HilfeInfo, this, &Tfrm_Main::mnu_HilfeInfoClick);

    // A new view chosen in the tree rebuilds the list.
    connect(&m_categoryPanel, &CategoryPanel::viewChanged, &m_noteList, &NoteListPanel::showView);
    // A new sort field rebuilds the view and, through showSearchHint, renames the field in the
    // search hint.
    connect(&m_noteList, &NoteListPanel::sortFieldChanged, &m_categoryPanel, &CategoryPanel::TVKatChange);
    connect(&m_noteList, &NoteListPanel::sortFieldChanged, this, &Tfrm_Main::showSearchHint);
    connect(&m_noteList, &NoteListPanel::noteCommandsEnabled, this, &Tfrm_Main::enableNoteCommands);
    m_noteList.bindSortMenu(m_menu);
    m_noteList.bindMarksMenu(m_menu, m_directories.programDataDir);
    m_noteList.bindSelectButton(*m_controls.bnSelect);
    connect(&m_noteList, &NoteListPanel::viewRebuildRequested, &m_categoryPanel, &CategoryPanel::TVKatChange);
    // The current note is sent to four panels, in this order, each time the list shows one.
    connect(&m_noteList, &NoteListPanel::currentNoteShown, &m_editor, &EditorPanel::showNote);
    connect(&m_noteList, &NoteListPanel::currentNoteShown, &m_privacy, &PrivacyScreen::showNote);
    connect(&m_noteList, &NoteListPanel::currentNoteShown, &m_fileGrid, &FileGridPanel::showNote);
    connect(&m_noteList, &NoteListPanel::currentNoteShown, &m_pictures, &PicturePanel::showNote);
    connect(&m_noteList, &NoteListPanel::newNoteRequested, &m_noteCommands, &NoteCommands::newNote);
    connect(&m_noteList, &NoteListPanel::newNoteTitled, &m_editor, &EditorPanel::focusEditor);
    connect(&m_noteList, &NoteListPanel::goToCategoryRequested, &m_categoryPanel,
            &CategoryPanel::goToCategoryOf);
    // The list's popup is bound after the list's own sort and marks menus.
    bindNoteListPopup();

    m_categoryPanel.bindCategoryMenu(m_menu);
    connect(&m_categoryPanel, &CategoryPanel::noteCategoriesChanged, &m_noteList,
            &NoteListPanel::lbNamesClick);
    connect(&m_categoryPanel, &CategoryPanel::noteCreated, this,
            [this](int id) { m_noteList.showNoteWithId(id); });
    connect(&m_categoryPanel, &CategoryPanel::notesMoved, &m_noteList, &NoteListPanel::showRow);
    connect(&m_categoryPanel, &CategoryPanel::catchFromClipboardRequested, &m_clipboardCapture,
            &ClipboardCapture::startFromTree);

    connect(&m_noteCommands, &NoteCommands::noteAdded, this, &Tfrm_Main::showAddedNote);
    connect(&m_noteCommands, &NoteCommands::titleEditRequested, this, [this](bool newNote) {
        m_noteList.editTitle(newNote ? TitleEditKind::NewNote : TitleEditKind::ExistingNote);
    });
    // Used after note commands that rebuild the view, so the note under the editor stays selected.
    connect(&m_noteCommands, &NoteCommands::viewRefreshRequested, this, &Tfrm_Main::refreshViewKeepingNote);
    connect(&m_noteCommands, &NoteCommands::noteCommandsChanged, this, &Tfrm_Main::refreshNoteCommands);
    connect(&m_clipboardCapture, &ClipboardCapture::noteCaptured, this, &Tfrm_Main::showAddedNote);
    connect(&m_clipboardCapture, &ClipboardCapture::categoriesChanged, &m_categoryPanel,
            &CategoryPanel::RebuildCategoryTree);
    // A category path becomes a "/K:" start view, so the tree selects that category the same way
    // it does at start.
    connect(&m_clipboardCapture, &ClipboardCapture::categoryRequested, this,
            [this](const QString &path) { m_categoryPanel.SetStartView(QStringLiteral("/K:") + path); });
    connect(&m_clipboardCapture, &ClipboardCapture::noteCommandsChanged, this,
            &Tfrm_Main::refreshNoteCommands);
    connect(&m_editor, &EditorPanel::noteTextChanged, this, &Tfrm_Main::showCurrentNoteChanged);
    m_noteCommands.bindMenu(m_menu);
    m_clipboardCapture.bindMenu(m_menu);
    m_searchCommands.bindMenu(m_menu);
    m_filterCommands.bindMenu(m_menu);
    m_paperBinCommands.bindMenu(m_menu);
    m_keywordCommand.bindMenu(m_menu);
    m_linkTools.bindMenu(m_menu);
    connectMemos();
    connectResubmissions();
    connectOutput();
    connectFavourites();
    connectOptions();
    m_menu.attach(Command::MNU_Report, m_fileLinks.printNoteEntry());
    connect(&m_fileLinks, &FileLinkCommands::linksChanged, this, &Tfrm_Main::showCurrentNoteChanged);
    // The file grid counts the pictures again before the list row is redrawn.
    connect(&m_pictureCommands, &PictureCommands::linksChanged, this, [this] {
        // The note page counts the pictures too.
        m_fileGrid.CheckFiles();
        showCurrentNoteChanged();
    });
    connect(m_pictures.buttons().capture, &QToolButton::clicked, &m_screenCapture,
            &ScreenCapture::sbCatchFotoClick);
    // The picture panel is refreshed only when it shows the note the picture was saved for; the
    // file grid and the list row are always updated.
    connect(&m_screenCapture, &ScreenCapture::pictureSaved, this, [this](int index, int place) {
        if (index == m_pictures.shownNote())
            m_pictures.showAgain(place);
        m_fileGrid.CheckFiles();
        showCurrentNoteChanged();
    });
    m_menu.bind(Command::mnu_EditIcons, this,
                [this] { StartIconEditor(m_settings, m_directories, m_ui, m_opener); });
    // Only the marked notes are shown, and the view is rebuilt so the list holds just the notes
    // with lost links.
    connect(&m_linkTools, &LinkToolCommands::lostLinksMarked, this, [this] {
        m_noteList.setShowOnlyMarked(true);
        m_categoryPanel.TVKatChange();
    });
    connect(&m_privacy, &PrivacyScreen::noteFlagChanged, this, &Tfrm_Main::showCurrentNoteChanged);
}

// Derives "the view has notes" from the current view's count, the same fact the list reports
// through noteCommandsEnabled.
void Tfrm_Main::refreshNoteCommands()
{
    enableNoteCommands(m_session.store().view().count() > 0);
}

// Gathers the store's and session's state into the facts that NoteCommandEnabling uses to switch
// the note commands and this window's named controls.
void Tfrm_Main::enableNoteCommands(bool viewHasNotes)
{
    const NoteStore &store = m_session.store();
    NoteCommandEnabling::Facts facts;
    facts.on = viewHasNotes;
    facts.collectionHasNotes = !store.notes().isEmpty();
    facts.fileOpen = m_session.hasOpenFile();
    facts.hasLiveNote = store.LiveNoteCount() > 0;
    // The window composes the panels, so it is the one to switch their named controls.
    NoteCommandEnabling::EnableNoteCommands(facts, m_menu, *this);
}

// Redraws the current row, so changed text, links or flags show in the list at once.
void Tfrm_Main::showCurrentNoteChanged()
{
    m_noteList.refreshCurrentRow();
}

// Popup entries attached to a command run that command's handler, which is bound elsewhere.
void Tfrm_Main::bindNoteListPopup()
{
    NoteListPopup &popup = m_noteList.popListe();
    m_menu.attach(Command::MNU_AdresseNeu, popup.bind(NoteListPopup::New));
    m_menu.attach(Command::MNU_AdresseLoeschen, popup.bind(NoteListPopup::Delete));
    m_menu.attach(Command::KopiereNotiztext2, popup.bind(NoteListPopup::CopyText));
    m_menu.attach(Command::KopiereNotiztextmitBeschreibung2, popup.bind(NoteListPopup::CopyTextWithTitle));
    // The creation-date entry is connected straight to NoteCommands and is not attached to a
    // command.
    connect(popup.bind(NoteListPopup::ChangeCreationDate), &QAction::triggered, &m_noteCommands,
            &NoteCommands::changeCreationDate);
    popup.bind(NoteListPopup::OpenFile);
    // Each time the popup opens, its file sub-menu is filled for the note at that index.
    connect(&m_noteList, &NoteListPanel::popupOpening, this,
            [this](int index) { m_fileLinks.AddMenuDoclist(index, *m_noteList.popListe().fileMenu()); });
}

void Tfrm_Main::FormCreate()
{
    // The frame.
    m_menu.hideBarSeparators();
    // The standard font, the minimum size and the title are set before the settings are read and
    // applied.
    ApplyStandardFont(this);
    setMinimumSize(MinimumWindowSize);
    setWindowTitle(Texts::ProgramTitle);

    // Appearance and options; a settings file that could not be read gives the defaults, once said.
    if (const QString problem = m_settings.file().readProblem(); !problem.isEmpty())
        m_ui.warn(problem);
    readSettings();
    reorderButtons();
    m_tooltips.setShown(m_settings.helpLine());
    applySplitterPositions();

    // The user's category icons follow the built-in ones.
    loadCategoryIcons();

    // Where the window stands.
    placeWindow();

    // The file to open.
    openStartFile();

    // Hints and entries that depend on the settings.
    showSearchHint();
    // The icon editor entry is shown only when the setting names an existing file; an empty
    // setting hides it too.
    const QString iconEditor = m_settings.iconEditorProgram();
    m_menu.action(Command::mnu_EditIcons)
        ->setVisible(!iconEditor.isEmpty() && QFileInfo(iconEditor).isFile());
}

// For the sort field Stichwort, the list's hint becomes "Suchen nach... Stichwort (Alt+S)|".
void Tfrm_Main::showSearchHint()
{
    // The incremental search looks at the field the list is sorted by.
    m_noteList.setSearchHint(SearchHint.arg(m_session.store().sortField()));
}

void Tfrm_Main::connectMemos()
{
    m_memos.bindMenu(m_menu);
    connect(&m_editor, &EditorPanel::noteTextChanged, &m_memos, &MemoBoard::noteTextChanged);
    // The editor reloads the note only when the changed memo belongs to the note it shows, so
    // editing another note is not disturbed.
    connect(&m_memos, &MemoBoard::memoTextChanged, this, [this](int index) {
        if (m_editor.shownNote() == index)
            m_editor.showNote(index);
        showCurrentNoteChanged();
    });
    // A memo's save request triggers the mnu_Speichern menu entry, so it runs the same handler as
    // the menu and needs that entry to exist.
    connect(&m_memos, &MemoBoard::saveRequested, m_menu.action(Command::mnu_Speichern), &QAction::trigger);
    // After a memo deletes a note, the paper bin's undo entry and the view are brought up to date.
    connect(&m_memos, &MemoBoard::noteDeleted, this, [this] {
        m_paperBinCommands.updateUndoEntry();
        m_categoryPanel.TVKatChange();
    });
    connect(&m_memos, &MemoBoard::categoriesChanged, &m_categoryPanel, &CategoryPanel::RebuildCategoryTree);
    connect(&m_memos, &MemoBoard::categoryRequested, this,
            [this](const QString &path) { m_categoryPanel.SetStartView(QStringLiteral("/K:") + path); });
    connect(&m_memos, &MemoBoard::noteAdded, this, &Tfrm_Main::showAddedNote);
    connect(&m_memos, &MemoBoard::noteCommandsChanged, this, &Tfrm_Main::refreshNoteCommands);
}

void Tfrm_Main::connectResubmissions()
{
    m_resubmissions.bindMenu(m_menu);
    connect(&m_resubmissions, &ResubmissionCommands::resubmissionDateShown, m_statusBar,
            &StatusBar::showResubmissionDate);
    // The tray balloon is shown only while the window is off screen and the platform supports tray
    // messages.
    connect(&m_resubmissions, &ResubmissionCommands::newResubmissionsFound, this, [this](int count) {
        // A window kept in the tray would keep the news to itself.
        if (!isOnScreen() && QSystemTrayIcon::supportsMessages())
            m_trayIcon->showMessage(ResubmissionTexts::TrayCaption, ResubmissionTexts::trayMessage(count));
    });
}

// Maps the view's current position to a note index. With 3 rows, position 1 gives index(1), while
// position 3 or -1 gives -1.
int Tfrm_Main::currentNoteIndex() const
{
    const NoteStore &store = m_session.store();
    const int position = store.view().currentPosition();
    return position >= 0 && position < store.view().count() ? store.view().index(position) : -1;
}

void Tfrm_Main::connectOutput()
{
    m_menu.bind(Command::MNU_Report, &m_printCommands, &PrintCommands::MNU_ReportClick);
    m_menu.bind(Command::mnu_PrintActNote, &m_printCommands, &PrintCommands::mnu_PrintActNoteClick);
    // The print entry of the popup runs the same handler as the menu's print command.
    m_menu.attach(Command::mnu_PrintActNote, m_noteList.popListe().bind(NoteListPopup::PrintNote));
    // The editor's print button is connected directly and is not attached to a command, so bind
    // does not switch it.
    connect(m_editor.printNoteButton(), &QToolButton::clicked, &m_printCommands,
            &PrintCommands::mnu_PrintActNoteClick);
    // Nothing is printed when the picture panel has no current path.
    connect(m_pictures.buttons().print, &QToolButton::clicked, this, [this] {
        if (const QString path = m_pictures.currentPath(); !path.isEmpty())
            m_printCommands.printPicture(path);
    });
    connect(&m_memos, &MemoBoard::printRequested, &m_printCommands, &PrintCommands::printNote);
    // The right button prints the marked notes: the list shows only them first.
    m_controls.bnPrint->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_controls.bnPrint, &QWidget::customContextMenuRequested, this, [this] {
        // A disabled print button ignores the right click as well.
        if (!m_controls.bnPrint->isEnabled())
            return;
        m_noteList.setShowOnlyMarked(true);
        m_categoryPanel.TVKatChange();
        m_printCommands.MNU_ReportClick();
    });
    m_menu.bind(Command::MNU_Export, &m_exchange, &ExchangeDialogs::exportNotes);
    m_menu.bind(Command::MNU_Import, &m_exchange, &ExchangeDialogs::importNotes);
    connect(&m_exchange, &ExchangeDialogs::notesImported, this, [this] {
        // The tree's first node, "*.* Alle", with only the imported (marked) notes shown.
        m_categoryPanel.RebuildCategoryTree();
        m_noteList.setShowOnlyMarked(true);
        m_categoryPanel.SetStartView(QStringLiteral("/K:") + CategoryNames::All);
    });
    // sendNote passes -1 as the index when the view has no current note.
    const auto sendNote = [this] { m_mail.sendNote(currentNoteIndex(), m_editor.textEditor().text(), this); };
    m_menu.bind(Command::mnuMain_SendEMail, this, sendNote);
    m_menu.attach(Command::mnuMain_SendEMail, m_noteList.popListe().bind(NoteListPopup::SendEMail));
    connect(m_editor.textBlockButton(), &QToolButton::clicked, &m_textBlocks,
            &TextBlockCommand::sTextbauClick);
}

void Tfrm_Main::connectFavourites()
{
    m_menu.bind(Command::bnFavoriten, this, [this] {
        // The button is looked up by its object name each time; when none is found, nothing
        // happens.
        if (QWidget *button = findChild<QWidget *>(QStringLiteral("bnFavoriten")))
            m_favourites.showBelow(*button);
    });
    // The tray menu, the mnu_CopyFavorit menu and the trayFavoritesFromFile entry are dereferenced
    // without a check, so they must exist.
    m_favourites.attachTrayMenu(*m_menu.trayMenu(), *m_menu.menu(QStringLiteral("mnu_CopyFavorit")),
                                *m_menu.action(Command::trayFavoritesFromFile));
    connect(&m_favourites, &FavouriteMenus::noteChosen, this, [this](int index) {
        // The favourite is shown in the "all" category, its title is searched for, and the tree
        // then moves to the note's category.
        const TNotiz &note = m_session.store().notes()[index];
        m_categoryPanel.SetStartView(QStringLiteral("/K:") + CategoryNames::All);
        searchFor(note.Stichwort);
        m_categoryPanel.goToCategoryOf(index);
        // The list settles on the category first; then the favourite's row is selected.
        QTimer::singleShot(FavouriteRowDelay, this, [this, id = note.ID] { m_noteList.showNoteWithId(id); });
    });
}

QString Tfrm_Main::toolbarFile() const
{
    return ToolbarFile::path(m_directories.defaultDataDir);
}

void Tfrm_Main::reorderButtons()
{
    // A reorder that fails is reported to the user but does not stop the window.
    WarnOnFailure(m_ui, m_controls.ReorderButtons(toolbarFile(), m_settings.bigToolbarButtons()));
}

void Tfrm_Main::connectOptions()
{
    m_menu.bind(Command::Smbolleisten1, this, [this] {
        Tf_SymbolBar dialog(m_settings, m_ui, toolbarFile(), this);
        // While the dialog is open, showing or hiding file tabs takes effect at once; the buttons
        // are reordered only when the dialog is accepted.
        connect(&dialog, &Tf_SymbolBar::fileTabsShown, &m_fileTabStrip, &NotesFileTabStrip::setShown);
        connect(&dialog, &Tf_SymbolBar::helpRequested, this,
                [this] { openHelpPage(QStringLiteral("Index.htm")); });
        if (m_runModal(dialog) == QDialog::Accepted)
            reorderButtons();
    });
    m_menu.bind(Command::Options, this, [this] {
        Tfrm_Options dialog(
            m_settings, m_ui, m_runModal, m_directories, m_categoryIcons,
            [this](const QString &page) { openHelpPage(page); }, this);
        // A cancelled Options dialog changes nothing; after Accept the new settings are applied to
        // the tooltips, clipboard capture, auto-save, fonts and list.
        if (m_runModal(dialog) != QDialog::Accepted)
            return;
        m_tooltips.setShown(m_settings.helpLine());
        m_clipboardCapture.readSettings(m_settings);
        m_fileCommands.setAutoSave(m_settings.autoSave());
        m_controls.bnAutoSave->setChecked(m_settings.autoSave());
        ApplyFontSettings(*this, m_settings);
        m_noteList.applyDisplaySettings(m_settings);
    });
}

void Tfrm_Main::readSettings()
{
    // Each panel reads its own keys; the window keeps those of parts that have no panel yet.
    m_categoryPanel.readSettings(m_settings);
    m_noteList.readSettings(m_settings);
    m_editor.readSettings(m_settings);
    m_fileGrid.readSettings(m_settings);
    m_clipboardCapture.readSettings(m_settings);
    m_pictures.readSettings(m_settings);
    m_fileTabStrip.readSettings(m_settings);
    // The file tabs use the data directory from the settings, or the default data directory when
    // none is set.
    m_fileTabStrip.setDataDirectory(m_settings.dataDirectory(m_directories.defaultDataDir));
}

void Tfrm_Main::applySplitterPositions()
{
    // The two lists keep their widths (stretch 0); the pages take whatever room is left.
    m_controls.Splitter1->setSizes({m_settings.categoryPanelWidth(), 1});
    m_controls.Splitter2->setSizes({m_settings.listPanelWidth(), 1});
}

void Tfrm_Main::loadCategoryIcons()
{
    // The user's icons are appended after the built-in ones, so the built-in icons keep their
    // positions.
    m_categoryIcons = BuiltInCategoryIcons() + IconStrip::loadUserIcons(m_settings.iconPath(m_directories),
                                                                        m_directories.programDataDir);
}

void Tfrm_Main::placeWindow()
{
    // A stored placement takes precedence; otherwise the window gets the default size, centred on
    // its current screen.
    if (LoadWindowPlacement(this, m_settings.file(), PlacementKey, true))
        return;
    const QRect screenArea = screen()->geometry();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                    DefaultMainWindowSize(screenArea.size()), screenArea));
}

void Tfrm_Main::openStartFile()
{
    const QString startFile =
        StartFileChoice::defaultStartFile(m_settings.dataDirectory(m_directories.defaultDataDir));
    // m_lastFileName is kept, so writeSettings can store it again when the window closes.
    m_lastFileName = m_settings.lastFileName(startFile);
    const bool altHeld = m_ui.keyboardModifiers().testFlag(Qt::AltModifier);
    const std::optional<QString> file = m_start.startFile(m_settings.loadFile(), m_lastFileName, altHeld);
    // A file that cannot be opened leaves the program running without one.
    // Where the user stood when the program was closed last time; the search field takes over the
    // title of the note shown.
    const auto load = [this](const QString &path) { return m_fileBinding.load(path); };
    // The last note is shown only when a file was chosen, StartFileGuard reports it loaded, and
    // showLastNote is set.
    if (file && StartFileGuard(m_settings, m_ui).load(*file, load) && m_settings.showLastNote())
        m_noteList.showNoteWithId(m_settings.lastNoteId());
    // Without a file the commands that need one stay off.
    if (!m_session.hasOpenFile())
        m_noteList.clear();
}

void Tfrm_Main::applyNoteListHeight()
{
    m_noteList.applyListHeight();
}

void Tfrm_Main::timer1Timer()
{
    // A new day brings its resubmissions also to a window that waits in the tray.
    m_resubmissions.checkDateChange();
    if (!isVisible())
        return;
    // The timer is stopped while the tick works and started again at its end, so the next tick
    // counts from the end of this one.
    timer1->stop();
    // A captured text ends the tick early, but the watch goes on: the timer always runs again.
    if (!m_clipboardCapture.watchClipboard()) {
        m_editor.updateEditorButtons();
        m_editor.updateEditorStatusLine();
    }
    timer1->start();
}

// Takes over the window's status tips; returning true keeps QMainWindow's own handling from
// running.
bool Tfrm_Main::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        // While a hint is shown the bar hides its panels; an empty hint brings them back.
        const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
        // A tip "Open" appears as "   Open".
        statusBar()->showMessage(tip.isEmpty() ? QString() : HintIndent + tip);
        return true;
    }
    return QMainWindow::event(event);
}

void Tfrm_Main::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore from the taskbar;
    // only a show started by the program runs FormShow.
    if (!event->spontaneous())
        FormShow();
}

void Tfrm_Main::FormShow()
{
    m_noteList.focusSearchField();
    // The placement is loaded again on each show that the program starts.
    LoadWindowPlacement(this, m_settings.file(), PlacementKey, true);
}

void Tfrm_Main::closeEvent(QCloseEvent *event)
{
    // A refused close keeps the window open, because the event is ignored.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    // The program ends with its main window, also when that was hidden (closed from the tray
    // menu), which Qt does not count as the last window closing.
    QCoreApplication::quit();
}

bool Tfrm_Main::FormCloseQuery()
{
    // When the user does not get past the save question, the close stops before anything is
    // written to the settings.
    if (!m_fileCommands.saveIfWanted(CloseQuestion))
        return false;
    // Only a close that goes ahead writes anything to the settings, the file's start view included;
    // all of it reaches the settings file in one write.
    SettingsFile::Transaction settingsWrite(m_settings.file());
    m_fileCommands.SaveLastCategory();
    writeSettings();
    if (!settingsWrite.commit())
        m_ui.warn(Texts::PlacementNotWritten.arg(m_settings.file().path()));
    return true;
}

// Each panel writes its own keys; the window adds the placement, the reopen list, the panel
// widths, the last note and the last file.
void Tfrm_Main::writeSettings()
{
    // Called inside the close's settings transaction: the values reach the file together.
    SaveWindowPlacement(this, m_settings.file(), PlacementKey, m_ui);
    m_categoryPanel.writeSettings(m_settings);
    m_noteList.writeSettings(m_settings);
    m_editor.writeSettings(m_settings);
    m_fileGrid.writeSettings(m_settings);
    m_clipboardCapture.writeSettings(m_settings);
    // A failed write shows once, at the transaction's end.
    (void)m_fileCommands.reopenList().save(m_settings);
    m_pictures.writeSettings(m_settings);
    (void)m_settings.setCategoryPanelWidth(m_categoryPanel.widget()->width());
    (void)m_settings.setListPanelWidth(m_noteList.widget()->width());
    // [Start] LastAdrID names the current note, when the list has one.
    if (const int currentId = m_noteList.currentNoteId(); currentId >= 0)
        (void)m_settings.setLastNoteId(currentId);
    (void)m_settings.setLastFileName(m_settings.lastFileName(m_lastFileName));
    m_fileTabStrip.writeSettings(m_settings);
}

void Tfrm_Main::mnu_ShowProgClick()
{
    // Only the minimised flag is cleared, so a window that was maximised before comes back
    // maximised, unlike restoreWindow, which uses showNormal.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Tfrm_Main::MenuItem3Click()
{
    // The dialog opens documents through m_opener by way of the callback.
    Tf_MoreInfo dialog(m_directories, this,
                       [this](const QString &path) { return m_opener.openDocument(path); });
    m_runModal(dialog);
}

void Tfrm_Main::LetzteInformationenLiesmichtxt1Click()
{
    // The readme is looked for as resourceDir plus a trailing slash plus liesmich.txt.
    openReadMe(WithTrailingSlash(m_directories.resourceDir) + ReadMeFile);
}

void Tfrm_Main::mnu_HilfeInhaltClick()
{
    openHelpPage(HelpContents);
}

void Tfrm_Main::mnu_SErviceClick()
{
    openHelpPage(HelpService);
}

void Tfrm_Main::openHelpPage(const QString &page)
{
    // The page is opened from the standard help location; a failure is shown as a warning.
    WarnOnFailure(m_ui, m_opener.showHelpPage(HelpPages::standard(m_directories), page));
}

void Tfrm_Main::openReadMe(const QString &path)
{
    // Without a word the entry would seem not to work at all.
    if (!QFileInfo(path).isFile())
        m_ui.warn(Texts::ReadMeMissing.arg(path));
    else if (!m_opener.openDocument(path))
        m_ui.warn(DesktopTexts::helpPageNotOpened(path));
}

void Tfrm_Main::mnu_HilfeInfoClick()
{
    // The about box runs modally through m_runModal, like the other dialogs.
    Tfrm_AboutBox box(this);
    m_runModal(box);
}
