/*
 * Checks StartFileGuard, which writes a mark naming the start file into the settings before
 * loading it and removes it afterwards, so a load that never finished can be noticed at the next
 * start. The fixture gives every test a fresh settings file in a temporary directory. It also
 * gives a scripted interaction whose answers the tests set and whose shown texts they read back.
 */
#include "app/StartFileGuard.h"
#include "ScriptedInteraction.h"
#include "app/AppSettings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

const QString StartFile = QStringLiteral("/home/anna/Dokumente/Quillbox/notizen.dbqbx");

class StartFileGuardTest : public ::testing::Test
{
protected:
    // Loads through the guard; the loader notes the mark that stands on disk while it runs.
    bool load(bool loaderSucceeds)
    {
        // The loader opens a second AppSettings on the same path, so markWhileLoading shows what
        // stands on disk during the load, not only what the guard's own object holds.
        return StartFileGuard(settings, ui).load(StartFile, [&](const QString &path) {
            loadedPath = path;
            markWhileLoading = AppSettings(settingsPath).unfinishedStartFile();
            return loaderSucceeds;
        });
    }

    QTemporaryDir dir;
    QString settingsPath = dir.filePath(QStringLiteral("quillbox.cfg"));
    AppSettings settings{settingsPath};
    ScriptedInteraction ui;
    std::optional<QString> loadedPath;
    QString markWhileLoading;
};

TEST_F(StartFileGuardTest, MarkStandsOnDiskWhileLoadingAndGoesAfterwards)
{
    // Both a succeeding and a failing loader must leave no "LoadingFile" key behind, and the
    // loader's result must pass through unchanged.
    for (const bool succeeds : {true, false}) {
        EXPECT_EQ(load(succeeds), succeeds);
        EXPECT_EQ(loadedPath, StartFile);
        EXPECT_EQ(markWhileLoading, StartFile);
        EXPECT_EQ(settings.unfinishedStartFile(), QString()) << "a finished load, failed or not, clears it";
        EXPECT_FALSE(settings.file().hasKey(QStringLiteral("Start"), QStringLiteral("LoadingFile")));
    }
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(StartFileGuardTest, AnUnfinishedLoadOfTheSameFileIsTriedAgainOnlyWhenTheUserSaysSo)
{
    // With a mark for the same file, the guard asks before loading. Answering No skips the loader,
    // returns false and keeps the mark, so the question comes again.
    ASSERT_TRUE(settings.setUnfinishedStartFile(StartFile));
    ui.answer(Interaction::Answer::No);
    EXPECT_FALSE(load(true));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Beim letzten Start wurde das Laden der Datei ") +
                                      StartFile + QStringLiteral(" nicht beendet. Datei trotzdem öffnen?")});
    EXPECT_FALSE(loadedPath);
    EXPECT_EQ(settings.unfinishedStartFile(), StartFile) << "the next start asks again";

    // clear drops the recorded texts before the second round, so shown() counts only the question
    // asked for the Yes answer.
    ui.clear();
    ui.answer(Interaction::Answer::Yes);
    EXPECT_TRUE(load(true));
    EXPECT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(loadedPath, StartFile);
    EXPECT_EQ(settings.unfinishedStartFile(), QString());
}

TEST_F(StartFileGuardTest, AMarkForAnotherFileDoesNotStopTheStartFile)
{
    // A mark naming a different file is replaced by the current one without asking the user.
    ASSERT_TRUE(settings.setUnfinishedStartFile(QStringLiteral("/home/anna/alt.dbqbx")));
    EXPECT_TRUE(load(true));
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_EQ(markWhileLoading, StartFile);
    EXPECT_EQ(settings.unfinishedStartFile(), QString());
}

} // namespace
