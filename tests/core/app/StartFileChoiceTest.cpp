/*
 * Checks StartFileChoice, which turns the start setting, the last opened file and the Alt key into
 * the file to open at start, and which finds the example file in a directory. One test writes a
 * settings file by hand in a temporary directory and reads it back through AppSettings.
 */
#include "app/StartFileChoice.h"
#include "app/AppSettings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Per the table, "Nofile##" and an empty setting open nothing. "#LastFile#" opens the last file
// unless that is empty. A value starting with "##" opens the rest as written, so a later "#" in
// the path is kept. Alt opens nothing for every form.
TEST(StartFileChoice, TheThreeFormsAndAlt)
{
    const QString last = QStringLiteral("/daten/zuletzt.dbqbx");
    const struct
    {
        const char *setting;
        QString lastFile;
        bool alt;
        std::optional<QString> expected;
    } cases[] = {
        {"Nofile##", last, false, std::nullopt},
        {"#LastFile#", last, false, last},
        {"#LastFile#", QString(), false, std::nullopt},
        {"##/daten/fest.dbqbx", last, false, QStringLiteral("/daten/fest.dbqbx")},
        {"##/daten/Nr#1.dbqbx", last, false, QStringLiteral("/daten/Nr#1.dbqbx")},
        {"", last, false, std::nullopt},
        {"#LastFile#", last, true, std::nullopt},
        {"##/daten/fest.dbqbx", last, true, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StartFileChoice::fileToOpen(QString::fromLatin1(c.setting), c.lastFile, c.alt), c.expected)
            << c.setting << (c.alt ? " with Alt" : "");
}

// The key is written in lower case as "loadfile" under "[start]", and loadFile() must still find
// it, so key lookup is expected to ignore case.
TEST(StartFileChoice, LowerCaseSettingNamesStillChooseTheFile)
{
    QTemporaryDir dir;
    AppSettings settings(dir.filePath(QStringLiteral("quillbox.cfg")));
    QFile file(settings.file().path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[start]\nloadfile=##/daten/klein.dbqbx\n");
    file.close();
    EXPECT_EQ(StartFileChoice::fileToOpen(settings.loadFile(), QString(), false),
              QStringLiteral("/daten/klein.dbqbx"));
}

// An empty string, not an error, stands for a directory without the example file; once
// "Beispiel.dbqbx" exists, its full path is returned.
TEST(StartFileChoice, ExampleFileWhenPresent)
{
    QTemporaryDir dir;
    EXPECT_EQ(StartFileChoice::defaultStartFile(dir.path()), QString());
    QFile example(dir.filePath(QStringLiteral("Beispiel.dbqbx")));
    ASSERT_TRUE(example.open(QIODevice::WriteOnly));
    example.close();
    EXPECT_EQ(StartFileChoice::defaultStartFile(dir.path()), example.fileName());
}
