#pragma once

#include "app/ModalRunner.h"
#include "views/FavouriteList.h"

#include <QObject>

#include <functional>

class AppSettings;
class Interaction;
class QAction;
class QMenu;
class QWidget;
class Session;

// The favourites in the window's menu "popFavoriten" (shown below the button "bnFavoriten") and in
// the tray menu: adding the current note, removing entries, jumping to a note or, from the tray
// while the window is hidden, copying its text, and copying a favourite of a recently opened file.
class FavouriteMenus : public QObject
{
    Q_OBJECT

public:
    struct Window
    {
        QWidget &dialogParent;
        // Whether the main window is on the screen: a favourite chosen then jumps to its note,
        // otherwise its text goes onto the clipboard.
        std::function<bool()> isShown;
        // The captions of the reopen list, "&1 path" and so on.
        std::function<QStringList()> reopenCaptions;
    };

    FavouriteMenus(Session &session, Interaction &ui, AppSettings &settings, ModalRunner runModal, Window window,
                   QObject *parent = nullptr);

    QMenu &popFavoriten() { return *m_popFavoriten; }
    // Opens "popFavoriten" below the left edge of the button.
    void showBelow(QWidget &button);
    // Takes over the favourites of the tray menu: its first entry names the open file, and its
    // submenu "mnu_CopyFavorit" keeps "Aus Datei" (`fromFile`, filled with the reopen list) and the
    // separator after it and gets one entry per favourite, each time the tray menu opens.
    void attachTrayMenu(QMenu &trayMenu, QMenu &mnu_CopyFavorit, QAction &fromFile);

    void mnu_AddFavoritenClick();
    void mnu_RemoveFavoritenClick();
    // A favourite's entry: jumps to the note or copies its text (see isShown).
    void chooseFavourite(std::optional<qint32> noteId);
    // An entry under "Aus Datei": the reopen caption of the file whose favourite is to be copied.
    void copyFromFile(const QString &reopenCaption);

signals:
    // The window shows the note with this collection index: all notes, the title in the search
    // field, the note's category and its row. Sent only for a live note.
    void noteChosen(int noteIndex);

private:
    void popFavoritenShow();
    void trayMenuShow();
    void fillFavourites(QMenu &menu, int keptEntries);
    // The reopen list as entries of `menu`; `entryOfMenu` opens it and is switched on.
    void fillFromFile(QMenu &menu, QAction &entryOfMenu);

    Session &m_session;
    Interaction &m_ui;
    AppSettings &m_settings;
    ModalRunner m_runModal;
    Window m_window;
    FavouriteList m_favourites;
    QMenu *m_popFavoriten;
    QAction *mnu_AddFavoriten;
    QAction *mnu_RemoveFavoriten;
    QMenu *mnu_FromFile2;
    QAction *m_trayFileName = nullptr;
    QMenu *m_trayFromFile = nullptr;
    QAction *m_trayFromFileEntry = nullptr;
    QMenu *mnu_CopyFavorit = nullptr;
};
