#pragma once

#include "app/ModalRunner.h"
#include "attachments/SaveAsPicture.h"

#include <QObject>
#include <QString>

#include <optional>

class AppSettings;
class DesktopOpener;
class Interaction;
class QImage;
class QTimer;
class ScreenGrabber;
class Session;
class WindowRequests;
struct Directories;

// A screenshot of a screen area as a picture link of the shown note: the window gets out of the
// way, three seconds later the screen is copied, the user drags a rectangle over the copy, and
// the chosen area is saved in a storage directory and linked to the note.
class ScreenCapture : public QObject
{
    Q_OBJECT

public:
    ScreenCapture(Session &session, AppSettings &settings, const Directories &directories, Interaction &ui,
                  WindowRequests &window, ModalRunner runModal, ScreenGrabber &grabber, DesktopOpener &opener,
                  QObject *parent = nullptr);

    // The page's "Bildschirmfoto": starts a capture for the shown note.
    void sbCatchFotoClick();
    // Three seconds later: copies the screen and lets the user choose and save the area.
    void ScreenshotTimerTimer();

    // From the start of a capture until its windows have closed: nothing may take the keyboard
    // focus meanwhile.
    bool isCapturing() const { return m_capturing; }

signals:
    // The capture was saved and linked to the note with collection index `index`, as its picture
    // link at `place` (0-based; an existing link to the same file is kept): the page shows it as
    // the current picture.
    void pictureSaved(int index, int place);

private:
    void save(const QImage &picture);
    void showHelp();

    Session &m_session;
    AppSettings &m_settings;
    const Directories &m_directories;
    Interaction &m_ui;
    WindowRequests &m_window;
    ModalRunner m_runModal;
    ScreenGrabber &m_grabber;
    DesktopOpener &m_opener;
    QTimer *m_timer;
    bool m_capturing = false;
    bool m_captureWindowOpen = false;
    // The note the capture is for; -1 once its file was closed.
    int m_noteIndex = -1;
    // The extension proposed follows the format of the last capture saved while the program runs.
    std::optional<SavedPictureFormat> m_lastFormat;
};
