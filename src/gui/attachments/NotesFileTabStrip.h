#pragma once

#include "attachments/NotesFileTabs.h"

#include <QObject>

class AppSettings;
class Interaction;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTabBar;

// The tab strip of notes files `pnFiles` under the toolbar: one tab per file of a list the user
// keeps with the strip's menu `popFiles`. Shown only when the user switched it on.
class NotesFileTabStrip : public QObject
{
    Q_OBJECT

public:
    explicit NotesFileTabStrip(Interaction &ui, QObject *parent = nullptr);

    QFrame *panel() const { return pnFiles; }

    // The list and whether the strip is shown: read at the start, the list written at the close.
    void readSettings(const AppSettings &settings);
    void writeSettings(AppSettings &settings) const;
    void setShown(bool shown);

    // The chooser for a new entry starts in this directory.
    void setDataDirectory(const QString &directory) { m_dataDirectory = directory; }

    void addFile();
    // The commands on the tab the menu was opened over.
    void removeChosen();
    void moveChosenLeft();
    void moveChosenRight();

    // Opens the menu for the tab at this point of the strip; over no tab only "add" is offered.
    void openMenu(const QPoint &at);

private:
    void showTabs();

    Interaction &m_ui;
    QFrame *pnFiles;
    QLabel *m_caption;
    QTabBar *pcFiles;
    QMenu *popFiles;
    QAction *m_remove;
    QAction *m_left;
    QAction *m_right;
    NotesFileTabs m_tabs;
    QString m_dataDirectory;
    int m_chosen = -1;
};
