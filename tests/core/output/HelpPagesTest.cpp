/*
 * Checks how HelpPages searches an ordered list of directories, and how
 * DesktopOpener::showHelpPage opens a page that is found or reports one that is missing. The
 * fixture creates three directories in a temporary root with overlapping pages, so each one wins
 * for one page: Exportieren is in oldPlace and installed, Index is in installed and sources, and
 * Importieren is only in sources.
 */
#include "output/HelpPages.h"
#include "RecordingProcessLauncher.h"
#include "app/Directories.h"
#include "output/DesktopOpener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class HelpPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        for (const QString &name : {oldPlace, installed, sources})
            ASSERT_TRUE(QDir().mkpath(name));
        page(installed, QStringLiteral("Index.htm"));
        page(sources, QStringLiteral("Index.htm"));
        page(sources, QStringLiteral("Importieren.htm"));
        page(oldPlace, QStringLiteral("Exportieren.htm"));
        page(installed, QStringLiteral("Exportieren.htm"));
    }
    // Creates an empty file, because only the file's existence matters to the search.
    static void page(const QString &directory, const QString &name)
    {
        QFile file(QDir(directory).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Members are initialised in declaration order, so root has to exist before the paths built
    // from it, and pages is built from those paths last.
    QTemporaryDir root;
    const QString oldPlace = root.filePath(QStringLiteral("home/Resources/html"));
    const QString installed = root.filePath(QStringLiteral("usr/share/quillbox/html"));
    const QString sources = root.filePath(QStringLiteral("src/resources/html"));
    const HelpPages pages{{oldPlace, installed, sources}};
};

} // namespace

TEST_F(HelpPagesTest, FirstDirectoryHoldingThePageWins)
{
    // Exportieren is in the first two directories; the first one on the list wins.
    EXPECT_EQ(*pages.locate(QStringLiteral("Exportieren.htm")),
              oldPlace + QStringLiteral("/Exportieren.htm"));
    EXPECT_EQ(*pages.locate(QStringLiteral("Index.htm")), installed + QStringLiteral("/Index.htm"));
    EXPECT_EQ(*pages.locate(QStringLiteral("Importieren.htm")), sources + QStringLiteral("/Importieren.htm"));
}

TEST_F(HelpPagesTest, ShowHelpPageOpensTheFoundPageOrSaysItIsMissing)
{
    // Only xdg-open counts as installed; the opener gets an empty environment.
    RecordingProcessLauncher launcher({QStringLiteral("xdg-open")});
    DesktopOpener opener(launcher, [] { return QProcessEnvironment(); });

    EXPECT_TRUE(opener.showHelpPage(pages, QStringLiteral("Index.htm")).ok());
    EXPECT_EQ(launcher.started, (std::vector<LaunchCommand>{{"xdg-open", {installed + "/Index.htm"}}}));

    launcher.started.clear();
    // A page that is not found starts nothing, and the message lists every directory searched, in
    // order, separated by \r.
    const Status missing = opener.showHelpPage(pages, QStringLiteral("Scannen_Digitalkamera.htm"));
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_EQ(missing.error(),
              QStringLiteral("Die Hilfeseite \"Scannen_Digitalkamera.htm\" wurde nicht gefunden.\r"
                             "Gesucht in:\r%1\r%2\r%3")
                  .arg(oldPlace, installed, sources));

    // When the launch fails, the error names the full path of the page that was found.
    launcher.startSucceeds = false;
    EXPECT_EQ(opener.showHelpPage(pages, QStringLiteral("Index.htm")).error(),
              QStringLiteral("Die Hilfeseite \"%1/Index.htm\" konnte nicht geöffnet werden.").arg(installed));
}

TEST(HelpPages, TheOldPlaceComesFirstThenTheInstalledDataDirectory)
{
    Directories directories;
    directories.resourceDir = QStringLiteral("/home/anna/corvantix/Quillbox/Resources");
    // The resource directory gets "/html" appended; the installed location is share/quillbox/html
    // beside the application directory, with cleanPath removing the "..".
    const QStringList searched = HelpPages::standard(directories).directories();

    ASSERT_GE(searched.size(), 2);
    EXPECT_EQ(searched[0], QStringLiteral("/home/anna/corvantix/Quillbox/Resources/html"));
    EXPECT_EQ(searched[1],
              QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/quillbox/html"));
    // The tests run from the build tree, so the source tree's pages are searched last.
    EXPECT_TRUE(searched.last().endsWith(QStringLiteral("/resources/html"))) << searched.last().toStdString();
}
