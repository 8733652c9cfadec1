#pragma once

#include "Command.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

class QAbstractButton;
class QAction;
class QMainWindow;
class QMenu;
class QObject;

// The main window's menus, the drop-down menus of the menu bar and the tray menu "PopupMenu1",
// built from one table, and the commands behind them. Every command has one handler (bind); its
// menu entry and every toolbar button and popup entry attached to it run that handler. An entry
// starts disabled and is enabled when its command gets a handler, so a command that does not exist
// yet can never be chosen.
class MainMenu
{
public:
    explicit MainMenu(QMainWindow &window);

    // The menu entry of a command; nullptr for a command that only a button carries.
    QAction *action(Command command) const;
    // A menu by its object name; nullptr for an unknown name.
    QMenu *menu(const QString &name) const { return m_menus.value(name); }
    QMenu *trayMenu() const;

    // Another entry of a command: a popup entry or a toolbar button runs the command's handler.
    void attach(Command command, QAction *entry);
    void attach(Command command, QAbstractButton *button);

    // Gives a command its handler, once; `context` ends the connections when it is destroyed.
    void bind(Command command, const QObject *context, std::function<void()> handler);
    template <typename Receiver> void bind(Command command, Receiver *receiver, void (Receiver::*handler)())
    {
        bind(command, receiver, [receiver, handler] { (receiver->*handler)(); });
    }
    bool isBound(Command command) const;

    // Switches a menu entry, a toolbar button or a whole menu on or off, by object name, as the
    // state of the program asks. An entry whose command has no handler yet stays disabled whatever
    // `on` says. False for a name that is none of them.
    bool setEntryEnabled(const QString &name, bool on) const;

    // The separators of the menu bar's drop-down menus are not shown; the tray menu keeps its own.
    void hideBarSeparators();

private:
    // What carries one command.
    struct Entries
    {
        QAction *menuEntry = nullptr;
        QVector<QAction *> popupEntries;
        QVector<QAbstractButton *> buttons;
        std::function<void()> handler;
        const QObject *context = nullptr;
    };
    void connectEntry(const Entries &entries, QAction *entry) const;
    void connectButton(const Entries &entries, QAbstractButton *button) const;

    QMainWindow &m_window;
    QHash<QString, QMenu *> m_menus;
    QHash<Command, Entries> m_commands;
};
