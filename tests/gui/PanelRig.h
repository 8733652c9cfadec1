#pragma once

#include "ScriptedInteraction.h"
#include "app/MainWindowLayout.h"
#include "app/Session.h"
#include "app/StatusBar.h"
#include "app/WindowRequests.h"
#include "views/CategoryPanel.h"
#include "views/NoteListModel.h"
#include "views/NoteListPanel.h"
#include "views/ResultDisplay.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QVector>
#include <gtest/gtest.h>

#include <functional>

// A control of the window, found by its object name whenever it is used: the panels build their
// own controls, and a test reaches them by name as a user would see them.
template <typename T> class Found
{
public:
    Found(const QWidget &window, const char *name) : m_window(window), m_name(name) {}
    T *get() const { return m_window.findChild<T *>(QString::fromLatin1(m_name)); }
    T *operator->() const { return get(); }
    operator T *() const { return get(); }

private:
    const QWidget &m_window;
    const char *m_name;
};

// The controls the panel tests look at, by the names the window gives them.
struct FoundControls
{
    explicit FoundControls(const QWidget &w) : window(w) {}
    const QWidget &window;
    Found<QPlainTextEdit> memo1{window, "memo1"};
    Found<QTableView> sgNames{window, "sgNames"};
    Found<QLineEdit> txtSuchen{window, "txtSuchen"};
    Found<QLabel> PnSichtschutz{window, "PnSichtschutz"};
    Found<QFrame> pnAuswahlInfo{window, "pnAuswahlInfo"};
    Found<QLabel> pMarked{window, "pMarked"};
    Found<QCheckBox> cbSichtschutz{window, "cbSichtschutz"};
    Found<QToolButton> bnPassword{window, "bnPassword"};
    Found<QHeaderView> hc1{window, "hc1"};
    Found<QToolButton> bnFindNext{window, "bnFindNext"};
    Found<QTreeWidget> TVKat{window, "TVKat"};
    Found<QLabel> Image1{window, "Image1"};
    Found<QLabel> pnSchlagwort{window, "pnSchlagwort"};
    Found<QLabel> lbMemoPos{window, "lbMemoPos"};
    Found<QWidget> TabNotiz{window, "TabNotiz"};
    Found<QToolButton> bnUndo{window, "bnUndo"};
    Found<QSplitter> Splitter2{window, "Splitter2"};
    Found<QLabel> IDText{window, "IDText"};
    Found<QToolButton> sbCatchOne{window, "sbCatchOne"};
    Found<QToolButton> sTextbau{window, "sTextbau"};
    Found<QLabel> pnAuswahl{window, "pnAuswahl"};
    Found<QTabWidget> pc1{window, "pc1"};
    Found<QToolButton> bnTime{window, "bnTime"};
    Found<QToolButton> bnReplaceText{window, "bnReplaceText"};
    Found<QToolButton> bnRedo{window, "bnRedo"};
    Found<QToolButton> bnPrintOne{window, "bnPrintOne"};
    Found<QToolButton> bnPaste{window, "bnPaste"};
    Found<QToolButton> bnMarkAll{window, "bnMarkAll"};
    Found<QToolButton> bnFindText{window, "bnFindText"};
    Found<QToolButton> bnFilter{window, "bnFilter"};
    Found<QToolButton> bnDate{window, "bnDate"};
    Found<QToolButton> bnCut{window, "bnCut"};
    Found<QToolButton> bnCopy{window, "bnCopy"};
    Found<QWidget> TabBilder{window, "TabBilder"};
    Found<QSplitter> Splitter1{window, "Splitter1"};
    Found<QWidget> pnListBack{window, "pnListBack"};
    Found<QToolButton> SpeedButton1{window, "SpeedButton1"};
    Found<QToolButton> SpeedButton2{window, "SpeedButton2"};
    Found<QLineEdit> Edit2{window, "Edit2"};
};

// What the panels ask of the window, answered by whatever the test rig sets; nothing by default.
struct RigRequests : WindowRequests
{
    explicit RigRequests(QWidget &window) : window(window) {}
    void focusNoteList() override { onFocusNoteList(); }
    void showNotePage() override { onShowNotePage(); }
    void editNoteText() override { onEditNoteText(); }
    void restartSearch(bool keepText, bool takeFocus) override { onRestartSearch(keepText, takeFocus); }
    void searchFor(const QString &title) override { onSearchFor(title); }
    QWidget &dialogParent() override { return window; }
    void showNotice(const QString &text, const QString &key) override { onShowNotice(text, key); }
    void minimizeWindow() override {}
    void restoreWindow() override {}
    void showProgress(const QString &) override {}

    QWidget &window;
    std::function<void()> onFocusNoteList = [] {};
    std::function<void()> onShowNotePage = [] {};
    std::function<void()> onEditNoteText = [] {};
    std::function<void(bool, bool)> onRestartSearch = [](bool, bool) {};
    std::function<void(const QString &)> onSearchFor = [](const QString &) {};
    std::function<void(const QString &, const QString &)> onShowNotice = [](const QString &,
                                                                            const QString &) {};
};

// What the panel tests share: a bare window with the main window's frame, the session the panels
// work on, a scripted interaction and a temporary directory. Each test's own rig adds the panels
// it needs, puts them into the frame and wires them as the main window does.
//
// The session outlives the window, so no control that shows its notes is left behind it.
class PanelRig : public ::testing::Test
{
protected:
    const TNotiz &note(int index) const { return session.store().notes()[index]; }

    // The note at the view's current position.
    const TNotiz &currentNote() const
    {
        const NoteStore &store = session.store();
        return store.notes()[store.view().index(store.view().currentPosition())];
    }

    // What the note list shows in its title column, row by row; an empty view shows its text there.
    QStringList rows() const
    {
        QStringList result;
        const QAbstractItemModel *model = controls.sgNames->model();
        for (int row = 0; row < model->rowCount(); ++row)
            result << model->index(row, NoteListModel::TitleColumn).data().toString();
        return result;
    }

    // Puts panels into the frame; a part the rig does not have stays an empty widget.
    void place(QWidget *categories, QWidget *noteList, QWidget *notePage = nullptr,
               QWidget *filePage = nullptr)
    {
        auto *picturePage = new QWidget;
        picturePage->setObjectName(QStringLiteral("TabBilder"));
        frame.place(new QWidget, categories ? categories : new QWidget, noteList ? noteList : new QWidget,
                    notePage ? notePage : new QWidget, filePage ? filePage : new QWidget, picturePage);
    }

    // The tree and the note list in the frame, the list telling the status bar what to show and
    // answering the panels' requests as in the main window; with the selection-info panel below it.
    void wireViews(CategoryPanel *categories, NoteListPanel &list, ResultDisplay *display = nullptr)
    {
        place(categories ? categories->widget() : nullptr, list.widget());
        auto *bar = new StatusBar(session);
        window.setStatusBar(bar);
        QObject::connect(&list, &NoteListPanel::statusTextsChanged, bar, &StatusBar::showNoteListState);
        QObject::connect(&list, &NoteListPanel::markedCountChanged, bar, &StatusBar::showMarkedCount);
        QObject::connect(&list, &NoteListPanel::markedCountCleared, bar, &StatusBar::clearMarkedCount);
        requests.onFocusNoteList = [&list] { list.focusList(); };
        requests.onRestartSearch = [&list](bool keepText, bool takeFocus) {
            list.restartSearch(keepText, takeFocus);
        };
        requests.onSearchFor = [&list](const QString &title) { list.searchFor(title); };
        if (display) {
            list.setInfoPanel(display->widget());
            QObject::connect(display, &ResultDisplay::shownChanged, &list, &NoteListPanel::setFilterShown);
        }
    }

    QTemporaryDir dir;
    Session session;
    ScriptedInteraction ui;
    QMainWindow window;
    MainWindowLayout frame{window};
    FoundControls controls{window};
    RigRequests requests{window};
    QVector<QIcon> icons;
};
