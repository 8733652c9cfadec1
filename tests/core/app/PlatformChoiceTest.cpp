#include "app/PlatformChoice.h"

#include <gtest/gtest.h>

namespace {

struct PlatformCase
{
    const char *wayland;  // WAYLAND_DISPLAY, nullptr: unset
    const char *display;  // DISPLAY
    const char *platform; // QT_QPA_PLATFORM
    const char *expected; // nullptr: Qt chooses
};

TEST(PlatformChoice, WaylandSessionsWithAnXServerRunOnXUnlessTheUserChose)
{
    const PlatformCase cases[] = {
        {"wayland-0", ":0", nullptr, "xcb"},
        {"wayland-0", nullptr, nullptr, nullptr}, // pure Wayland: nothing else to run on
        {nullptr, ":0", nullptr, nullptr},        // an X session: Qt picks X anyway
        {"wayland-0", ":0", "wayland", nullptr},  // the user's choice wins
        {"wayland-0", ":0", "offscreen", nullptr},
        {"", ":0", nullptr, nullptr}, // an empty value is no session
        {nullptr, nullptr, nullptr, nullptr},
    };
    for (const PlatformCase &c : cases) {
        QProcessEnvironment environment;
        if (c.wayland)
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(c.wayland));
        if (c.display)
            environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(c.display));
        if (c.platform)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.platform));
        const std::optional<QByteArray> chosen = PlatformChoice::platformFor(environment);
        if (c.expected)
            EXPECT_EQ(chosen, QByteArray(c.expected)) << c.wayland << " " << c.display;
        else
            EXPECT_FALSE(chosen.has_value())
                << (c.wayland ? c.wayland : "-") << " " << (c.display ? c.display : "-");
    }
}

} // namespace
