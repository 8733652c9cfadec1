/*
 * Checks through the main window that the file menu actions and the toolbar buttons reach the file
 * commands. These cover new, open, close, reopen, save, save as, save a copy and properties, plus
 * the lock label, the privacy button and the auto-save button. Widgets are found by object name
 * through the fixture's find. Sample files are copied into the temporary directory before they are
 * opened. The scripted interaction supplies file names and answers and records every message and
 * file dialog shown. The caption and the size panel are compared with values computed from the
 * file on disk.
 */
#include "../app/MainWindowFixture.h"
#include "app/FormatFileSize.h"
#include "store/FileCommandTexts.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The window caption starts with this text, and it is the whole caption while no file is open.
const QString Title = QStringLiteral("Quillbox! 4.03");

class FileCommandsBindingTest : public MainWindowFixture
{
protected:
    void trigger(const char *command) { find<QAction>(command)->trigger(); }

    // Opens a file through "&Öffnen...".
    void openThroughMenu(const QString &path)
    {
        // The open dialog returns the path queued here.
        ui.enter(path);
        trigger("mnu_open");
        ASSERT_EQ(mainWindow().session().currentFileName(), path);
    }

    QString sizePanel() { return find<QLabel>("pnSize")->text(); }

    // The caption is the title, " - ", the lowercased file name, " in: " and the lowercased
    // absolute directory; Notizen.dbqbx in /tmp/x gives "... - notizen.dbqbx in: /tmp/x".
    static QString captionOf(const QString &path)
    {
        const QFileInfo file(path);
        return Title + QStringLiteral(" - ") + file.fileName().toLower() + QStringLiteral(" in: ") +
               file.absolutePath().toLower();
    }

};

TEST_F(FileCommandsBindingTest, NewFileShowsTheUntitledCollectionWithItsExampleNote)
{
    EXPECT_FALSE(find<QAction>("mnu_Speichern")->isEnabled()) << "nothing to save without a file";
    EXPECT_FALSE(find<QToolButton>("bnSave")->isEnabled());

    trigger("mnu_FileNew");

    EXPECT_EQ(mainWindow().windowTitle(), Title + QStringLiteral(" - Unbenannt"));
    const NoteStore &store = mainWindow().session().store();
    ASSERT_EQ(store.view().count(), 1);
    // RowToIndex maps view row 0 to its index in the note array.
    EXPECT_EQ(store.notes()[store.RowToIndex(0)].Stichwort, QStringLiteral("Beispiel-Stichwort"));
    EXPECT_FALSE(mainWindow().session().isModified());
    // A collection that was never saved shows a size of "0 kb".
    EXPECT_EQ(sizePanel(), QStringLiteral("0 kb"));
    for (const char *command :
         {"mnu_close", "mnu_Speichern", "Speichernunter1", "Kopiespeichernunter1", "mnu_Property"})
        EXPECT_TRUE(find<QAction>(command)->isEnabled()) << command;
    EXPECT_TRUE(find<QToolButton>("bnSave")->isEnabled());
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(FileCommandsBindingTest, CaptionSizeAndReopenMenuFollowOpenAndClose)
{
    const QString path = copyOfSample("v40-sample.dbqbx", QStringLiteral("Notizen.dbqbx"));
    openThroughMenu(path);
    EXPECT_EQ(mainWindow().windowTitle(), captionOf(path));
    EXPECT_EQ(sizePanel(), FormatFileSize(QFileInfo(path).size()));
    QMenu *reopen = find<QMenu>("mnu_Reopen");
    ASSERT_FALSE(reopen->actions().isEmpty());
    // The reopen entry is the path behind an "&1 " mnemonic prefix.
    EXPECT_EQ(reopen->actions().first()->text(), QStringLiteral("&1 ") + path);

    trigger("mnu_close");
    EXPECT_EQ(mainWindow().windowTitle(), Title);
    EXPECT_EQ(sizePanel(), QStringLiteral("0 kb"));
    EXPECT_FALSE(find<QAction>("mnu_Speichern")->isEnabled());

    reopen->actions().first()->trigger();
    EXPECT_EQ(mainWindow().session().currentFileName(), path);
    EXPECT_EQ(mainWindow().windowTitle(), captionOf(path));
    // Reopening uses the stored path, so the only file dialog recorded is the earlier open.
    EXPECT_TRUE(ui.shown().size() == 1u && ui.shown()[0].kind == ScriptedInteraction::Shown::Kind::OpenFile)
        << "nothing is asked or reported besides the open dialog";
}

TEST_F(FileCommandsBindingTest, SaveCommandsWriteThroughTheFileCommands)
{
    const QString path = copyOfSample("v40-sample.dbqbx", QStringLiteral("notizen.dbqbx"));
    openThroughMenu(path);
    Session &session = mainWindow().session();

    session.setModified(true);
    find<QToolButton>("bnSave")->click();
    EXPECT_FALSE(session.isModified());

    const QString copy = dir.filePath(QStringLiteral("kopie.txt"));
    session.setModified(true);
    ui.enter(copy);
    trigger("Kopiespeichernunter1");
    EXPECT_FALSE(ui.lastFileRequest.confirmOverwrite) << "the command asks itself, the chooser must not ask too";
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(session.currentFileName(), path) << "a copy leaves the open file as it was";
    EXPECT_TRUE(session.isModified());

    // The name is given without an extension, so the command appends .dbqbx.
    ui.enter(dir.filePath(QStringLiteral("neu")));
    trigger("Speichernunter1");
    EXPECT_FALSE(ui.lastFileRequest.confirmOverwrite);
    const QString renamed = dir.filePath(QStringLiteral("neu.dbqbx"));
    EXPECT_EQ(session.currentFileName(), renamed);
    EXPECT_TRUE(QFile::exists(renamed));
    EXPECT_EQ(mainWindow().windowTitle(), captionOf(renamed));

    session.setModified(true);
    trigger("mnu_Speichern");
    EXPECT_FALSE(session.isModified());
    for (const auto &shown : ui.shown())
        EXPECT_NE(shown.kind, ScriptedInteraction::Shown::Kind::Warn) << shown.text.toStdString();
}

TEST_F(FileCommandsBindingTest, FailedSaveShowsWhyAndKeepsTheChanges)
{
    openThroughMenu(copyOfSample("v40-sample.dbqbx", QStringLiteral("notizen.dbqbx")));
    Session &session = mainWindow().session();
    // Points the session at a missing directory so that writing fails while the loaded notes stay
    // in place.
    session.setCurrentFileName(dir.filePath(QStringLiteral("weg/notizen.dbqbx")));
    session.setModified(true);

    find<QToolButton>("bnSave")->click();

    ASSERT_EQ(ui.shown().back().kind, ScriptedInteraction::Shown::Kind::Warn);
    EXPECT_FALSE(ui.shown().back().text.isEmpty());
    EXPECT_TRUE(session.isModified());
}

TEST_F(FileCommandsBindingTest, LockAndPrivacyButtonShowThePassword)
{
    auto *lock = find<QLabel>("Image1");
    auto *privacy = find<QToolButton>("bnPassword");
    // The privacy button is unchecked first, so the check after opening shows that the file itself
    // turned it on.
    privacy->setChecked(false);
    EXPECT_TRUE(lock->isHidden());

    // The sample's plain private text is scrambled while loading, so closing asks to save.
    openThroughMenu(copyOfSample("v40-password.dbqbx", QStringLiteral("geheim.dbqbx")));
    EXPECT_FALSE(lock->isHidden());
    EXPECT_TRUE(privacy->isChecked()) << "a protected file starts with its private notes covered";

    // Answers No to the question whether to save before closing.
    ui.answer(Interaction::Answer::No);
    trigger("mnu_close");
    EXPECT_TRUE(lock->isHidden());
    EXPECT_EQ(sizePanel(), QStringLiteral("0 kb"));
}

TEST_F(FileCommandsBindingTest, AutoSaveButtonSwitchesForThisRunOnly)
{
    ASSERT_TRUE(settings->setAutoSave(true));
    auto *button = find<QToolButton>("bnAutoSave");
    EXPECT_TRUE(button->isChecked()) << "starts from the setting";

    button->click();
    EXPECT_FALSE(mainWindow().fileCommands().autoSave());
    button->click();
    EXPECT_TRUE(mainWindow().fileCommands().autoSave());

    // The third click turns auto-save off for this run only, while the stored setting stays on.
    button->click();
    EXPECT_TRUE(settings->autoSave()) << "the setting is left alone";
}

TEST_F(FileCommandsBindingTest, PropertiesOpenOnThePasswordPage)
{
    trigger("mnu_FileNew");
    QString shown;
    QString page;
    // The handler records the dialog's object name and the current tab's text, then rejects the
    // dialog so the command returns.
    ModalDriver::whenShown([&](QDialog &dialog) {
        shown = dialog.objectName();
        auto *pages = ModalDriver::control<QTabWidget>(dialog, "PageControl1");
        page = pages->tabText(pages->currentIndex());
        dialog.reject();
    });
    trigger("mnu_Property");
    EXPECT_EQ(shown, QStringLiteral("f_fileprop"));
    EXPECT_EQ(page, QStringLiteral("&Passwort"));
}

} // namespace
