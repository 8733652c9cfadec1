/*
 * Gets a screen copy by trying, in order, a direct grab of the primary screen (skipped when Qt
 * runs natively on Wayland) and then the desktop portal. A direct copy is kept unless it is blank
 * inside a Wayland session. A portal result that is blank or fails becomes a failure carrying
 * CaptureTexts::GrabFailed.
 */
#include "DesktopScreenGrabber.h"

#include "PortalScreenshot.h"
#include "attachments/CaptureArea.h"
#include "attachments/CaptureTexts.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcessEnvironment>
#include <QScreen>

namespace {

// WAYLAND_DISPLAY is also set for XWayland programs, so this reports a Wayland session even when
// Qt uses its X platform.
bool inWaylandSession()
{
    return !QProcessEnvironment::systemEnvironment().value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}

} // namespace

Result<QImage> DesktopScreenGrabber::grabScreen()
{
    const bool nativeWayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (!nativeWayland) {
        QScreen *screen = QGuiApplication::primaryScreen();
        // When there is no primary screen, the copy is a null image, which leads on to the portal.
        const QImage copy = screen ? screen->grabWindow(0).toImage() : QImage();
        // A plain X server shows what is there, black included; XWayland gives black for a
        // desktop it may not show us.
        if (!copy.isNull() && !(inWaylandSession() && IsBlankScreenCopy(copy)))
            return copy;
    }
    // Each call uses a new PortalScreenshot, so no response from an earlier request is carried
    // over.
    Result<QImage> shot = PortalScreenshot().take();
    // A blank portal picture counts as a failure too, with its own reason text.
    if (shot && IsBlankScreenCopy(*shot))
        return Result<QImage>::failure(CaptureTexts::GrabFailed.arg(CaptureTexts::GrabNoPicture));
    if (!shot)
        return Result<QImage>::failure(CaptureTexts::GrabFailed.arg(shot.error()));
    return shot;
}
