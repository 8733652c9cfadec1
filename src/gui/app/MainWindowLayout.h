#pragma once

#include "Command.h"

#include <utility>
#include <vector>

class QFrame;
class QMainWindow;
class QBoxLayout;
class QSplitter;
class QTabWidget;
class QToolButton;
class QWidget;

// The frame of the main window: the toolbar panel on top with its command buttons, the splitters
// between the category panel, the note list and the page control, and the page control itself.
// The panels build and own what goes into it; place() puts them in.
struct MainWindowLayout
{
    explicit MainWindowLayout(QMainWindow &window);

    QFrame *pnFunc;
    QToolButton *bnSave;
    QToolButton *bnAutoSave;
    QToolButton *bnAdd;
    QToolButton *bnEdit;
    QToolButton *bnMin;
    QToolButton *bnSelect;
    QToolButton *bnFind;
    QToolButton *bnFilter;
    QToolButton *bnCatchClipboard;
    QToolButton *bnRegisterZoom;
    QToolButton *bnWV;
    QToolButton *bnHaftie;
    // Not in the default toolbar: shown once the user puts them there.
    QToolButton *bnShortNote;
    QToolButton *bnInternet;
    // Which command each toolbar button runs.
    std::vector<std::pair<Command, QToolButton *>> toolbarCommands;

    QSplitter *Splitter1; // category panel | the rest
    QSplitter *Splitter2; // note list panel | page control
    QTabWidget *pc1;

    // Puts the panels into the frame: the category panel and the note list into the splitters, the
    // note and file pages before the picture page.
    void place(QWidget *fileTabStrip, QWidget *categoryPanel, QWidget *noteListPanel, QWidget *notePage,
               QWidget *filePage, QWidget *picturePage);

private:
    void buildToolbar();

    // The window's rows from the toolbar down.
    QBoxLayout *m_column;
};
