#pragma once

#include "DirectoriesInTemporaryDir.h"
#include "ScriptedInteraction.h"
#include "app/AppSettings.h"
#include "app/Directories.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// What the file commands' window tests share: the program's directories and settings file in a
// temporary directory, a scripted interaction, and copies of the sample notes files.
class FileTestBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        directories = DirectoriesIn(dir);
        settings = std::make_unique<AppSettings>(directories.settingsFile);
        // No file is opened at the start, whatever the defaults would find.
        ASSERT_TRUE(settings->setLoadFile(QStringLiteral("Nofile##")));
    }

    // A copy of a sample notes file in the test's directory, under `name`.
    QString copyOfSample(const char *sample, const QString &name)
    {
        const QString path = dir.filePath(name);
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(QStringLiteral(QUILLBOX_FIXTURES "/") + QString::fromLatin1(sample), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    QTemporaryDir dir;
    Directories directories;
    std::unique_ptr<AppSettings> settings;
    ScriptedInteraction ui;
};
