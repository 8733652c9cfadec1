/*
 * Checks how Directories::fromEnvironment builds its paths from HOME, USERNAME, USER and
 * XDG_CONFIG_HOME, using environments made from scratch instead of the system's.
 */
#include "app/Directories.h"

#include <gtest/gtest.h>

namespace {

// Builds an environment that holds only the listed variables.
QProcessEnvironment environment(std::initializer_list<std::pair<const char *, const char *>> variables)
{
    QProcessEnvironment result;
    for (const auto &[name, value] : variables)
        result.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return result;
}

} // namespace

TEST(Directories, FromTheEnvironment)
{
    // An empty USERNAME leaves programDir under HOME, and the settings file sits beside the
    // program data directory under HOME/.config.
    const Directories plain = Directories::fromEnvironment(
        environment({{"HOME", "/home/anna"}, {"USERNAME", ""}, {"USER", "anna"}}));
    EXPECT_EQ(plain.programDir, QStringLiteral("/home/anna/corvantix/Quillbox/App"));
    EXPECT_EQ(plain.resourceDir, QStringLiteral("/home/anna/corvantix/Quillbox/Resources"));
    EXPECT_EQ(plain.programDataDir, QStringLiteral("/home/anna/.config/quillbox"));
    EXPECT_EQ(plain.settingsFile, QStringLiteral("/home/anna/.config/quillbox.cfg"));
    EXPECT_EQ(plain.defaultDataDir, QStringLiteral("/home/anna/Dokumente/Quillbox"));

    // XDG_CONFIG_HOME is usually written without the closing slash.
    const Directories xdg = Directories::fromEnvironment(environment(
        {{"HOME", "/home/anna"}, {"USERNAME", "ab"}, {"USER", "anna"}, {"XDG_CONFIG_HOME", "/cfg"}}));
    // A nonempty USERNAME takes the place of the home directory's user name in programDir, while
    // XDG_CONFIG_HOME moves both configuration paths.
    EXPECT_EQ(xdg.programDir, QStringLiteral("/home/ab/corvantix/Quillbox/App"));
    EXPECT_EQ(xdg.programDataDir, QStringLiteral("/cfg/quillbox"));
    EXPECT_EQ(xdg.settingsFile, QStringLiteral("/cfg/quillbox.cfg"));

    const Directories relative = Directories::fromEnvironment(
        environment({{"HOME", "/home/anna"}, {"USER", "anna"}, {"XDG_CONFIG_HOME", "cfg"}}));
    // A relative XDG_CONFIG_HOME is ignored, falling back to HOME/.config.
    EXPECT_EQ(relative.settingsFile, QStringLiteral("/home/anna/.config/quillbox.cfg"));
}
