#pragma once

#include "MainMenu.h"
#include "MainWindowLayout.h"
#include "QtInteraction.h"
#include "app/Session.h"
#include "store/FileCommands.h"
#include "store/FileCommandsBinding.h"
#include "store/PasswordProtection.h"
#include "views/CategoryPanel.h"
#include "views/NoteListPanel.h"

#include <QIcon>
#include <QMainWindow>
#include <QVector>

#include <functional>

class AppSettings;
class QSystemTrayIcon;
class QTimer;
struct Directories;

// What the main window calls out to: the parts of timer1's tick, until the panels that own them
// are connected.
struct MainWindowSeams
{
    // The clipboard watch answers true when it captured a text.
    std::function<bool()> watchClipboard = [] { return false; };
    std::function<void()> updateEditorButtons = [] {};
    std::function<void()> updateEditorStatusLine = [] {};
};

// The main window "frm_Main": the frame that the category tree, the note list and the note pages
// live in, its menus, the start (which file to open, where to stand) and the close (ask to save,
// remember the window and view settings).
class Tfrm_Main : public QMainWindow
{
    Q_OBJECT

public:
    // On the desktop: messages and questions are Qt's dialogs on this window.
    Tfrm_Main(AppSettings &settings, const Directories &directories, MainWindowSeams seams = {},
              QWidget *parent = nullptr);
    // With another interaction, a script for instance.
    Tfrm_Main(Interaction &ui, AppSettings &settings, const Directories &directories,
              MainWindowSeams seams = {}, QWidget *parent = nullptr);

    Session &session() { return m_session; }
    FileCommands &fileCommands() { return m_fileCommands; }
    CategoryPanel &categoryPanel() { return m_categoryPanel; }
    NoteListPanel &noteList() { return m_noteList; }
    // The category icons: the built-in ones followed by those of the user's icon strip.
    const QVector<QIcon> &categoryIcons() const { return m_categoryIcons; }

    // The last step of the start: the note list's height, once the window is shown and laid out.
    void applyNoteListHeight();

    // timer1's tick, every 500 ms.
    void timer1Timer();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormResize();
    bool FormCloseQuery();

    void readViewSettings();
    void applySplitterPositions();
    void loadCategoryIcons();
    void placeWindow();
    void openStartFile();
    void connectCommands();
    void showCatchToOne(bool down);
    void showSearchHint();
    bool saveBeforeClosing();
    FileCommandHooks fileCommandHooks();
    void writeViewSettings();

    void mnu_ShowProgClick();
    void MenuItem3Click();
    void LetzteInformationenLiesmichtxt1Click();
    void mnu_HilfeInhaltClick();
    void mnu_SErviceClick();
    void mnu_HilfeInfoClick();
    void openHelpPage(const QString &page);

    // The values read at start that the window keeps and writes back at close. The panels that
    // own them will take them over; until then they go back as they came.
    struct ViewSettings
    {
        bool showGridLines = false;
        bool largeFont = false;
        int fileSortColumn = 0;
        bool fileSortDown = true;
        int fileGridHeight = 0;
        int pictureListWidth = 0;
        bool showAllInNode = true;
        int memoFontSize = 8;
        QString fileTabs;
    };

    QtInteraction m_desktop{this};
    Interaction &m_ui;
    AppSettings &m_settings;
    const Directories &m_directories;
    MainWindowSeams m_seams;
    Session m_session;
    FileCommands m_fileCommands;
    PasswordProtection m_passwordProtection{m_session, m_ui, m_fileCommands};
    MainWindowLayout m_controls{*this};
    MainMenu m_menu{*this};
    FileCommandsBinding m_fileBinding;
    QSystemTrayIcon *m_trayIcon;
    QTimer *timer1;

    ViewSettings m_view;
    QVector<QIcon> m_categoryIcons;
    CategoryPanel m_categoryPanel{m_controls, m_session, m_categoryIcons,
                                  [this] { return m_view.showAllInNode; }};
    NoteListPanel m_noteList{m_controls, m_session, m_categoryIcons};
    // The last file name as found at the start; loading and saving under a new name keep the
    // setting itself up to date.
    QString m_lastFileName;
    int m_noteListHeight = 0;
};
