/*
 * Tests a start with a named pipe in place of the settings file. The main window must open with
 * its defaults, and the pipe must be reported exactly once. The reported text equals what
 * SettingsFile::readProblem gives for that path. The pipe is still in place afterwards.
 */
#include "FileNodes.h"
#include "MainWindowFixture.h"
#include "app/SettingsFile.h"

#include <QFile>
#include <QSplitter>

#include <gtest/gtest.h>

namespace {

class UnreadableSettings : public MainWindowFixture
{
protected:
    UnreadableSettings() : MainWindowFixture(StartFile::Defaults) {}
};

} // namespace

TEST_F(UnreadableSettings, APipeAsSettingsFileStartsTheWindowWithTheDefaultsAndSaysSoOnce)
{
    // A pipe would have blocked the start for good.
    QFile::remove(directories.settingsFile);
    ASSERT_TRUE(MakePipe(directories.settingsFile));

    open();
    const QString problem = SettingsFile(directories.settingsFile).readProblem();
    ASSERT_TRUE(problem.contains(QStringLiteral("ist keine Datei."))) << problem.toStdString();
    EXPECT_EQ(ui.texts().count(problem), 1) << ui.texts().join(u'|').toStdString();
    // 200 is the splitter's default first size, so the settings were not taken from the pipe.
    EXPECT_EQ(find<QSplitter>("Splitter1")->sizes().value(0), 200);
    // Still a FIFO afterwards: the start neither replaced nor removed it.
    EXPECT_TRUE(S_ISFIFO(NodeStatus(directories.settingsFile).st_mode));
}
