#pragma once

#include "DirectoriesInTemporaryDir.h"
#include "ScriptedInteraction.h"
#include "TestFiles.h"
#include "app/AppSettings.h"
#include "app/Directories.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// What the tests over the program's files share: the program's directories and settings file in a
// temporary directory, a scripted interaction, and copies of the sample notes files.
class FileTestBase : public ::testing::Test
{
protected:
    enum class StartFile {
        None,    // no file is opened at the start, whatever the defaults would find
        Defaults // the start file is left to the settings the test writes, or to the defaults
    };

    explicit FileTestBase(StartFile startFile = StartFile::None) : m_startFile(startFile) {}

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        directories = DirectoriesIn(dir);
        settings = std::make_unique<AppSettings>(directories.settingsFile);
        if (m_startFile == StartFile::None) {
            ASSERT_TRUE(settings->setLoadFile(QStringLiteral("Nofile##")));
        }
    }

    // A copy of a sample notes file in the test's directory, under `name`.
    QString copyOfSample(const char *sample, const QString &name)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(CopyFixture(sample, path)) << sample;
        return path;
    }

    QTemporaryDir dir;
    Directories directories;
    std::unique_ptr<AppSettings> settings;
    ScriptedInteraction ui;

private:
    StartFile m_startFile;
};
