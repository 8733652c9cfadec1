#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

#include <optional>

// Which Qt platform the program asks for at its start. In a Wayland session that also offers an X
// server (XWayland) the program runs on X: desktop memos must stay on top at their stored places,
// the clipboard capture must see copies made in other programs while the window is in the
// background, and the screen capture must grab the screen, none of which native Wayland allows an
// ordinary window. A platform the user chose (QT_QPA_PLATFORM) always wins.
namespace PlatformChoice {

// "xcb" when the session is Wayland, an X display is reachable and the user chose no platform;
// nothing (Qt's own choice) otherwise.
std::optional<QByteArray> platformFor(const QProcessEnvironment &environment);

} // namespace PlatformChoice
