/*
 * Tests the favourites menus of the main window and the tray over a store with one private note
 * and one plain note. Each test adds favourites through the window's menu or straight into
 * `favourites()`. It then opens a menu by emitting `aboutToShow`, which rebuilds the entries, and
 * triggers them, checking the shown note, the clipboard, the modified flag and the scripted
 * messages. Password prompts and dialogs are answered ahead of time through `ui.enter` and
 * `dialogSteps`. A derived fixture writes a second protected notes file and copies its favourite
 * through the reopen list.
 */
#include "favourites/FavouriteMenus.h"
#include "../views/ViewCommandsRig.h"
#include "QStringPrinter.h"
#include "TestFiles.h"
#include "store/NotesFileWriter.h"
#include "store/Scrambler.h"
#include "store/StoreTexts.h"
#include "views/CategoryNames.h"
#include "views/FavouriteTexts.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Both the stored password of the open file and the text the scripted user types when asked for
// it.
const QString Typed = QStringLiteral("geheim");

// A missing control records a test failure but still returns null, so callers that go on using it
// crash the test.
template <typename T> T *control(QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The favourites' menus over a file with the notes "Einkauf" (private) and "Termine"; the tray
// menu is a bare one shaped as the window's.
class FavouriteMenusTest : public ViewCommandsRig
{
protected:
    FavouriteMenusTest()
    {
        // With a stored password set, opening a private note's favourite or adding it asks for
        // this password.
        session.store().setStoredPassword(EncodePassword(Typed));
        TNotiz &shopping = session.store().notes()[addNote(QStringLiteral("Einkauf"))];
        shopping.Sichtschutz = QStringLiteral("-1");
        // The body is scrambled under the stored password; the test copying it expects
        // "Milch\nBrot", so `\x02` stands between the body's lines.
        shopping.Notiz = ScrambleText(QStringLiteral("Milch\x02"
                                                     "Brot"),
                                      session.store().storedPassword());
        // The test that opens "Einkauf" expects it under "Privat", so the two notes lie in
        // different categories.
        addNote(QStringLiteral("Termine"), QStringLiteral("Arbeit"));
        open();
        // As the window does, without its pause before the row is selected.
        QObject::connect(&menus, &FavouriteMenus::noteChosen, [this](int index) {
            chosen.push_back(index);
            categories.goToCategoryOf(index);
            list.showNoteAt(index);
        });

        // This first entry is expected to be replaced by the open file's name and disabled once
        // the tray menu is shown.
        trayMenu.addAction(QStringLiteral("Menü verlassen"));
        trayCopy = trayMenu.addMenu(FavouriteTexts::CopyToClipboard);
        trayFromFile = trayCopy->addAction(FavouriteTexts::FromFile);
        trayFromFile->setEnabled(false); // as the window's menu leaves an entry without a handler
        // `trayFavourites()` skips the "from file" entry and this separator, so favourites start
        // at the third action.
        trayCopy->addSeparator();
        menus.attachTrayMenu(trayMenu, *trayCopy, *trayFromFile);
    }

    // Makes the note with this collection index the current one.
    void select(int index)
    {
        // Maps a collection index to its position in the current view; if the note is not in the
        // view, the current position stays unchanged.
        ViewList &view = session.store().view();
        for (int position = 0; position < view.count(); ++position) {
            if (view.index(position) == index)
                view.setCurrentPosition(position);
        }
    }

    // The menu's entries after the `fixed` ones, as opening it shows them.
    QList<QAction *> favouriteEntries(QMenu &menu, int fixed)
    {
        // Emitting `aboutToShow` is what makes the menus rebuild their entries, so the list is
        // read only afterwards.
        emit menu.aboutToShow();
        return menu.actions().mid(fixed);
    }
    // The favourites under "Favorit in Zwischenablage kopieren", as opening the tray menu shows them.
    QList<QAction *> trayFavourites()
    {
        emit trayMenu.aboutToShow();
        return trayCopy->actions().mid(2);
    }
    QStringList captions(const QList<QAction *> &entries) const
    {
        QStringList result;
        for (const QAction *entry : entries)
            result << entry->text();
        return result;
    }
    // The "add" entry of the window's favourites menu, found by its object name.
    QAction &addEntry() { return *control<QAction>(menus.popFavoriten(), "mnu_AddFavoriten"); }
    // Adding always stores the current note, so the note is selected first.
    void addCurrent(int index)
    {
        select(index);
        addEntry().trigger();
    }

    // Read by the menus through the lambda below; false makes a tray entry copy the note instead
    // of showing it.
    bool windowShown = true;
    // The reopen list handed to the menus, in the form "&1 <path>"; the "from file" submenus are
    // built from it.
    QStringList reopenCaptions;
    std::vector<int> chosen;
    // Declared after `windowShown` and `reopenCaptions`, which its lambdas read when the menus are
    // opened.
    FavouriteMenus menus{session, ui, settings, runModal(),
                         FavouriteMenus::Window{window, [this] { return windowShown; },
                                                [this] { return reopenCaptions; }}};
    QMenu trayMenu;
    QMenu *trayCopy = nullptr;
    QAction *trayFromFile = nullptr;
};

TEST_F(FavouriteMenusTest, TheSameNoteTwiceGivesTwoEntriesThatLeadToItUnderItsOldTitle)
{
    // "Einkauf" is private, so each adding asks for the password, and one input is queued for
    // each.
    ui.enter(Typed);
    addCurrent(0);
    ui.enter(Typed);
    addCurrent(0);
    EXPECT_TRUE(session.isModified());
    // The title is changed after adding; the entries keep the old caption, yet each still opens
    // the renamed note.
    session.store().notes()[0].Stichwort = QStringLiteral("Wocheneinkauf");

    selectCategory(QStringLiteral("Arbeit"));
    // The first four actions are the menu's own commands; the favourites follow them.
    const QList<QAction *> entries = favouriteEntries(menus.popFavoriten(), 4);
    EXPECT_EQ(captions(entries), QStringList({"Einkauf", "Einkauf"}));
    for (QAction *entry : entries) {
        entry->trigger();
        // Each entry moves the category tree from "Arbeit" to the note's own category before
        // showing the note.
        EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("Privat"));
        EXPECT_EQ(currentTitle(), QStringLiteral("Wocheneinkauf"));
    }
    EXPECT_EQ(chosen, std::vector<int>({0, 0}));
    // Opening again does not pile up entries.
    EXPECT_EQ(favouriteEntries(menus.popFavoriten(), 4).size(), 2);
}

TEST_F(FavouriteMenusTest, AddingIsOffInThePaperBinAndAGoneNoteLeadsNowhere)
{
    selectCategory(CategoryNames::PaperBin);
    emit menus.popFavoriten().aboutToShow();
    EXPECT_FALSE(addEntry().isEnabled());
    selectCategory(QStringLiteral("Arbeit"));
    emit menus.popFavoriten().aboutToShow();
    EXPECT_TRUE(addEntry().isEnabled());

    // A favourite holds a caption and a note ID joined by `\x02`; no note has ID 77.
    session.store().favourites().add(QStringLiteral("Weg\x02"
                                                    "77"));
    favouriteEntries(menus.popFavoriten(), 4).front()->trigger();
    windowShown = false;
    // With the window hidden, the tray entry takes the copying path, and that also finds no note.
    trayFavourites().front()->trigger();
    EXPECT_TRUE(chosen.empty());
    // Neither path asks for a password or shows a message when the ID is unknown.
    EXPECT_TRUE(ui.shown().empty());
}

TEST_F(FavouriteMenusTest, RemovingTwoOfThreeLeavesOneAndMarksTheFileChanged)
{
    // "Termine" is not private, so adding it twice needs no password.
    addCurrent(1);
    addCurrent(1);
    session.store().favourites().add(QStringLiteral("Weg\x02"
                                                    "77"));
    // Cleared here so that the check at the end shows that removing, not adding, marks the file
    // changed.
    session.setModified(false);

    dialogSteps.push_back([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), FavouriteTexts::RemoveCaption);
        auto *list = control<QListWidget>(dialog, "lbFavoriten");
        ASSERT_EQ(list->count(), 3);
        // A favourite whose note is gone is listed with a mark after its caption.
        EXPECT_EQ(list->item(2)->text(), QStringLiteral("Weg") + FavouriteTexts::MissingNoteMark);
        // Rows 0 and 2 are removed, so only the second "Termine" entry stays.
        list->item(0)->setSelected(true);
        list->item(2)->setSelected(true);
        dialog.accept();
    });
    control<QAction>(menus.popFavoriten(), "mnu_RemoveFavoriten")->trigger();
    EXPECT_EQ(captions(favouriteEntries(menus.popFavoriten(), 4)), QStringList({"Termine"}));
    EXPECT_TRUE(session.isModified());
}

TEST_F(FavouriteMenusTest, FromTheTrayWhileHiddenAPrivateNoteIsCopiedAfterThePassword)
{
    // With the release token set to the password, adding the private note does not prompt.
    session.setReleaseToken(Typed); // adding passes at once
    addCurrent(0);
    // Cleared again so the tray copy below has to ask.
    session.setReleaseToken(QString());
    windowShown = false;
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));

    QAction *entry = trayFavourites().front();
    // The tray menu's first entry now shows the open file's name and cannot be triggered.
    EXPECT_EQ(trayMenu.actions().front()->text(), QStringLiteral("notizen.dbqbx"));
    EXPECT_FALSE(trayMenu.actions().front()->isEnabled());

    ui.enter(QStringLiteral("falsch"));
    // A wrong password leaves the clipboard as it was and reports `WrongPassword`.
    entry->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    EXPECT_EQ(ui.texts().last(), StoreTexts::WrongPassword);

    ui.enter(Typed);
    entry->trigger();
    // The `\x02` line separator comes out as "\n" when copying from the open file.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Milch\nBrot"));
    EXPECT_TRUE(chosen.empty());
}

// Another notes file with a password, whose private favourite is copied under that password.
class FavouriteOfAnotherFile : public FavouriteMenusTest
{
protected:
    FavouriteOfAnotherFile()
    {
        // A separate store under its own password "anders", holding one private note with ID 5 and
        // a favourite pointing at that ID.
        NoteStore other;
        other.setStoredPassword(EncodePassword(QStringLiteral("anders")));
        TNotiz note;
        note.ID = 5;
        note.Stichwort = QStringLiteral("PIN");
        note.Kategorie = QStringLiteral("Bank");
        note.Sichtschutz = QStringLiteral("-1");
        note.Notiz = ScrambleText(QStringLiteral("1234\x02"
                                                 "5678"),
                                  other.storedPassword());
        note.CreateTime = note.LastTime = QStringLiteral("20240101120000");
        other.notes().append(note);
        other.favourites().add(QStringLiteral("PIN\x02"
                                              "5"));
        // Saved to disk, because the other file's favourites are read from the file and not from
        // the session.
        EXPECT_TRUE(NotesFileWriter(other).save(otherFile));
        // The only reopen entry, so each "from file" submenu gets exactly one action.
        reopenCaptions = {QStringLiteral("&1 ") + otherFile};
        // Kept so that `copyWithPassword` can check that copying never rewrites the other file.
        before = TestFileBytes(otherFile);
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    }

    // Shows the tray menu, picks the other file, answers the copy dialog with its single favourite
    // and types `password` at the prompt. It then checks that the prompt named the other file and
    // left it unchanged.
    void copyWithPassword(const QString &password)
    {
        emit trayMenu.aboutToShow();
        // The "from file" entry gets its submenu and becomes enabled only when the tray menu is
        // shown.
        QMenu *files = trayFromFile->menu();
        ASSERT_NE(files, nullptr);
        EXPECT_TRUE(trayFromFile->isEnabled());
        ASSERT_EQ(captions(files->actions()), reopenCaptions);
        dialogSteps.push_back([](QDialog &dialog) {
            EXPECT_EQ(dialog.windowTitle(), FavouriteTexts::CopyCaption);
            auto *list = control<QListWidget>(dialog, "lbNotiz");
            ASSERT_EQ(list->count(), 1);
            list->setCurrentRow(0);
            EXPECT_FALSE(control<QWidget>(dialog, "Panel4")->isHidden());
            EXPECT_FALSE(control<QLabel>(dialog, "Image1")->isHidden());
            control<QPushButton>(dialog, "bnOk")->click();
        });
        // Queued before the trigger because the prompt comes after the copy dialog closes with OK.
        ui.enter(password);
        files->actions().front()->trigger();
        // An empty queue shows the copy dialog was actually opened and answered.
        EXPECT_TRUE(dialogSteps.empty());
        // The password dialog names the file whose password it asks for.
        const auto asked = std::find_if(ui.shown().begin(), ui.shown().end(), [](const auto &shown) {
            return shown.kind == ScriptedInteraction::Shown::Kind::Password;
        });
        ASSERT_NE(asked, ui.shown().end());
        EXPECT_EQ(asked->caption, otherFile);
        EXPECT_EQ(TestFileBytes(otherFile), before);
    }

    QString otherFile = dir.filePath(QStringLiteral("andere.dbqbx"));
    QByteArray before;
};

TEST_F(FavouriteOfAnotherFile, IsCopiedWithThatFilesPasswordAndCrLfLineEnds)
{
    copyWithPassword(QStringLiteral("anders"));
    // Unlike copying from the open file, which gives "\n", this file's lines come out joined by
    // "\r\n".
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1234\r\n5678"));
}

TEST_F(FavouriteOfAnotherFile, AWrongPasswordCopiesNothing)
{
    copyWithPassword(Typed); // the open file's password is not that file's
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    EXPECT_EQ(ui.texts().last(), StoreTexts::WrongPassword);
}

TEST_F(FavouriteOfAnotherFile, WithoutFavouritesSaysSo)
{
    // The reopen list now names a file that does not exist.
    reopenCaptions = {QStringLiteral("&1 ") + dir.filePath(QStringLiteral("fehlt.dbqbx"))};
    emit menus.popFavoriten().aboutToShow();
    // The window's favourites menu carries its own "from file" submenu, filled with the same
    // reopen entries.
    QMenu *files = control<QMenu>(menus.popFavoriten(), "mnu_FromFile2");
    ASSERT_EQ(files->actions().size(), 1);
    files->actions().front()->trigger();
    // A missing file shows only the `NoFavourites` message, with no password prompt before it.
    EXPECT_EQ(ui.texts(), QStringList({FavouriteTexts::NoFavourites}));
}

} // namespace
