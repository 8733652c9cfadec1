#pragma once

#include "MainMenu.h"
#include "MainWindowLayout.h"
#include "QtInteraction.h"
#include "StatusBar.h"
#include "WindowRequests.h"
#include "app/AppSettings.h"
#include "app/Session.h"
#include "app/StartArguments.h"
#include "attachments/FileGridPanel.h"
#include "attachments/FileLinkCommands.h"
#include "attachments/LinkToolCommands.h"
#include "attachments/NotesFileTabStrip.h"
#include "attachments/PictureCommands.h"
#include "attachments/PicturePanel.h"
#include "blocks/TextBlockCommand.h"
#include "capture/DesktopScreenGrabber.h"
#include "capture/ScreenCapture.h"
#include "editing/ClipboardCapture.h"
#include "editing/EditorPanel.h"
#include "editing/NoteCommands.h"
#include "editing/PrivacyScreen.h"
#include "exchange/ExchangeDialogs.h"
#include "favourites/FavouriteMenus.h"
#include "mail/MailCommand.h"
#include "memos/MemoBoard.h"
#include "options/TooltipSwitch.h"
#include "output/DesktopOpener.h"
#include "output/SystemProcessLauncher.h"
#include "printing/PrintCommands.h"
#include "reminders/ResubmissionBanner.h"
#include "reminders/ResubmissionCommands.h"
#include "store/FileCommands.h"
#include "store/FileCommandsBinding.h"
#include "store/PasswordProtection.h"
#include "views/CategoryPanel.h"
#include "views/FilterCommands.h"
#include "views/KeywordCommand.h"
#include "views/NoteListPanel.h"
#include "views/PaperBinCommands.h"
#include "views/ResultDisplay.h"
#include "views/SearchCommands.h"

#include <QIcon>
#include <QMainWindow>
#include <QVector>

#include <functional>

class QSystemTrayIcon;
class QTimer;
struct Directories;

// The main window "frm_Main": the frame that the category tree, the note list and the note pages
// live in, its menus, the start (which file to open, where to stand) and the close (ask to save,
// remember the window and view settings).
class Tfrm_Main : public QMainWindow, private WindowRequests
{
    Q_OBJECT

public:
    // On the desktop: messages and questions are Qt's dialogs on this window.
    // `start`: what the command line asked for, a notes file to open instead of the start file.
    Tfrm_Main(AppSettings &settings, const Directories &directories, const StartArguments &start = {},
              QWidget *parent = nullptr);
    // With another interaction, a script for instance.
    Tfrm_Main(Interaction &ui, AppSettings &settings, const Directories &directories,
              const StartArguments &start = {}, QWidget *parent = nullptr);

    Session &session() { return m_session; }
    FileCommands &fileCommands() { return m_fileCommands; }
    CategoryPanel &categoryPanel() { return m_categoryPanel; }
    const MainMenu &menu() const { return m_menu; }
    // The category icons: the built-in ones followed by those of the user's icon strip.
    const QVector<QIcon> &categoryIcons() const { return m_categoryIcons; }

    // The last step of the start: the note list's height, once the window is shown and laid out.
    void applyNoteListHeight();

    // timer1's tick, every 500 ms.
    void timer1Timer();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The window waits minimised while the program sits in the tray, so only a visible window that
    // is not minimised counts as on the screen: favourites chosen from the tray menu then go onto
    // the clipboard, and news of resubmissions comes as a tray message.
    bool isOnScreen() const { return isVisible() && !isMinimized(); }

    void FormCreate();
    void FormShow();
    bool FormCloseQuery();

    // What the panels ask of the window.
    void focusNoteList() override;
    void showNotePage() override;
    void editNoteText() override;
    void restartSearch(bool keepText, bool takeFocus) override;
    void searchFor(const QString &title) override;
    QWidget &dialogParent() override { return *this; }
    void showNotice(const QString &text, const QString &key) override;
    void minimizeWindow() override;
    void restoreWindow() override;
    void showProgress(const QString &text) override;

    // A note was added to the view by a command or a capture: the list shows it and takes the focus.
    void showAddedNote(int index);
    void refreshNoteCommands();
    void enableNoteCommands(bool viewHasNotes);

    void placePanels();
    // The enlarged view of the menu "&Ansicht": the note list gives its room to the pages.
    void toggleEnlargedView();

    void readSettings();
    void applySplitterPositions();
    void loadCategoryIcons();
    void placeWindow();
    void openStartFile();
    void connectCommands();
    void bindNoteListPopup();
    // The current note's text or privacy changed: its row and the status panels show it anew.
    void showCurrentNoteChanged();
    void showSearchHint();
    void connectFileCommands();
    void connectMemos();
    void connectResubmissions();
    void connectOutput();
    void connectFavourites();
    void connectOptions();
    // "Buttons.dat": the toolbar's buttons in the user's order.
    QString toolbarFile() const;
    void reorderButtons();
    // The note the commands act on: the view's current note; -1 for none.
    int currentNoteIndex() const;
    QString settingsFilePath() const;
    void applyStartView(const QString &startView);
    void refreshViewKeepingNote();
    void writeSettings();

    void mnu_ShowProgClick();
    void MenuItem3Click();
    void LetzteInformationenLiesmichtxt1Click();
    void mnu_HilfeInhaltClick();
    void mnu_SErviceClick();
    void mnu_HilfeInfoClick();
    void openHelpPage(const QString &page);
    // The read-me, or a message why it cannot be shown.
    void openReadMe(const QString &path);

    QtInteraction m_desktop{this};
    // Programs, documents and addresses are started on the desktop through these.
    SystemProcessLauncher m_launcher;
    DesktopOpener m_opener{m_launcher};
    // Our own dialogs run on the desktop whatever interaction answers the messages.
    const ModalRunner m_runModal{[this](QDialog &dialog) { return m_desktop.runModal(dialog); }};
    Interaction &m_ui;
    AppSettings &m_settings;
    const Directories &m_directories;
    const StartArguments m_start;
    Session m_session;
    FileCommands m_fileCommands;
    PasswordProtection m_passwordProtection{m_session, m_ui, m_fileCommands};
    MainWindowLayout m_controls{*this};
    StatusBar *m_statusBar;
    MainMenu m_menu{*this};
    FileCommandsBinding m_fileBinding;
    QSystemTrayIcon *m_trayIcon;
    QTimer *timer1;

    QVector<QIcon> m_categoryIcons;
    CategoryPanel m_categoryPanel{m_session, m_categoryIcons, m_ui, *this, m_settings, m_runModal};
    NoteListPanel m_noteList{m_session, m_categoryIcons, m_ui};
    EditorPanel m_editor{*this, m_session, m_ui};
    FileGridPanel m_fileGrid{m_session};
    NotesFileTabStrip m_fileTabStrip{m_ui};
    PicturePanel m_pictures{m_session};
    PrivacyScreen m_privacy{*m_controls.pc1, m_editor, m_session, m_ui, *this};
    NoteCommands m_noteCommands{*this,      m_session,          m_ui,    m_editor, m_privacy,
                                m_runModal, settingsFilePath(), m_opener};
    ClipboardCapture m_clipboardCapture{m_session, m_settings, *this};
    ResultDisplay m_resultDisplay{m_categoryPanel};
    SearchCommands m_searchCommands{
        m_session, m_settings, m_ui, m_runModal, *this, m_noteList, m_resultDisplay, [this] {
            return m_categoryPanel.showsAllInNode();
        }};
    FilterCommands m_filterCommands{m_session,  m_settings,      m_ui,           m_runModal, *this,
                                    m_noteList, m_categoryPanel, m_resultDisplay};
    PaperBinCommands m_paperBinCommands{m_session,       m_ui,           m_runModal, *this, m_noteList,
                                        m_categoryPanel, m_resultDisplay};
    MemoBoard m_memos{m_session, m_ui, m_paperBinCommands.paperBin()};
    ResubmissionBanner m_resubmissionBanner{*m_noteList.widget(), *this};
    ResubmissionCommands m_resubmissions{m_session,  m_runModal,      *this,
                                         m_noteList, m_categoryPanel, m_resubmissionBanner};
    PrintCommands m_printCommands{m_session, m_ui, m_settings.file(), m_runModal, *this};
    ExchangeDialogs m_exchange{m_session,     m_ui,       m_settings,
                               m_directories, m_runModal, [this](const QString &page) { openHelpPage(page); },
                               this};
    MailCommand m_mail{m_session, m_settings, m_ui, m_runModal, m_opener, m_launcher, m_directories};
    TextBlockCommand m_textBlocks{
        m_session,  m_ui,  m_settings,
        m_runModal, *this, [this](const QString &text) { m_editor.textEditor().insertText(text); }};
    FavouriteMenus m_favourites{
        m_session, m_ui, m_settings, m_runModal,
        FavouriteMenus::Window{*this, [this] { return isOnScreen(); },
                               [this] { return m_fileCommands.reopenList().captions(); }}};
    TooltipSwitch m_tooltips{this};
    KeywordCommand m_keywordCommand{m_session, m_settings.file(), m_ui, m_runModal, m_editor};
    LinkToolCommands m_linkTools{m_session, m_ui, *this};
    FileLinkCommands m_fileLinks{m_fileGrid, m_session, m_settings, m_ui,
                                 m_runModal, m_opener,  m_launcher, *this};
    PictureCommands m_pictureCommands{
        m_pictures, m_session, m_settings, m_ui,
        m_runModal, m_opener,  *this,      m_directories.programDataDir + QStringLiteral("/PicViews.dat")};
    DesktopScreenGrabber m_screenGrabber;
    ScreenCapture m_screenCapture{m_session, m_settings, m_directories,   m_ui,
                                  *this,     m_runModal, m_screenGrabber, m_opener};
    // The filter named by the file's start view, applied once the loaded file is shown.
    QString m_pendingStartFilter;
    // The last file name as found at the start; loading and saving under a new name keep the
    // setting itself up to date.
    QString m_lastFileName;
    bool m_enlarged = false;
    int m_splitterHandleWidth = 0;
};
