#include "MainWindowFixture.h"
#include "app/SettingsFile.h"

#include <QFile>
#include <QSplitter>

#include <gtest/gtest.h>

#include <sys/stat.h>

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
    const QByteArray place = QFile::encodeName(directories.settingsFile);
    QFile::remove(directories.settingsFile);
    ASSERT_EQ(mkfifo(place.constData(), 0600), 0);

    open();
    const QString problem = SettingsFile(directories.settingsFile).readProblem();
    ASSERT_TRUE(problem.contains(QStringLiteral("ist keine Datei."))) << problem.toStdString();
    EXPECT_EQ(ui.texts().count(problem), 1) << ui.texts().join(u'|').toStdString();
    EXPECT_EQ(find<QSplitter>("Splitter1")->sizes().value(0), 200);

    struct stat after;
    ASSERT_EQ(lstat(place.constData(), &after), 0);
    EXPECT_TRUE(S_ISFIFO(after.st_mode));
}
