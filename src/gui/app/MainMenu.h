#pragma once

#include <QHash>
#include <QSet>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;

// The main window's menus: the drop-down menus of the menu bar and the tray menu "PopupMenu1",
// built from one table. Every entry starts disabled; an entry is enabled by whoever gives it a
// command (enableCommand), so a command that does not exist yet can never be chosen.
class MainMenu
{
public:
    explicit MainMenu(QMainWindow &window);

    // An entry or a menu by its object name; nullptr for an unknown name.
    QAction *action(const QString &name) const { return m_actions.value(name); }
    QMenu *menu(const QString &name) const { return m_menus.value(name); }
    QMenu *trayMenu() const;

    // Enables an entry and returns it, for connecting its command.
    QAction *enableCommand(const QString &name) const;
    // Switches an entry or a whole menu on or off as the state of the program asks. An entry that
    // has no command yet (enableCommand) stays disabled whatever `on` says. False for a name that
    // is neither an entry nor a menu.
    bool setEntryEnabled(const QString &name, bool on) const;

    // The separators of the menu bar's drop-down menus are not shown; the tray menu keeps its own.
    void hideBarSeparators();

private:
    QMainWindow &m_window;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    // The entries that were given a command.
    mutable QSet<const QAction *> m_commands;
};
