#include "WindowPlacementIO.h"

#include "Interaction.h"
#include "Texts.h"
#include "app/SettingsFile.h"
#include "app/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

const QString PendingFrameName = QStringLiteral("pendingFramePlacement");

// The decoration around the window's client area as the window manager draws it (none before
// the window was shown and framed).
QMargins frameMargins(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

bool hasSizeState(const QWidget *window)
{
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen);
}

// The client rectangle the window has, or returns to, in the normal state.
QRect normalClientRectangle(const QWidget *window)
{
    if (hasSizeState(window) && window->normalGeometry().isValid())
        return window->normalGeometry();
    return window->geometry();
}

void placeOuterRectangle(QWidget *window, const QRect &outer)
{
    const QRect inner = outer.marginsRemoved(frameMargins(window));
    window->resize(std::max(1, inner.width()), std::max(1, inner.height()));
    // move() places a top-level window by its outer corner.
    window->move(outer.topLeft());
}

// A window restored before it is shown has no frame yet, so the stored outer rectangle had to be
// taken for the client area; shown like that, the window would come out larger by its frame, and
// larger again at every start. This watcher gives it the right size as soon as the window manager
// has framed it and it stands in the normal state (for a window restored maximised: when the user
// un-maximises it). Until then the stored rectangle is what the window stands for.
class PendingFrame : public QObject
{
public:
    PendingFrame(QWidget *window, const QRect &outer)
        : QObject(window), m_window(window), m_outer(outer), m_appliedClient(normalClientRectangle(window))
    {
        setObjectName(PendingFrameName);
        window->installEventFilter(this);
    }

    static PendingFrame *of(const QWidget *window)
    {
        return dynamic_cast<PendingFrame *>(
            window->findChild<QObject *>(PendingFrameName, Qt::FindDirectChildrenOnly));
    }

    // The restored rectangle, while neither the user nor the program has changed the window since.
    std::optional<QRect> outerIfUntouched() const
    {
        if (normalClientRectangle(m_window) != m_appliedClient)
            return std::nullopt;
        return m_outer;
    }

    void cancel()
    {
        m_window->removeEventFilter(this);
        setObjectName(QString());
        deleteLater();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        const bool geometryMayHaveChanged = type == QEvent::Move || type == QEvent::Resize ||
                                            type == QEvent::Show || type == QEvent::WindowStateChange;
        // Reparenting moves the client area inside the frame, so only the size tells whether the
        // window stands as restored. Leaving the maximised state, it gets there a step later.
        if (watched == m_window && geometryMayHaveChanged && !hasSizeState(m_window) &&
            !frameMargins(m_window).isNull() && m_window->size() == m_appliedClient.size()) {
            placeOuterRectangle(m_window, m_outer);
            cancel();
        }
        return false;
    }

private:
    QWidget *m_window;
    QRect m_outer;
    QRect m_appliedClient;
};

// A maximised or minimised window is remembered with the rectangle it returns to, so that
// un-maximising after the next start gives back the window the user had.
QRect outerRectangle(const QWidget *window)
{
    if (const PendingFrame *pending = PendingFrame::of(window)) {
        if (const std::optional<QRect> outer = pending->outerIfUntouched())
            return *outer;
    }
    if (!hasSizeState(window))
        return window->frameGeometry();
    return normalClientRectangle(window).marginsAdded(frameMargins(window));
}

QRect onTheScreens(const QRect &outer)
{
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->geometry();
    const QScreen *primary = QGuiApplication::primaryScreen();
    return FitOntoScreens(outer, screens, primary ? primary->availableGeometry() : QRect());
}

} // namespace

void SaveWindowPlacement(QWidget *window, SettingsFile &settings, const QString &key, Interaction &ui)
{
    const WindowPlacement placement(outerRectangle(window), window->windowState());
    if (placement.store(settings, key))
        return;
    static QSet<QString> reportedFiles;
    if (reportedFiles.contains(settings.path()))
        return;
    reportedFiles.insert(settings.path());
    ui.warn(Texts::PlacementNotWritten.arg(settings.path()));
}

bool LoadWindowPlacement(QWidget *window, const SettingsFile &settings, const QString &key, bool applyState)
{
    const std::optional<WindowPlacement> placement = WindowPlacement::load(settings, key);
    if (!placement)
        return false;
    if (PendingFrame *earlier = PendingFrame::of(window))
        earlier->cancel();
    const QRect outer = onTheScreens(placement->frame());
    const std::optional<Qt::WindowState> state = applyState ? placement->state() : std::nullopt;
    // The rectangle belongs to the normal state: leave minimised/maximised first, then place, then
    // enter the stored state, so that un-maximising later returns to the stored rectangle.
    const Qt::WindowStates withoutSize = window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state)
        window->setWindowState(withoutSize);
    placeOuterRectangle(window, outer);
    // Asked before the state changes: entering it may create the window and with it a frame that
    // the rectangle just applied did not take into account.
    if (frameMargins(window).isNull())
        new PendingFrame(window, outer);
    if (state)
        window->setWindowState(withoutSize | *state);
    return true;
}
