/*
 * Tests the main toolbar and its button dialog Tf_SymbolBar. MainWindowLayout::ReorderButtons
 * places the items named in the button list file, in large or small buttons. The dialog lists the
 * stored entries checked, followed by the remaining items unchecked, and can move entries. The
 * file and settings are written only on accept. The fixture keeps the list file in a temporary
 * directory with settings over a RecordingSettingsStorage, and shownItems reads the visible order
 * back by x position.
 */
#include "ScriptedInteraction.h"
#include "app/AppSettings.h"
#include "app/MainWindowLayout.h"
#include "app/ToolbarFile.h"
#include "attachments/NotesFileTabStrip.h"
#include "options/Tf_SymbolBar.h"

#include "QStringPrinter.h"
#include "RecordingSettingsStorage.h"
#include "TestFiles.h"

#include <QCheckBox>
#include <QFrame>
#include <QListWidget>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ToolbarDialog : public testing::Test
{
protected:
    QTemporaryDir dir;
    // The file does not exist yet. The first ReorderButtons or dialog writes the default list
    // there.
    QString buttonsFile = ToolbarFile::path(dir.path());
    std::shared_ptr<RecordingSettingsStorage> storage = std::make_shared<RecordingSettingsStorage>();
    AppSettings settings{storage};
    ScriptedInteraction ui;
    QMainWindow window;
    MainWindowLayout layout{window};

    // The items the toolbar shows, from left to right.
    QStringList shownItems() const
    {
        std::vector<QWidget *> shown;
        // Hidden items and bnAutoSave are left out, and the rest are sorted by x, because the
        // child order does not follow the layout.
        for (QWidget *item : layout.pnFunc->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!item->isHidden() && item != layout.bnAutoSave)
                shown.push_back(item);
        std::sort(shown.begin(), shown.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
        QStringList names;
        for (QWidget *item : shown)
            names.append(item->objectName());
        return names;
    }

    QStringList listedCaptions(const Tf_SymbolBar &dialog) const
    {
        const auto *list = dialog.findChild<QListWidget *>(QStringLiteral("clbButtons"));
        QStringList captions;
        for (int row = 0; row < list->count(); ++row)
            captions.append(list->item(row)->text());
        return captions;
    }

    void reorderAsStored()
    {
        // The list is read from the file, using the big-button setting stored in settings.
        ASSERT_TRUE(layout.ReorderButtons(buttonsFile, settings.bigToolbarButtons()).ok());
    }
};

} // namespace

TEST_F(ToolbarDialog, FirstStartShowsTheDefaultButtonsInBothSizes)
{
    reorderAsStored();
    EXPECT_TRUE(QFileInfo::exists(buttonsFile));
    // The default list puts separators Bevel1 to Bevel3 between the groups.
    const QStringList defaults{"bnSave",   "bnPrint", "Bevel1", "bnAdd",    "bnEdit",      "bnMin",  "Bevel2",
                               "bnSelect", "bnWV",    "Bevel3", "bnHaftie", "bnFavoriten", "bnEmail"};
    EXPECT_EQ(shownItems(), defaults);
    // Large buttons give a 47-pixel bar. bnAdd sits at x 153 with a 69×45 size, and bnEmail ends
    // up at x 673.
    EXPECT_EQ(layout.pnFunc->height(), 47);
    EXPECT_EQ(layout.bnAdd->geometry(), QRect(153, 1, 69, 45));
    EXPECT_EQ(layout.bnEmail->x(), 673);
    EXPECT_EQ(layout.bnEmail->text(), QStringLiteral("E-Mail"));
    EXPECT_TRUE(layout.sbBig->isHidden() && layout.sbSmall->isHidden());

    // The same list with small buttons gives a 30-pixel bar, 27×26 buttons, 3-pixel separators and
    // no captions.
    layout.ReorderButtons(ToolbarFile::read(buttonsFile).lines, false);
    EXPECT_EQ(shownItems(), defaults);
    EXPECT_EQ(layout.pnFunc->height(), 30);
    EXPECT_EQ(layout.bnAdd->geometry(), QRect(69, 3, 27, 26));
    EXPECT_EQ(layout.toolbarItem(QStringLiteral("Bevel2"))->geometry(), QRect(162, 4, 3, 24));
    EXPECT_TRUE(layout.bnSave->text().isEmpty());

    // Back to large buttons, the captions come back.
    reorderAsStored();
    EXPECT_EQ(layout.bnSave->text(), QStringLiteral("Speichern"));
}

TEST_F(ToolbarDialog, AHandEditedListShowsItsButtonsWithoutGaps)
{
    // Text after ";" is ignored, an unknown name is skipped, and "bnfilter" matches bnFilter
    // regardless of case.
    ASSERT_TRUE(WriteTestFile(buttonsFile, "bnFind;Kommentar\nbnGibtEsNicht\nbnfilter\n"));
    reorderAsStored();
    EXPECT_EQ(shownItems(), (QStringList{"bnFind", "bnFilter"}));
    // bnFilter follows bnFind directly, with no room left for the skipped entry.
    EXPECT_EQ(layout.bnFilter->x(), 73);
}

TEST_F(ToolbarDialog, ListsTheStoredEntriesFirstThenTheRest)
{
    Tf_SymbolBar dialog(settings, ui, buttonsFile);
    // Opening it first writes the default list.
    EXPECT_TRUE(QFileInfo::exists(buttonsFile));
    const QStringList captions = listedCaptions(dialog);
    // 21 items in all: the 13 stored ones come first and checked, then the rest unchecked in
    // toolbar order.
    ASSERT_EQ(captions.size(), 21);
    EXPECT_EQ(captions.mid(0, 3), (QStringList{"Speichern", "Drucken", "Trennbalken1"}));
    EXPECT_EQ(captions.at(12), QStringLiteral("E-Mail"));
    // The items the list lacks follow in the toolbar's order.
    EXPECT_EQ(captions.mid(13, 3), (QStringList{"Internet", "Trennbalken4", "Suchen"}));
    const auto *list = dialog.findChild<QListWidget *>(QStringLiteral("clbButtons"));
    EXPECT_EQ(list->item(12)->checkState(), Qt::Checked);
    EXPECT_EQ(list->item(13)->checkState(), Qt::Unchecked);
    EXPECT_EQ(list->currentRow(), 0);
    // On a first start the large buttons are checked and the file tabs are not.
    EXPECT_TRUE(dialog.findChild<QCheckBox *>(QStringLiteral("cbBigButtons"))->isChecked());
    EXPECT_FALSE(dialog.findChild<QCheckBox *>(QStringLiteral("cbShowFiles"))->isChecked());

    // The first entry does not move up; the selection stays.
    dialog.findChild<QToolButton *>(QStringLiteral("sbUp"))->click();
    EXPECT_EQ(listedCaptions(dialog), captions);
    EXPECT_EQ(list->currentRow(), 0);
    // Moving down swaps the first two entries. The selection follows the moved entry, and it keeps
    // its check mark.
    dialog.findChild<QToolButton *>(QStringLiteral("sbDown"))->click();
    EXPECT_EQ(listedCaptions(dialog).mid(0, 2), (QStringList{"Drucken", "Speichern"}));
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
}

TEST_F(ToolbarDialog, UncheckingEverythingLeavesAnEmptyBarOfTheModesHeight)
{
    {
        // The scope ends the dialog before the file and the bar are checked.
        Tf_SymbolBar dialog(settings, ui, buttonsFile);
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("clbButtons"));
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setCheckState(Qt::Unchecked);
        dialog.findChild<QCheckBox *>(QStringLiteral("cbBigButtons"))->setChecked(false);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // With nothing checked, the file is written empty.
    EXPECT_EQ(TestFileBytes(buttonsFile), QByteArray());
    EXPECT_FALSE(settings.bigToolbarButtons());
    reorderAsStored();
    EXPECT_TRUE(shownItems().isEmpty());
    // An empty bar still takes the height of the small-button mode.
    EXPECT_EQ(layout.pnFunc->height(), 30);

    Tf_SymbolBar again(settings, ui, buttonsFile);
    const auto *list = again.findChild<QListWidget *>(QStringLiteral("clbButtons"));
    // All 21 items are still listed, and none is checked.
    ASSERT_EQ(list->count(), 21);
    for (int row = 0; row < list->count(); ++row)
        EXPECT_EQ(list->item(row)->checkState(), Qt::Unchecked);
}

TEST_F(ToolbarDialog, CancelChangesNothing)
{
    ASSERT_TRUE(WriteTestFile(buttonsFile, "bnSave\n"));
    Tf_SymbolBar dialog(settings, ui, buttonsFile);
    dialog.findChild<QListWidget *>(QStringLiteral("clbButtons"))->item(0)->setCheckState(Qt::Unchecked);
    dialog.findChild<QCheckBox *>(QStringLiteral("cbShowFiles"))->setChecked(true);
    dialog.reject();
    // Reject leaves both the file bytes and the settings storage untouched.
    EXPECT_EQ(TestFileBytes(buttonsFile), QByteArray("bnSave\n"));
    EXPECT_TRUE(storage->writes().isEmpty());
}

TEST_F(ToolbarDialog, TheTabStripFollowsAtOnceAndAfterRestart)
{
    NotesFileTabStrip strip(ui);
    strip.readSettings(settings);
    ASSERT_TRUE(strip.panel()->isHidden());
    Tf_SymbolBar dialog(settings, ui, buttonsFile);
    // The signal makes the strip show at once on accept.
    QObject::connect(&dialog, &Tf_SymbolBar::fileTabsShown, &strip, &NotesFileTabStrip::setShown);
    dialog.findChild<QCheckBox *>(QStringLiteral("cbShowFiles"))->setChecked(true);
    dialog.accept();
    EXPECT_FALSE(strip.panel()->isHidden());

    NotesFileTabStrip afterRestart(ui);
    // A new AppSettings over the same storage reads the stored choice, so a strip built after a
    // restart is shown too.
    afterRestart.readSettings(AppSettings(storage));
    EXPECT_FALSE(afterRestart.panel()->isHidden());
}

TEST_F(ToolbarDialog, AListThatCannotBeStoredKeepsTheDialogOpen)
{
    // A file where the directory should be.
    ASSERT_TRUE(WriteTestFile(dir.filePath(QStringLiteral("Datei"))));
    // The list cannot be written under a file, so accept() fails and shows a message.
    Tf_SymbolBar dialog(settings, ui, dir.filePath(QStringLiteral("Datei/Buttons.dat")));
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_TRUE(
        ui.texts().first().startsWith(QStringLiteral("Die Symbolleiste konnte nicht gespeichert werden.")));
}
