#include "WindowPlacementIO.h"

#include "Interaction.h"
#include "Texts.h"
#include "app/SettingsFile.h"
#include "app/WindowPlacement.h"

#include <QSet>
#include <QWidget>

#include <algorithm>

namespace {

// The decoration around the window's client area as the window manager draws it (none before
// the window was shown).
QMargins frameMargins(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// A maximised or minimised window is remembered with the rectangle it returns to, so that
// un-maximising after the next start gives back the window the user had.
QRect outerRectangle(const QWidget *window)
{
    if (!(window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return window->frameGeometry();
    const QRect normal = window->normalGeometry().isValid() ? window->normalGeometry() : window->geometry();
    return normal.marginsAdded(frameMargins(window));
}

void setOuterRectangle(QWidget *window, const QRect &outer)
{
    const QRect inner = outer.marginsRemoved(frameMargins(window));
    window->resize(std::max(1, inner.width()), std::max(1, inner.height()));
    // move() places a top-level window by its outer corner.
    window->move(outer.topLeft());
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
    const std::optional<Qt::WindowState> state = applyState ? placement->state() : std::nullopt;
    // The rectangle belongs to the normal state: leave minimised/maximised first, then place, then
    // enter the stored state, so that un-maximising later returns to the stored rectangle.
    const Qt::WindowStates withoutSize = window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state)
        window->setWindowState(withoutSize);
    setOuterRectangle(window, placement->frame());
    if (state)
        window->setWindowState(withoutSize | *state);
    return true;
}
