#pragma once

#include <QObject>

class Interaction;
class MainMenu;
class Session;
class WindowRequests;

// The "&Tools" commands over every link of the notes file: "Ungültige Verknüpfungen suchen" marks
// the notes whose linked files are gone, "Speicherplatz verknüpfter Dateien ermitteln..." adds up
// what the linked files take. Both walk a large file for a while: the status bar shows how far
// they got, and the window is drawn meanwhile but takes no input, so no edit can change the notes
// under the walk.
class LinkToolCommands : public QObject
{
    Q_OBJECT

public:
    LinkToolCommands(Session &session, Interaction &ui, WindowRequests &window, QObject *parent = nullptr);

    void bindMenu(MainMenu &menu);

    void mnu_FindBrokenLinksClick();
    void mnu_SpaceClick();

signals:
    // Notes with lost links were marked: the list shows only the marked notes.
    void lostLinksMarked();

private:
    void showProgress(int notesDone, int noteCount);

    Session &m_session;
    Interaction &m_ui;
    WindowRequests &m_window;
};
