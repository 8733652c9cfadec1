/*
 * Tests that Tf_MoreInfo lists four directories from Directories in the grid "ve" under German
 * property names. It also tests that showing the selected row passes its path to the opener given
 * at construction. A lambda records each path and reports success. For the settings file, which is
 * an existing file, its directory is opened instead.
 */
#include "app/Tf_MoreInfo.h"

#include "TestFiles.h"
#include "app/Directories.h"

#include <QDir>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Tf_MoreInfo, ListsTheDirectoriesAndOpensAFilesDirectory)
{
    QTemporaryDir temp;
    const QString settingsPath = temp.filePath(QStringLiteral("quillbox.cfg"));
    // The settings file must exist for the file-to-directory case checked at the end.
    ASSERT_TRUE(WriteTestFile(settingsPath));

    Directories directories;
    directories.programDir = QStringLiteral("/home/anna/corvantix/Quillbox/App");
    directories.programDataDir = temp.path();
    directories.settingsFile = settingsPath;
    directories.defaultDataDir = temp.filePath(QStringLiteral("Dokumente/Quillbox"));

    QStringList opened;
    // The third argument receives each path to open; returning true reports that opening worked.
    Tf_MoreInfo dialog(directories, nullptr, [&opened](const QString &path) {
        opened << path;
        return true;
    });

    auto *grid = dialog.findChild<QTableWidget *>(QStringLiteral("ve"));
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Eigenschaft"));
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Inhalt"));
    const QStringList names{QStringLiteral("Programmverzeichnis aktuell"),
                            QStringLiteral("Programmdatenverzeichnis"), QStringLiteral("Programm-Ini-Datei"),
                            QStringLiteral("Datenverzeichnis aktuell")};
    const QStringList paths{directories.programDir, directories.programDataDir, directories.settingsFile,
                            directories.defaultDataDir};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(grid->item(row, 0)->text(), names[row]);
        EXPECT_EQ(grid->item(row, 1)->text(), paths[row]);
        // Column 1 holds the path, and showSelectedDirectory acts on the current cell.
        grid->setCurrentCell(row, 1);
        dialog.showSelectedDirectory();
    }

    // The settings file is an existing file, so its directory is opened; the others as they stand.
    EXPECT_EQ(opened, (QStringList{directories.programDir, directories.programDataDir, temp.path(),
                                   directories.defaultDataDir}));
}
