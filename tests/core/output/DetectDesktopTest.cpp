#include "output/DetectDesktop.h"

#include <gtest/gtest.h>

TEST(DetectDesktop, KindFromTheEnvironment)
{
    struct Case
    {
        const char *gnomeSessionId;
        const char *desktopSession;
        const char *kdeFullSession;
        DesktopKind expected;
    };
    const Case cases[] = {
        {"", "", "", DesktopKind::None},
        {"this-is-deprecated", "", "true", DesktopKind::Gvfs},
        {"this-is-deprecated", "kde", "", DesktopKind::Gvfs},
        {"Default", "", "", DesktopKind::Gnome},
        {"", "gnome", "", DesktopKind::Gnome},
        // GNOME wins over KDE when both are announced.
        {"Default", "", "true", DesktopKind::Gnome},
        {"", "kde", "", DesktopKind::Kde},
        {"", "", "true", DesktopKind::Kde},
        // The comparisons are exact: upper case or today's session names are not recognised.
        {"", "GNOME", "", DesktopKind::None},
        {"", "KDE", "", DesktopKind::None},
        {"", "plasma", "", DesktopKind::None},
        {"This-Is-Deprecated", "", "", DesktopKind::Gnome},
    };
    for (const Case &c : cases) {
        QProcessEnvironment environment;
        // Unset and empty must mean the same; only non-empty values are set.
        if (*c.gnomeSessionId)
            environment.insert(QStringLiteral("GNOME_DESKTOP_SESSION_ID"),
                               QString::fromLatin1(c.gnomeSessionId));
        if (*c.desktopSession)
            environment.insert(QStringLiteral("DESKTOP_SESSION"), QString::fromLatin1(c.desktopSession));
        environment.insert(QStringLiteral("KDE_FULL_SESSION"), QString::fromLatin1(c.kdeFullSession));
        EXPECT_EQ(DetectDesktop(environment), c.expected)
            << c.gnomeSessionId << " / " << c.desktopSession << " / " << c.kdeFullSession;
    }
}
