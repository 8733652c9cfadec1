/*
 * Tests DesktopOpener with a RecordingProcessLauncher that records each started command instead of
 * running it and reports which programs count as installed. It covers which targets are opened at
 * all and how a program and its parameters become separate arguments. It also covers which opener
 * the desktop environment selects, read anew on each call, and how runDetached splits a command
 * line without a shell. The last test checks the message naming a program that failed to start.
 */
#include "output/DesktopOpener.h"
#include "RecordingProcessLauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The fixture's environment: DESKTOP_SESSION=gnome with gnome-open installed, so every start there
// goes through gnome-open.
QProcessEnvironment gnomeSession()
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("DESKTOP_SESSION"), QStringLiteral("gnome"));
    return environment;
}

class DesktopOpenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Creates an empty file so the existing-file cases have a real target.
        QFile file(path(QStringLiteral("Mein Bericht.pdf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    // Only gnome-open and xdg-open count as installed here, and the opener is built after the
    // launcher it refers to.
    RecordingProcessLauncher launcher{{QStringLiteral("gnome-open"), QStringLiteral("xdg-open")}};
    DesktopOpener opener{launcher, &gnomeSession};
};

} // namespace

TEST_F(DesktopOpenerTest, OnlyTargetsThatQualifyStartTheOpener)
{
    struct Case
    {
        QString target;
        bool starts;
    };
    // A missing path, an empty text and a word without a dot start nothing. A missing name
    // containing .txt, an existing file or directory, web and mail addresses and a bare domain
    // start the opener.
    const Case cases[] = {
        {path(QStringLiteral("missing.pdf")), false},
        {QString(), false},
        {QStringLiteral("Notizen"), false},
        // Missing, but the lower-cased text holds ".txt".
        {path(QStringLiteral("REPORT.TXT")), true},
        {path(QStringLiteral("Mein Bericht.pdf")), true},
        {dir.path(), true},
        {QStringLiteral("www.example.org"), true},
        {QStringLiteral("http://example.org"), true},
        {QStringLiteral("https://example.org/a?b=c"), true},
        {QStringLiteral("mailto:anna@example.org"), true},
        {QStringLiteral("beispiel.de"), true},
        // Would be read as an option by the opener.
        {QStringLiteral("--help.txt"), false},
    };
    for (const Case &c : cases) {
        launcher.started.clear();
        EXPECT_EQ(opener.openDocument(c.target), c.starts) << c.target.toStdString();
        if (c.starts)
            EXPECT_EQ(launcher.started, (std::vector<LaunchCommand>{{"gnome-open", {c.target}}}));
        else
            EXPECT_TRUE(launcher.started.empty()) << c.target.toStdString();
    }
}

TEST_F(DesktopOpenerTest, ExistingFileBeginningWithADashGoesByItsFullPath)
{
    const QString previous = QDir::currentPath();
    // Working in dir makes "-r.pdf" an existing relative name; the old directory is restored right
    // after the call.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QFile file(QStringLiteral("-r.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const bool started = opener.openDocument(QStringLiteral("-r.pdf"));
    QDir::setCurrent(previous);

    EXPECT_TRUE(started);
    // The opener passes the absolute path instead, so the argument no longer begins with a dash.
    EXPECT_EQ(launcher.started,
              (std::vector<LaunchCommand>{{"gnome-open", {path(QStringLiteral("-r.pdf"))}}}));
}

TEST_F(DesktopOpenerTest, ProgramWordsParameterWordsThenTheTargetAsOneArgument)
{
    const QString target = path(QStringLiteral("Mein Bericht.pdf"));
    struct Case
    {
        QString program;
        QString parameters;
        LaunchCommand expected;
    };
    // An empty program falls back to the desktop's opener. Program and parameters split at runs of
    // blanks, with double quotes grouping words and then dropped. The target comes last as one
    // argument.
    const Case cases[] = {
        {{}, {}, {"gnome-open", {target}}},
        {"firefox", {}, {"firefox", {target}}},
        {"firefox", "-new-window  --private", {"firefox", {"-new-window", "--private", target}}},
        {"kfmclient exec", {}, {"kfmclient", {"exec", target}}},
        {"\"/opt/Mein Browser/browser\" -n", "\"a b\"", {"/opt/Mein Browser/browser", {"-n", "a b", target}}},
    };
    for (const Case &c : cases) {
        launcher.started.clear();
        EXPECT_TRUE(opener.openDocument(target, c.program, c.parameters));
        EXPECT_EQ(launcher.started, std::vector<LaunchCommand>{c.expected}) << c.program.toStdString();
    }
}

TEST(DesktopOpener, DesktopOpenerWhenInstalledElseTheStandardOpener)
{
    struct Case
    {
        std::vector<std::pair<const char *, const char *>> environment;
        QSet<QString> installed;
        LaunchCommand expected;
    };
    const QString url = QStringLiteral("http://example.org");
    // KDE opens with kfmclient exec and GNOME with gnome-open. A GNOME session id of
    // this-is-deprecated picks gvfs-open even when KDE is also set. Without the desktop's opener
    // installed, or with no desktop recognised, xdg-open is used.
    const Case cases[] = {
        {{{"KDE_FULL_SESSION", "true"}}, {"kfmclient", "xdg-open"}, {"kfmclient", {"exec", url}}},
        {{{"DESKTOP_SESSION", "gnome"}}, {"gnome-open", "xdg-open"}, {"gnome-open", {url}}},
        {{{"GNOME_DESKTOP_SESSION_ID", "this-is-deprecated"}, {"KDE_FULL_SESSION", "true"}},
         {"gvfs-open", "kfmclient"},
         {"gvfs-open", {url}}},
        // Today's desktops no longer have their old openers.
        {{{"KDE_FULL_SESSION", "true"}}, {"xdg-open"}, {"xdg-open", {url}}},
        {{{"GNOME_DESKTOP_SESSION_ID", "this-is-deprecated"}}, {}, {"xdg-open", {url}}},
        // Not recognised as a desktop at all.
        {{{"DESKTOP_SESSION", "GNOME"}}, {"gnome-open", "xdg-open"}, {"xdg-open", {url}}},
        {{}, {"xdg-open"}, {"xdg-open", {url}}},
    };
    for (const Case &c : cases) {
        QProcessEnvironment environment;
        for (const auto &[name, value] : c.environment)
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        RecordingProcessLauncher launcher(c.installed);
        // The lambda captures environment by reference, so the opener sees what this case
        // inserted.
        DesktopOpener opener(launcher, [&] { return environment; });
        EXPECT_TRUE(opener.openDocument(url));
        EXPECT_EQ(launcher.started, std::vector<LaunchCommand>{c.expected});
    }
}

TEST(DesktopOpener, ReadsTheEnvironmentOnEveryCall)
{
    RecordingProcessLauncher launcher({QStringLiteral("gnome-open"), QStringLiteral("kfmclient")});
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("DESKTOP_SESSION"), QStringLiteral("gnome"));
    // Captured by reference, so changing DESKTOP_SESSION between the two calls moves the start
    // from gnome-open to kfmclient.
    DesktopOpener opener(launcher, [&] { return environment; });

    EXPECT_TRUE(opener.openDocument(QStringLiteral("www.example.org")));
    environment.insert(QStringLiteral("DESKTOP_SESSION"), QStringLiteral("kde"));
    EXPECT_TRUE(opener.openDocument(QStringLiteral("www.example.org")));

    ASSERT_EQ(launcher.started.size(), 2u);
    EXPECT_EQ(launcher.started[0].program, QStringLiteral("gnome-open"));
    EXPECT_EQ(launcher.started[1].program, QStringLiteral("kfmclient"));
}

TEST(DesktopOpener, RunDetachedSplitsAtBlanksWithoutAShell)
{
    struct Case
    {
        QString commandLine;
        std::vector<LaunchCommand> expected;
    };
    // Quotes group words and vanish even mid-argument, so --titel="a b" gives --titel=a b. An
    // empty quoted pair gives an empty argument, and an empty or blank line starts nothing and
    // returns false.
    const Case cases[] = {
        {"gedit /tmp/a.txt", {{"gedit", {"/tmp/a.txt"}}}},
        {"\"/opt/Mein Editor/edit\" \"Neue Datei.txt\" -n",
         {{"/opt/Mein Editor/edit", {"Neue Datei.txt", "-n"}}}},
        {"  prog   a  ", {{"prog", {"a"}}}},
        {"prog \"\" b", {{"prog", {"", "b"}}}},
        {"prog --titel=\"a b\"", {{"prog", {"--titel=a b"}}}},
        // Shell syntax is text like any other.
        {"echo a && rm -rf x; $(id)", {{"echo", {"a", "&&", "rm", "-rf", "x;", "$(id)"}}}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case &c : cases) {
        RecordingProcessLauncher launcher;
        DesktopOpener opener(launcher);
        EXPECT_EQ(opener.runDetached(c.commandLine), !c.expected.empty()) << c.commandLine.toStdString();
        EXPECT_EQ(launcher.started, c.expected) << c.commandLine.toStdString();
    }
}

TEST(DesktopOpener, StartNamesTheProgramThatFailed)
{
    RecordingProcessLauncher launcher;
    DesktopOpener opener(launcher);
    EXPECT_TRUE(opener.start({"lp", {"/tmp/a.pdf"}}).ok());

    // With starting switched off, start returns an error naming the program and runDetached
    // returns false.
    launcher.startSucceeds = false;
    const Status failed = opener.start({"lp", {"/tmp/a.pdf"}});
    EXPECT_EQ(failed.error(), QStringLiteral("Das Programm \"lp\" konnte nicht gestartet werden."));
    EXPECT_FALSE(opener.runDetached(QStringLiteral("lp /tmp/a.pdf")));
}
