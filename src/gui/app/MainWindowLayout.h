#pragma once

#include "Command.h"

#include <utility>
#include <vector>

class QCheckBox;
class QFrame;
class QHeaderView;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPlainTextEdit;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QTableView;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QWidget;

// The controls of the main window, each named as in the program's window layout: the toolbar
// panel on top, the category panel on the left, the note list in the middle, the page control
// with the note, file and picture pages on the right and the status bar below. The category
// panel, the note list and the pages are plain placeholders that their own panels replace;
// build*() is where each of them is put in.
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
    // Which command each toolbar button runs.
    std::vector<std::pair<Command, QToolButton *>> toolbarCommands;

    QSplitter *Splitter1; // category panel | the rest
    QFrame *Panel1;
    QLabel *categoryLabel;
    QLineEdit *Edit2;
    QToolButton *bnFindNext;
    QToolButton *SpeedButton1;
    QToolButton *SpeedButton2;
    QToolButton *sbCatchOne;
    QToolButton *bnPassword;
    QTreeWidget *TVKat;

    QSplitter *Splitter2; // note list panel | page control
    QFrame *pnListBack;
    QFrame *pnSuche;
    QLabel *lbSuchen;
    QLineEdit *txtSuchen;
    QFrame *pnData;
    QSplitter *pnDataSplitter; // note list above, selection information below
    QFrame *Panel3;
    QTableView *sgNames;
    QHeaderView *hc1;
    QFrame *pnAuswahlInfo;

    QTabWidget *pc1;
    QWidget *TabNotiz;
    QFrame *pnFormat; // the editor's format bar
    QToolButton *bnCut;
    QToolButton *bnCopy;
    QToolButton *bnPaste;
    QToolButton *bnUndo;
    QToolButton *bnRedo;
    QToolButton *bnDate;
    QToolButton *bnTime;
    QToolButton *bnFindText;
    QToolButton *bnReplaceText;
    QToolButton *bnMarkAll;
    QToolButton *sTextbau;
    QToolButton *bnPrintOne;
    QLabel *pnSchlagwort;
    QFrame *Panel4; // white strips left of and above the editor
    QFrame *Panel5;
    QPlainTextEdit *memo1;
    QLabel *lbMemoPos;
    QCheckBox *cbSichtschutz;
    // The privacy screen: covers the active page while a private note is shown.
    QLabel *PnSichtschutz;
    QLabel *Image1; // the lock on the privacy screen: the open file has a password
    QWidget *TabFiles;
    QTableWidget *sgFiles;
    QWidget *TabBilder;

    QStatusBar *Panel3D2;
    QLabel *IDText;
    QLabel *pMarked;
    QLabel *pnSize;
    QFrame *pnWV;
    QLabel *wvInfo;
    QLabel *pnAuswahl;

private:
    void buildToolbar();
    QWidget *buildCategoryPanel();
    QWidget *buildNoteListPanel();
    QWidget *buildPages();
    QWidget *buildNotePage();
    QFrame *buildFormatBar();
    void buildStatusBar(QMainWindow &window);
};
