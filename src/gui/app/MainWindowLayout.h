#pragma once

#include "Command.h"
#include "app/Result.h"

#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

class QFrame;
class QMainWindow;
class QBoxLayout;
class QSplitter;
class QTabWidget;
class QToolButton;
class QWidget;

// The frame of the main window: the toolbar panel on top with its command buttons and separator
// lines, the splitters between the category panel, the note list and the page control, and the
// page control itself. The panels build and own what goes into it; place() puts them in.
struct MainWindowLayout
{
    explicit MainWindowLayout(QMainWindow &window);

    QFrame *pnFunc;
    QToolButton *bnMin;
    QToolButton *bnAdd;
    QToolButton *bnEdit;
    QToolButton *bnPrint;
    QToolButton *bnSave;
    QToolButton *bnSelect;
    QToolButton *bnInternet;
    QToolButton *bnFind;
    QToolButton *bnFilter;
    QToolButton *bnCatchClipboard;
    QToolButton *bnHaftie;
    QToolButton *bnFavoriten; // opens the favourites menu when the mouse button is released
    QToolButton *bnShortNote;
    QToolButton *bnRegisterZoom;
    QToolButton *bnWV;
    QToolButton *bnEmail;
    // Not a toolbar item: the switch for automatic saving keeps to the bar's right end.
    QToolButton *bnAutoSave;
    // Hidden templates whose sizes are the button sizes of the large and the small toolbar.
    QToolButton *sbBig;
    QToolButton *sbSmall;
    // Which command each toolbar button runs.
    std::vector<std::pair<Command, QToolButton *>> toolbarCommands;

    QSplitter *Splitter1; // category panel | the rest
    QSplitter *Splitter2; // note list panel | page control
    QTabWidget *pc1;

    // Puts the panels into the frame: the category panel and the note list into the splitters, the
    // note and file pages before the picture page.
    void place(QWidget *fileTabStrip, QWidget *categoryPanel, QWidget *noteListPanel, QWidget *notePage,
               QWidget *filePage, QWidget *picturePage);

    // Shows the items the layout list names, in its order, large with captions or small without;
    // every other item is hidden.
    void ReorderButtons(const QStringList &layoutLines, bool large);
    // The same with the list of "Buttons.dat" at that path, which is written with the default list
    // when it does not exist yet. Says why the file could not be read or written; the toolbar then
    // shows the default list.
    Status ReorderButtons(const QString &buttonsFile, bool large);

    // The toolbar item of that name (any letter case); nullptr for names that are no item.
    QWidget *toolbarItem(const QString &name) const;

private:
    void buildToolbar();
    QToolButton *addButton(const char *name, const QString &hint, const QIcon &icon);
    void addSeparator(const char *name);

    // The window's rows from the toolbar down.
    QBoxLayout *m_column;
    // Every toolbar item by its name.
    std::map<QString, QWidget *> m_items;
};
