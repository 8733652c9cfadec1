#pragma once

#include "editing/ClipboardWatch.h"

#include <QObject>
#include <QString>

#include <optional>

class AppSettings;
class MainMenu;
class Session;
class WindowRequests;

// The clipboard capture on the desktop: started from the menus, it minimizes the window and turns
// every text copied anywhere into a note, looked for on each tick of the main window's timer.
class ClipboardCapture : public QObject
{
    Q_OBJECT

public:
    ClipboardCapture(Session &session, AppSettings &settings, WindowRequests &window,
                     QObject *parent = nullptr);

    // "Neu nach Änderung der &Zwischenablage" and the tray's "&Einfangen aus Zwischenablage".
    void bindMenu(MainMenu &menu);

    void start();
    // From the category tree: the captured notes go into its selected category.
    void startFromTree();
    // From the tray: the window is shown first and settles for a moment.
    void startFromTray();
    // The user switched one-note mode: the hint follows and the program notice explains the button.
    void sbCatchOneClick(bool down);
    // One-note mode as the settings have it: the switch shows it (oneNoteModeChanged), no notice.
    void setOneNoteMode(bool on);
    bool oneNoteMode() const { return m_oneNote; }
    // One-note mode is kept in the settings.
    void readSettings(const AppSettings &settings);
    void writeSettings(AppSettings &settings) const;

    // The clipboard watch of timer1's tick: true when a text was captured.
    bool watchClipboard();

    const ClipboardWatch &watch() const { return m_watch; }

signals:
    // A text was captured into the note with this collection index: the list shows it.
    void noteCaptured(int index);
    // The capture added its category to the list: the tree is built anew.
    void categoriesChanged();
    // The captures go into this category: the tree selects it.
    void categoryRequested(const QString &path);
    // The enabled state of the note commands is to be refreshed.
    void noteCommandsChanged();
    // The switch for one-note mode shows `on` with this hint.
    void oneNoteModeChanged(bool on, const QString &hint);

private:
    void startWatching(const std::optional<QString> &chosenCategory);

    Session &m_session;
    AppSettings &m_settings;
    WindowRequests &m_window;
    ClipboardWatch m_watch;
    bool m_oneNote = false;
};
