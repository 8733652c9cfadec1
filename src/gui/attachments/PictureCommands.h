#pragma once

#include "app/ModalRunner.h"
#include "pictures/PictureViewing.h"

#include <QObject>
#include <QString>

class AppSettings;
class DesktopOpener;
class Interaction;
class PicturePanel;
class QAction;
class QMenu;
class Session;
class WindowRequests;

// The commands of the page "Bilder" on the shown note's pictures: adding them (`PopAddPic`),
// re-pointing and removing a link, and on the current picture (`PopOnePic`) opening, deleting,
// saving it in another format, copying it and putting the pictures in another order.
class PictureCommands : public QObject
{
    Q_OBJECT

public:
    // `zoomMemoryFile`: where the viewer remembers each picture's zoom.
    PictureCommands(PicturePanel &page, Session &session, AppSettings &settings, Interaction &ui,
                    ModalRunner runModal, DesktopOpener &opener, WindowRequests &window,
                    const QString &zoomMemoryFile, QObject *parent = nullptr);

    void addFromDirectory(const QString &startDirectory);
    void editPresets();
    void sbEditPicClick();
    void sbRemovePicClick();
    void openCurrent();
    void deleteCurrentFile();
    void saveAsBitmap();
    void saveAsJpeg();
    void copyToClipboard();
    void changeOrder();
    // The viewer on the note's pictures from the current one; the picture shown last becomes current.
    void bnZoom2Click();

signals:
    // The shown note's picture links changed: its row and the link count show it anew.
    void linksChanged();

private:
    void buildAddMenu();
    void showAddMenu();
    void buildPictureMenu();
    void showPictureMenu(const QPoint &at);
    // The links changed: the page shows them with the picture at `place` current.
    void afterChange(int place);

    PicturePanel &m_page;
    Session &m_session;
    AppSettings &m_settings;
    Interaction &m_ui;
    ModalRunner m_runModal;
    DesktopOpener &m_opener;
    WindowRequests &m_window;
    QMenu *PopAddPic;
    QAction *mnu_Ex2;
    QMenu *PopOnePic;
    QAction *m_saveAsBitmap;
    QAction *m_saveAsJpeg;
    QString m_lastDirectory;
    PictureViewing m_viewing;
};
