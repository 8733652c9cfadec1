/*
 * Tests NotesFileTabStrip. It reads a "#"-separated list of notes files from AppSettings into the
 * tab bar "pcFiles", showing file names with the full path as tooltip. It adds a file chosen
 * through the interaction, starting in the data directory. Its context menu "popFiles" moves or
 * removes the tab it was opened over. It writes the remaining list back to the settings.
 */
#include "attachments/NotesFileTabStrip.h"
#include "RecordingSettingsStorage.h"
#include "ScriptedInteraction.h"
#include "app/AppSettings.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

QStringList tabTexts(const QTabBar &tabs)
{
    QStringList texts;
    for (int tab = 0; tab < tabs.count(); ++tab)
        texts << tabs.tabText(tab);
    return texts;
}

TEST(NotesFileTabStrip, KeepsItsListOfNotesFilesAsTabsAndInTheSettings)
{
    ScriptedInteraction ui;
    NotesFileTabStrip strip(ui);
    AppSettings settings(std::make_shared<RecordingSettingsStorage>());
    // With the file header on, the strip's panel is shown.
    ASSERT_TRUE(settings.setShowFileHeader(true).ok());
    ASSERT_TRUE(settings.setFileTabs(QStringLiteral("/daten/Privat.dbqbx#/daten/Arbeit.dbqbx")).ok());
    strip.readSettings(settings);
    auto *tabs = strip.panel()->findChild<QTabBar *>(QStringLiteral("pcFiles"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_FALSE(strip.panel()->isHidden());
    EXPECT_EQ(tabTexts(*tabs), (QStringList{"Privat.dbqbx", "Arbeit.dbqbx"}));
    EXPECT_EQ(tabs->tabToolTip(1), QStringLiteral("/daten/Arbeit.dbqbx"));

    strip.setDataDirectory(QStringLiteral("/daten"));
    // Queued as the chooser's answer for the next addFile.
    ui.enter(QStringLiteral("/daten/alt/Alt.hdb"));
    strip.addFile();
    EXPECT_EQ(ui.lastFileRequest.startDirectory, QStringLiteral("/daten"));
    EXPECT_EQ(tabTexts(*tabs), (QStringList{"Privat.dbqbx", "Arbeit.dbqbx", "Alt.hdb"}));

    // The menu acts on the tab it was opened over: the first moves right, then nowhere further left.
    strip.panel()->resize(600, 40);
    strip.panel()->show();
    strip.openMenu(tabs->mapTo(strip.panel(), tabs->tabRect(0).center()));
    strip.moveChosenRight();
    EXPECT_EQ(tabTexts(*tabs), (QStringList{"Arbeit.dbqbx", "Privat.dbqbx", "Alt.hdb"}));
    strip.moveChosenLeft();
    // The tab is already first, so this second move left changes nothing.
    strip.moveChosenLeft();
    EXPECT_EQ(tabTexts(*tabs), (QStringList{"Privat.dbqbx", "Arbeit.dbqbx", "Alt.hdb"}));
    // Removes the chosen tab, Privat, leaving Arbeit and Alt in the written list.
    strip.removeChosen();
    strip.writeSettings(settings);
    EXPECT_EQ(settings.fileTabs(), QStringLiteral("/daten/Arbeit.dbqbx#/daten/alt/Alt.hdb"));

    // Over the empty part of the strip only adding is offered.
    strip.openMenu(QPoint(590, 20));
    auto *menu = strip.panel()->findChild<QMenu *>(QStringLiteral("popFiles"));
    ASSERT_NE(menu, nullptr);
    QList<bool> enabled;
    for (const QAction *entry : menu->actions())
        enabled << entry->isEnabled();
    EXPECT_EQ(enabled, (QList<bool>{true, false, false, false}));
    menu->hide();
}

} // namespace
