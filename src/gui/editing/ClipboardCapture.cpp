/*
 * Drives the capture of copied texts into notes: the menu commands start a ClipboardWatch and
 * minimize the window, and the main window's tick calls watchClipboard. That method polls the
 * watch with the current clipboard text and turns a capture into signals for the list, the tree
 * and the note commands. One-note mode lives here and is copied into the watch on every poll.
 * Closing or changing the file makes the watch forget its capture note.
 */
#include "ClipboardCapture.h"

#include "app/AppSettings.h"
#include "app/Hints.h"
#include "app/MainMenu.h"
#include "app/Session.h"
#include "app/WindowRequests.h"
#include "editing/EditingTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTimer>

namespace {

// The tray's command lets the shown window settle before the clipboard is read.
constexpr int TrayStartDelayMs = 500;

std::optional<QString> clipboardText()
{
    // With no clipboard data or no text, the poll gets no text at all rather than an empty one.
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return std::nullopt;
    return data->text();
}

} // namespace

ClipboardCapture::ClipboardCapture(Session &session, AppSettings &settings, WindowRequests &window,
                                   QObject *parent)
    : QObject(parent), m_session(session), m_settings(settings), m_window(window)
{
    // The note of the latest capture belongs to the file it was made in.
    connect(&m_session, &Session::fileClosed, this, [this] { m_watch.forgetCaptureNote(); });
    connect(&m_session, &Session::fileChanged, this, [this] { m_watch.forgetCaptureNote(); });
}

void ClipboardCapture::bindMenu(MainMenu &menu)
{
    menu.bind(Command::AusZwischenablagenderungen1, this, &ClipboardCapture::start);
    menu.bind(Command::EinfangenausZwischenablage1, this, &ClipboardCapture::startFromTray);
}

void ClipboardCapture::start()
{
    startWatching(std::nullopt);
}

void ClipboardCapture::startFromTree()
{
    startWatching(m_session.currentCategory());
}

void ClipboardCapture::startFromTray()
{
    m_window.restoreWindow();
    // Because this object is the context, the pending start is dropped if the object is destroyed
    // first.
    QTimer::singleShot(TrayStartDelayMs, this, &ClipboardCapture::start);
}

void ClipboardCapture::startWatching(const std::optional<QString> &chosenCategory)
{
    // Without an open file there is nowhere to put notes, so nothing starts.
    if (!m_session.hasOpenFile())
        return;
    m_window.showNotice(EditingTexts::CaptureNotice, EditingTexts::CaptureNoticeKey);
    // The watch starts from the text now on the clipboard, or from an empty one when the clipboard
    // holds none.
    m_watch.start(clipboardText().value_or(QString()), chosenCategory);
    m_window.minimizeWindow();
}

void ClipboardCapture::setOneNoteMode(bool on)
{
    m_oneNote = on;
    emit oneNoteModeChanged(on, on ? EditingTexts::CatchIntoOneNote : EditingTexts::CatchIntoSeveralNotes);
}

void ClipboardCapture::readSettings(const AppSettings &settings)
{
    setOneNoteMode(settings.catchToOne());
}

void ClipboardCapture::writeSettings(AppSettings &settings) const
{
    (void)settings.setCatchToOne(m_oneNote);
}

void ClipboardCapture::sbCatchOneClick(bool down)
{
    setOneNoteMode(down);
    m_window.showNotice(EditingTexts::CatchOneNotice, EditingTexts::CatchOneNoticeKey);
}

bool ClipboardCapture::watchClipboard()
{
    if (!m_session.hasOpenFile())
        return false;
    // The switch may have changed since the last tick, so the watch is told the mode each time.
    m_watch.setOneNoteMode(m_oneNote);
    const std::optional<ClipboardWatch::Capture> captured = m_watch.poll(clipboardText(), m_session.store());
    if (!captured)
        return false;
    emit noteCaptured(captured->noteIndex);
    if (m_settings.textCopySignal())
        QApplication::beep();
    if (captured->categoryCreated)
        emit categoriesChanged();
    // Only a capture with no category chosen from the tree goes to the capture category, and the
    // tree is asked to switch only when it shows a different one.
    if (!m_watch.hasChosenCategory() && m_session.currentCategory() != EditingTexts::CaptureCategory)
        emit categoryRequested(EditingTexts::CaptureCategory);
    m_session.markModified();
    emit noteCommandsChanged();
    // Outside one-note mode, the showAfterOneCatch setting ends the capture after the first note
    // and brings the window back.
    if (m_settings.showAfterOneCatch() && !m_watch.oneNoteMode()) {
        m_watch.stop();
        m_window.restoreWindow();
    }
    return true;
}
