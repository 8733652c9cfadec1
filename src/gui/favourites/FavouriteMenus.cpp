/*
 * Builds the favourites menus and refreshes them each time they open: the window's popup keeps
 * four fixed entries and the tray's copy submenu keeps two, and everything after them is rebuilt
 * from the favourite list on aboutToShow. The "Aus Datei" submenus are refilled from the reopen
 * list on the same signal. trayMenuShow is connected only by attachTrayMenu, so the tray pointers
 * are set whenever it runs. A chosen favourite either emits noteChosen while the window is shown
 * or puts its text on the clipboard. A chosen reopen caption opens that file's favourites in
 * Tf_FavCopy.
 */
#include "FavouriteMenus.h"

#include "Tf_DelFavorit.h"
#include "Tf_FavCopy.h"
#include "Interaction.h"
#include "app/AppSettings.h"
#include "app/ReopenList.h"
#include "app/Session.h"
#include "views/CategoryNames.h"
#include "views/FavouriteFile.h"
#include "views/FavouriteTexts.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

namespace {

// "Aktuelle Notiz hinzufügen", "Verknüpfung entfernen...", "Favorit in Zwischenablage kopieren" and
// the separator stay; the favourites follow them.
constexpr int FixedPopupEntries = 4;
// "Aus Datei" and the separator.
constexpr int FixedTrayEntries = 2;

// Adds an entry with the caption and gives it an object name built from the Latin-1 name.
QAction *namedAction(QMenu &menu, const QString &caption, const char *name)
{
    QAction *action = menu.addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

FavouriteMenus::FavouriteMenus(Session &session, Interaction &ui, AppSettings &settings, ModalRunner runModal,
                               Window window, QObject *parent)
    : QObject(parent), m_session(session), m_ui(ui), m_settings(settings), m_runModal(std::move(runModal)),
      m_window(std::move(window)), m_favourites(session), m_popFavoriten(new QMenu(&m_window.dialogParent))
{
    m_popFavoriten->setObjectName(QStringLiteral("popFavoriten"));
    mnu_AddFavoriten = namedAction(*m_popFavoriten, FavouriteTexts::AddCurrent, "mnu_AddFavoriten");
    mnu_RemoveFavoriten = namedAction(*m_popFavoriten, FavouriteTexts::Remove, "mnu_RemoveFavoriten");
    // The copy submenu and its menu action share the name "mnu_CopyFav2"; "Aus Datei" below it
    // does the same with "mnu_FromFile2".
    QMenu *copy = m_popFavoriten->addMenu(FavouriteTexts::CopyToClipboard);
    copy->setObjectName(QStringLiteral("mnu_CopyFav2"));
    copy->menuAction()->setObjectName(QStringLiteral("mnu_CopyFav2"));
    mnu_FromFile2 = copy->addMenu(FavouriteTexts::FromFile);
    mnu_FromFile2->setObjectName(QStringLiteral("mnu_FromFile2"));
    mnu_FromFile2->menuAction()->setObjectName(QStringLiteral("mnu_FromFile2"));
    // The separator is the fourth fixed entry, so FixedPopupEntries counts it and the favourites
    // are added after it.
    m_popFavoriten->addSeparator();

    connect(mnu_AddFavoriten, &QAction::triggered, this, &FavouriteMenus::mnu_AddFavoritenClick);
    connect(mnu_RemoveFavoriten, &QAction::triggered, this, &FavouriteMenus::mnu_RemoveFavoritenClick);
    connect(m_popFavoriten, &QMenu::aboutToShow, this, &FavouriteMenus::popFavoritenShow);
}

void FavouriteMenus::showBelow(QWidget &button)
{
    // The point is the button's bottom-left corner in screen coordinates, so the menu opens
    // directly under the button.
    m_popFavoriten->popup(button.mapToGlobal(QPoint(0, button.height())));
}

void FavouriteMenus::attachTrayMenu(QMenu &trayMenu, QMenu &copyFavourite, QAction &fromFile)
{
    m_trayFileName = new QAction(&trayMenu);
    m_trayFileName->setObjectName(QStringLiteral("trayFileName"));
    // Switched off, the entry only shows the open file's name and cannot be triggered.
    m_trayFileName->setEnabled(false);
    // actions().value(0) is null on an empty menu, and insertAction with a null target appends, so
    // the name entry comes first either way.
    trayMenu.insertAction(trayMenu.actions().value(0), m_trayFileName);
    mnu_CopyFavorit = &copyFavourite;
    m_trayFromFileEntry = &fromFile;
    m_trayFromFile = new QMenu(&copyFavourite);
    m_trayFromFile->setObjectName(QStringLiteral("trayFromFile"));
    fromFile.setMenu(m_trayFromFile);
    connect(&trayMenu, &QMenu::aboutToShow, this, &FavouriteMenus::trayMenuShow);
}

void FavouriteMenus::popFavoritenShow()
{
    const bool fileOpen = m_session.hasOpenFile();
    // Adding needs an open file, a current note (id 0 or above) and a category other than the
    // paper bin.
    mnu_AddFavoriten->setEnabled(fileOpen && m_session.store().currentNoteId() >= 0 &&
                                 m_session.currentCategory() != CategoryNames::PaperBin);
    mnu_RemoveFavoriten->setEnabled(fileOpen);
    fillFromFile(*mnu_FromFile2, *mnu_FromFile2->menuAction());
    fillFavourites(*m_popFavoriten, FixedPopupEntries);
}

void FavouriteMenus::trayMenuShow()
{
    m_trayFileName->setText(QFileInfo(m_session.currentFileName()).fileName());
    fillFromFile(*m_trayFromFile, *m_trayFromFileEntry);
    fillFavourites(*mnu_CopyFavorit, FixedTrayEntries);
}

void FavouriteMenus::fillFavourites(QMenu &menu, int keptEntries)
{
    // The list is copied before anything is removed, so the indices stay valid. With four fixed
    // entries and three favourites there are seven actions, and i runs from 4 to 6. deleteLater
    // defers each deletion until the event loop runs again.
    const QList<QAction *> entries = menu.actions();
    for (qsizetype i = keptEntries; i < entries.size(); ++i) {
        menu.removeAction(entries[i]);
        entries[i]->deleteLater();
    }
    for (const FavouriteList::Item &item : m_favourites.items()) {
        QAction *entry = menu.addAction(item.caption);
        // The id is captured by value, so the lambda does not depend on the list item once the
        // list changes.
        const std::optional<qint32> noteId = item.noteId;
        connect(entry, &QAction::triggered, this, [this, noteId] { chooseFavourite(noteId); });
    }
}

void FavouriteMenus::fillFromFile(QMenu &menu, QAction &entryOfMenu)
{
    // Filled anew at each opening: the reopen list changes whenever a file is opened.
    menu.clear();
    // Each caption is captured by value; copyFromFile works out the file's path from it.
    for (const QString &caption : m_window.reopenCaptions()) {
        QAction *entry = menu.addAction(caption);
        connect(entry, &QAction::triggered, this, [this, caption] { copyFromFile(caption); });
    }
    // The entry is switched on even when the reopen list is empty.
    entryOfMenu.setEnabled(true);
}

void FavouriteMenus::mnu_AddFavoritenClick()
{
    const ViewList &view = m_session.store().view();
    const int position = view.currentPosition();
    // A position of -1, or one past the end of the view, means there is no note to add.
    if (position < 0 || position >= view.count())
        return;
    m_favourites.addNote(view.index(position), m_ui);
}

void FavouriteMenus::mnu_RemoveFavoritenClick()
{
    Tf_DelFavorit dialog(m_favourites.removalCaptions(), &m_window.dialogParent);
    // The rows are removed only after OK, and in the ascending order that selectedRows gives.
    if (m_runModal(dialog) == QDialog::Accepted)
        m_favourites.removeRows(dialog.selectedRows());
}

void FavouriteMenus::chooseFavourite(std::optional<qint32> noteId)
{
    const int index = m_favourites.noteIndex(noteId);
    // A negative index ends the choice here, so neither the signal nor the clipboard is touched.
    if (index < 0)
        return;
    if (m_window.isShown()) {
        emit noteChosen(index);
        return;
    }
    // When clipboardText yields nothing, the clipboard keeps its contents.
    if (const std::optional<QString> text = m_favourites.clipboardText(noteId, m_ui))
        QGuiApplication::clipboard()->setText(*text);
}

void FavouriteMenus::copyFromFile(const QString &reopenCaption)
{
    const FavouriteFile file(ReopenList::pathOfCaption(reopenCaption), m_ui, m_settings);
    // A refused file ends the action without a message, while an empty file is reported.
    if (file.refused())
        return;
    if (file.isEmpty()) {
        m_ui.inform(FavouriteTexts::NoFavourites);
        return;
    }
    // The dialog keeps a reference to `file`; both live in this scope and the dialog runs modally,
    // so the file outlives it.
    Tf_FavCopy dialog(file, m_ui, m_settings.file(), &m_window.dialogParent);
    m_runModal(dialog);
}
