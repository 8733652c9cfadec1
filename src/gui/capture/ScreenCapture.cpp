/*
 * Runs a screen capture in two steps joined by a single-shot timer. sbCatchFotoClick remembers the
 * shown note's collection index, minimises the window and starts the timer. When the timer fires,
 * ScreenshotTimerTimer copies the screen, restores the window and runs Tf_ScrCopy to choose the
 * area. save then runs Tf_GetScan until a file is written or the user cancels. m_noteIndex is
 * reset to -1 whenever the session's file closes or changes, so a capture whose note went away is
 * never saved.
 */
#include "ScreenCapture.h"

#include "Interaction.h"
#include "ScreenGrabber.h"
#include "Tf_GetScan.h"
#include "Tf_ScrCopy.h"
#include "app/AppSettings.h"
#include "app/Directories.h"
#include "app/Session.h"
#include "app/WindowRequests.h"
#include "attachments/CaptureChoice.h"
#include "attachments/CaptureLink.h"
#include "attachments/CaptureName.h"
#include "attachments/CaptureTexts.h"
#include "output/DesktopOpener.h"
#include "output/HelpPages.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// Milliseconds between minimising the window and copying the screen.
constexpr int CaptureDelayMs = 3000;

} // namespace

ScreenCapture::ScreenCapture(Session &session, AppSettings &settings, const Directories &directories,
                             Interaction &ui, WindowRequests &window, ModalRunner runModal,
                             ScreenGrabber &grabber, DesktopOpener &opener, QObject *parent)
    : QObject(parent), m_session(session), m_settings(settings), m_directories(directories), m_ui(ui),
      m_window(window), m_runModal(std::move(runModal)), m_grabber(grabber), m_opener(opener),
      m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("ScreenshotTimer"));
    // Single-shot, so one click gives exactly one copy.
    m_timer->setSingleShot(true);
    m_timer->setInterval(CaptureDelayMs);
    connect(m_timer, &QTimer::timeout, this, &ScreenCapture::ScreenshotTimerTimer);
    // Collection indices mean nothing once their file is gone.
    connect(&m_session, &Session::fileClosed, this, [this] { m_noteIndex = -1; });
    connect(&m_session, &Session::fileChanged, this, [this] { m_noteIndex = -1; });
}

void ScreenCapture::sbCatchFotoClick()
{
    const NoteStore &store = m_session.store();
    // Without an open file and a current note there is nothing to link a capture to.
    if (!m_session.hasOpenFile() || store.currentNoteId() < 0)
        return;
    // The collection index at the view's current position is kept, not the note id; it stays valid
    // only while the file is unchanged.
    m_noteIndex = store.view().index(store.view().currentPosition());
    m_window.showNotice(CaptureTexts::Notice, CaptureTexts::NoticeKey);
    m_window.minimizeWindow();
    // Set before the timer starts, so isCapturing also covers the three seconds of waiting.
    m_capturing = true;
    m_timer->start();
}

void ScreenCapture::ScreenshotTimerTimer()
{
    m_timer->stop();
    // A timeout while the capture windows are still open, or after the capture has ended, does
    // nothing.
    if (m_captureWindowOpen || !m_capturing)
        return;
    m_captureWindowOpen = true;
    // The screen is copied before the window is restored, so the program's own window is not in
    // the copy.
    const Result<QImage> screen = m_grabber.grabScreen();
    m_window.restoreWindow();
    // Lets pending events, such as the restore, be handled before the modal window opens.
    QCoreApplication::processEvents();
    if (!screen) {
        m_ui.warn(screen.error());
    } else {
        Tf_ScrCopy window(*screen, m_ui, &m_window.dialogParent());
        // Saved only when the area was confirmed and the note still exists; m_noteIndex is -1 if
        // the file closed meanwhile.
        if (m_runModal(window) == QDialog::Accepted && m_noteIndex >= 0)
            save(window.picture());
    }
    // The flags are cleared only after every dialog of this capture has closed.
    m_captureWindowOpen = false;
    m_capturing = false;
    m_window.restoreWindow();
}

void ScreenCapture::save(const QImage &picture)
{
    NoteStore &store = m_session.store();
    CaptureChoice start;
    start.storageList = store.storageList();
    // The first storage directory is proposed, or the program data directory when the file has
    // none.
    start.directory = start.storageList.isEmpty() ? m_directories.programDataDir : start.storageList.first();
    start.format = CaptureFormatFromSetting(m_settings.scanFormat());
    start.compressPercent = m_settings.compressValue();
    // The proposed extension follows the last format saved in this run, Bitmap before any, while
    // the format preset comes from the settings.
    start.name = ProposedCaptureName(store.notes()[m_noteIndex], start.directory,
                                     CaptureExtension(m_lastFormat.value_or(SavedPictureFormat::Bitmap)));
    if (start.name.isEmpty())
        start.name = m_settings.lastScanName();

    Tf_GetScan dialog(
        m_ui, [this] { showHelp(); }, &m_window.dialogParent());
    dialog.fill(start);
    // Every message brings the dialog back with what the user entered, until saved or cancelled.
    while (m_runModal(dialog) == QDialog::Accepted) {
        const CaptureChoice choice = dialog.choice();
        // The choice is remembered even if writing fails afterwards; a failure to remember is only
        // warned about.
        WarnOnFailure(m_ui, RememberCaptureChoice(choice, store, m_settings));
        // The drop-down is refilled from the store after remembering, and the typed directory is
        // kept.
        dialog.setStorageList(store.storageList());
        const Result<QString> target = CaptureTargetPath(choice, m_ui);
        if (!target) {
            // A cancelled path choice brings the dialog back without a message.
            if (!target.isCancelled())
                m_ui.inform(target.error());
            continue;
        }
        if (const Status written = WritePictureFile(picture, *target, choice.format, CaptureJpegQuality);
            !written) {
            m_ui.warn(written.error());
            continue;
        }
        m_lastFormat = choice.format;
        // The place comes from LinkCapturedPicture, so the page can show this link as the current
        // picture.
        emit pictureSaved(m_noteIndex, LinkCapturedPicture(store, m_noteIndex, *target));
        return;
    }
}

void ScreenCapture::showHelp()
{
    // A help page that cannot be opened gives a warning, not an error.
    WarnOnFailure(m_ui, m_opener.showHelpPage(HelpPages::standard(m_directories), CaptureTexts::HelpPage));
}
