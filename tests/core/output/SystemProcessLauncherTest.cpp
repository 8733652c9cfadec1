/*
 * Checks SystemProcessLauncher against the real system. isInstalled finds programs by bare name or
 * by path, and rejects an unknown name as well as an existing file that is not a program.
 * startDetached reports whether the program could be started.
 */
#include "output/SystemProcessLauncher.h"

#include <gtest/gtest.h>

TEST(SystemProcessLauncher, FindsAndStartsRealPrograms)
{
    SystemProcessLauncher launcher;
    EXPECT_TRUE(launcher.isInstalled(QStringLiteral("sh")));
    EXPECT_TRUE(launcher.isInstalled(QStringLiteral("/bin/sh")));
    EXPECT_FALSE(launcher.isInstalled(QStringLiteral("quillbox-no-such-program")));
    // /etc/passwd exists but is not a program, so it does not count as installed.
    EXPECT_FALSE(launcher.isInstalled(QStringLiteral("/etc/passwd")));

    EXPECT_TRUE(launcher.startDetached(QStringLiteral("true"), {QStringLiteral("a b; false")}));
    EXPECT_FALSE(launcher.startDetached(QStringLiteral("quillbox-no-such-program"), {}));
}
