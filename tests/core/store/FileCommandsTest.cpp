/*
 * Drives the file commands through a FileCommandsRig. Each test scripts the answers and file names
 * the interaction hands back, then runs new, open, load, save, save-as, save-copy, reopen or
 * close. It then checks the session, store, settings, files on disk and what was shown. The rig's
 * events list records the commands' signals in order. Scripted answers are used up in the order
 * the commands ask, so enter, answer and cancelInput calls must follow the order of the dialogs.
 */
#include "FileCommandsRig.h"
#include "FileSizeLimit.h"
#include "store/FileCommandTexts.h"
#include "store/NotesFileSaver.h"
#include "store/Scrambler.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace StoreTest;
using Answer = Interaction::Answer;
using Kind = ScriptedInteraction::Shown::Kind;

namespace {

// The question close shows when the open file has unsaved changes. CloseQuestionTest compares it
// exactly, so it must match the command's wording character for character.
const QString CloseQuestion = QStringLiteral(
    "Letze Änderungen an Notizen oder Kategorienbezeichnungen noch nicht gesichert.\r\rJetzt sichern?");

class FileCommandsTest : public ::testing::Test
{
protected:
    // Copies a fixture's bytes under a new name and keeps them in original, so saved or backup
    // files can be compared byte for byte. An empty or unwritable fixture is recorded as a failure
    // here.
    void writeFixture(const QString &fixtureName, const QString &name)
    {
        original = TestFileBytes(FixturePath(fixtureName));
        ASSERT_FALSE(original.isEmpty());
        ASSERT_TRUE(WriteTestFile(rig.path(name), original));
    }

    // "notes.dbqbx" with a data line the loader cannot read, opened and changed by a new note.
    void openChangedFileWithAnUnreadLine()
    {
        // The second data line differs from the first only in a non-numeric first field, and it is
        // the line left unread. The bytes are kept in damaged to prove that a refused save left
        // the file as it was.
        damaged = cp1252Lines({header("40"), FieldNames, "-@Mode:Datensatz", fields({"1", "0", "", "Gut"}),
                               fields({"kaputt", "0", "", "Verloren"})});
        ASSERT_TRUE(WriteTestFile(rig.path("notes.dbqbx"), damaged));
        // load still succeeds despite the unread line. addNote then marks the session modified, so
        // save and close have something to write.
        ASSERT_TRUE(rig.commands.load(rig.path("notes.dbqbx")));
        rig.addNote("Neu");
    }

    // A fresh rig per test gives each test its own temporary directory, settings file and session.
    FileCommandsRig rig;
    QByteArray original;
    QByteArray damaged;
};

// newFile fills the store with a single example note and leaves the session unmodified. Because
// nothing counts as changed, close shows no question.
TEST_F(FileCommandsTest, ANewCollectionHoldsTheExampleNoteAndClosesWithoutAQuestion)
{
    ASSERT_TRUE(rig.commands.newFile());
    // An untitled collection is named Unbenannt, which the save dialog later offers as the default
    // name.
    EXPECT_EQ(rig.session.currentFileName(), "Unbenannt");
    EXPECT_EQ(rig.session.windowCaption(), "Quillbox! 4.03 - Unbenannt");
    EXPECT_FALSE(rig.session.isModified());
    ASSERT_EQ(rig.store().notes().count(), 1);
    ASSERT_EQ(rig.store().view().count(), 1);
    const TNotiz &note = rig.store().notes()[0];
    EXPECT_EQ(note.Stichwort, "Beispiel-Stichwort");
    EXPECT_EQ(note.Kategorie, "Beispiel-Kategorie");
    // The whole example text is compared, including its \x02 characters.
    EXPECT_EQ(
        note.Notiz,
        "Klicken Sie mit der RECHTEN Maustaste in der linken Spalte auf den Text \"*.* Alle\" oder den Text "
        "\"Beispiel-Kategorie\" und fügen Sie Kategorien und Unterkategorien hinzu oder benennen Sie "
        "Kategorien um.\x02\x02Sie können auch die mitgelieferte Beispieldatei mit dem Namen "
        "\"Beispiel.dbqbx\" öffnen, um sich ein wenig mit den Programmfunktionen vertraut zu machen.");
    EXPECT_EQ(note.ID, 1);
    // Only the stamp's length is checked, since the clock is not pinned here. LastTime starts
    // equal to CreateTime.
    EXPECT_EQ(note.CreateTime.size(), 14);
    EXPECT_EQ(note.LastTime, note.CreateTime);
    EXPECT_EQ(rig.store().currentIndex(), 0);
    EXPECT_TRUE(rig.events.contains("afterLoad"));

    EXPECT_TRUE(rig.commands.close());
    EXPECT_TRUE(rig.ui.shown().empty());
    EXPECT_FALSE(rig.session.hasOpenFile());
}

// An untitled file has no name to save under, so save shows the save-as dialog. Cancelling it
// yields a cancelled Status, not an error, and no file is created anywhere.
TEST_F(FileCommandsTest, SavingAnUntitledCollectionAsksForANameAndCancellingWritesNothing)
{
    ASSERT_TRUE(rig.commands.newFile());
    rig.ui.cancelInput();
    const Status saved = rig.commands.save();
    EXPECT_FALSE(saved.ok());
    EXPECT_TRUE(saved.isCancelled()); // nothing to show: the user cancelled
    ASSERT_EQ(rig.ui.shown().size(), 1u);
    EXPECT_EQ(rig.ui.shown()[0].kind, Kind::SaveFile);
    EXPECT_EQ(rig.ui.lastFileRequest.caption, "Speichern unter");
    EXPECT_EQ(rig.ui.lastFileRequest.filter, "Notizdateien (*.dbqbx)");
    // With no named file yet, the dialog starts in the default data directory.
    EXPECT_EQ(rig.ui.lastFileRequest.startDirectory, rig.directories.defaultDataDir);
    EXPECT_EQ(rig.ui.lastFileRequest.defaultName, "Unbenannt");
    EXPECT_EQ(rig.session.currentFileName(), "Unbenannt");
    EXPECT_TRUE(QDir(rig.dir.path()).entryList({"*.dbqbx"}).isEmpty());
    EXPECT_TRUE(QDir(rig.directories.defaultDataDir).isEmpty());
}

// The test runs two rounds: one from the untitled file, then one from a named file.
TEST_F(FileCommandsTest, SaveAsGivesTheExtensionAndAsksBeforeOverwriting)
{
    ASSERT_TRUE(rig.commands.newFile());
    ASSERT_TRUE(WriteTestFile(rig.path("alt.dbqbx"), "bisher"));

    // alt has no extension, so .dbqbx is added. The existing alt.dbqbx triggers the overwrite
    // question, and No brings the dialog back.
    rig.ui.enter(rig.path("alt"));
    rig.ui.answer(Answer::No); // shows the dialog again
    // The .txt extension is swapped for .dbqbx, so the file is written as Neu.dbqbx.
    rig.ui.enter(rig.path("Neu.txt"));
    ASSERT_TRUE(rig.commands.saveAs());
    EXPECT_EQ(rig.ui.texts(),
              QStringList({"Speichern unter",
                           "Die Datei " + rig.path("alt.dbqbx") + " existiert bereits!\r\rÜberschreiben?",
                           "Speichern unter"}));
    EXPECT_EQ(TestFileBytes(rig.path("alt.dbqbx")), "bisher");
    const QString saved = rig.path("Neu.dbqbx");
    EXPECT_EQ(rig.session.currentFileName(), saved);
    EXPECT_TRUE(TestFileBytes(saved).contains("Beispiel-Stichwort"));
    EXPECT_FALSE(rig.session.isModified());
    // A successful save-as records the new path as the last file in the settings.
    EXPECT_EQ(rig.settings.lastFileName({}), saved);
    // The caption shows the file name and its directory, both lowered.
    EXPECT_EQ(rig.session.windowCaption(), "Quillbox! 4.03 - neu.dbqbx in: " + rig.dir.path().toLower());

    // Now from a named file: the dialog starts in its directory, and Yes overwrites.
    rig.ui.clear();
    rig.ui.enter(rig.path("alt.dbqbx"));
    rig.ui.answer(Answer::Yes);
    ASSERT_TRUE(rig.commands.saveAs());
    // Once the file has a name, the dialog starts in its directory and offers its full path as the
    // default name.
    EXPECT_EQ(rig.ui.lastFileRequest.startDirectory, rig.dir.path());
    EXPECT_EQ(rig.ui.lastFileRequest.defaultName, saved);
    EXPECT_TRUE(TestFileBytes(rig.path("alt.dbqbx")).contains("Beispiel-Stichwort"));
    EXPECT_EQ(rig.session.currentFileName(), rig.path("alt.dbqbx"));
}

// saveCopy writes the current notes, including the unsaved one, under the chosen name exactly as
// given. The open file keeps its name, caption and modified flag, and fileSize becomes the copy's
// size.
TEST_F(FileCommandsTest, SavingACopyKeepsTheOpenFileItsNameAndItsChanges)
{
    rig.openSavedFile("notes.dbqbx");
    rig.addNote("Ungesichert");
    const QString caption = rig.session.windowCaption();

    rig.ui.enter(rig.path("kopie.txt")); // used as it is
    ASSERT_TRUE(rig.commands.saveCopy());
    EXPECT_EQ(rig.ui.lastFileRequest.startDirectory, rig.dir.path());
    EXPECT_TRUE(TestFileBytes(rig.path("kopie.txt")).contains("Ungesichert"));
    EXPECT_FALSE(TestFileBytes(rig.path("notes.dbqbx")).contains("Ungesichert"));
    EXPECT_EQ(rig.session.currentFileName(), rig.path("notes.dbqbx"));
    EXPECT_EQ(rig.session.windowCaption(), caption);
    EXPECT_TRUE(rig.session.isModified());
    EXPECT_EQ(rig.session.fileSize(), QFileInfo(rig.path("kopie.txt")).size());
}

// Pairs one answer to the close question with the expected outcome: whether close reports success
// and whether the unsaved note reached disk.
struct CloseCase
{
    // Used as the test name suffix by the generator in INSTANTIATE_TEST_SUITE_P.
    const char *name;
    Answer answer;
    bool closed;
    bool changeSaved;
};

class CloseQuestionTest : public FileCommandsTest, public ::testing::WithParamInterface<CloseCase>
{
};

// Yes saves, then closes. No closes without saving. Cancel keeps the file open with its changes.
TEST_P(CloseQuestionTest, UnsavedChangesAreSavedDroppedOrKept)
{
    rig.openSavedFile("notes.dbqbx");
    rig.addNote("Ungesichert");
    rig.ui.clear();
    rig.ui.answer(GetParam().answer);

    EXPECT_EQ(rig.commands.close(), GetParam().closed);
    ASSERT_EQ(rig.ui.shown().size(), 1u);
    EXPECT_EQ(rig.ui.shown()[0].text, CloseQuestion);
    EXPECT_EQ(rig.ui.shown()[0].caption, "Quillbox! 4.03");
    EXPECT_EQ(TestFileBytes(rig.path("notes.dbqbx")).contains("Ungesichert"), GetParam().changeSaved);
    EXPECT_EQ(rig.session.hasOpenFile(), !GetParam().closed);
    // The two notes are the one saved by openSavedFile and the unsaved one.
    EXPECT_EQ(rig.store().notes().count(), GetParam().closed ? 0 : 2);
    EXPECT_EQ(rig.session.isModified(), !GetParam().closed);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseQuestionTest,
                         ::testing::Values(CloseCase{"Yes", Answer::Yes, true, true},
                                           CloseCase{"No", Answer::No, true, false},
                                           CloseCase{"Cancel", Answer::Cancel, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// A FileCommands built after autosave is stored reports autoSave, and its close saves without
// asking.
TEST_F(FileCommandsTest, AutomaticSavingClosesWithoutAsking)
{
    ASSERT_TRUE(rig.settings.setAutoSave(true).ok());
    FileCommands commands(rig.session, rig.ui, rig.settings, rig.directories);
    EXPECT_TRUE(commands.autoSave());
    // openSavedFile saves through the rig's commands. The local instance shares the same session,
    // so it sees the open file and the new note.
    rig.openSavedFile("notes.dbqbx");
    rig.addNote("Ungesichert");

    EXPECT_TRUE(commands.close());
    EXPECT_TRUE(rig.ui.shown().empty());
    EXPECT_TRUE(TestFileBytes(rig.path("notes.dbqbx")).contains("Ungesichert"));
}

// A failed save keeps the session modified and returns a real error, not a cancellation. Close
// with Yes then fails too and leaves everything open.
TEST_F(FileCommandsTest, AFailedSaveKeepsTheChangesTheFlagAndTheOpenFile)
{
    rig.openSavedFile("notes.dbqbx");
    const QByteArray before = TestFileBytes(rig.path("notes.dbqbx"));
    rig.addNote("Lang", QString(5000, u'x'));
    rig.ui.clear();
    rig.ui.answer(Answer::Yes);
    {
        // Inside this scope, saving the 5000-character note fails. Both the direct save and the
        // save triggered by close's Yes therefore fail.
        FileSizeLimit diskFull(1000);
        const Status saved = rig.commands.save();
        EXPECT_FALSE(saved.ok());
        EXPECT_FALSE(saved.isCancelled());
        EXPECT_FALSE(saved.error().isEmpty());
        EXPECT_TRUE(rig.session.isModified());
        EXPECT_FALSE(rig.commands.close()); // Yes: saving fails again, so nothing is closed
    }
    // After the question, the failed save during close shows a warning.
    EXPECT_EQ(rig.ui.shown().back().kind, Kind::Warn);
    // The file keeps the bytes it had before both failed writes.
    EXPECT_EQ(TestFileBytes(rig.path("notes.dbqbx")), before);
    EXPECT_EQ(rig.session.currentFileName(), rig.path("notes.dbqbx"));
    EXPECT_EQ(rig.store().notes().count(), 2);
    EXPECT_TRUE(rig.session.isModified());
}

// close writes the start view record for the file into the settings, then resets the session's
// per-file state. A second close with nothing open asks nothing and emits nothing.
TEST_F(FileCommandsTest, ClosingRemembersTheStartViewAndForgetsEverythingOfTheFile)
{
    rig.openSavedFile("notes.dbqbx");
    rig.session.setStartViewRecord("Alt###ID");
    rig.session.setReleaseToken("geheim");
    rig.session.setCurrentCategory("Arbeit");
    // Putting note 0 in the view and selecting it makes it the current note, whose ID 1 goes into
    // the stored record.
    rig.store().showInView({0});
    rig.store().view().setCurrentPosition(0);
    ASSERT_EQ(rig.store().currentNoteId(), 1);
    int closedSignals = 0;
    QObject::connect(&rig.session, &Session::fileClosed, [&closedSignals] { ++closedSignals; });

    ASSERT_TRUE(rig.commands.close());
    // The stored record is built from the current category and the current note's ID: Arbeit and 1
    // give Arbeit###1. It replaces the session's earlier Alt###ID.
    EXPECT_EQ(rig.settings.startViewRecord(rig.path("notes.dbqbx")), "Arbeit###1");
    EXPECT_EQ(closedSignals, 1);
    EXPECT_EQ(rig.events.back(), "afterClose");
    EXPECT_FALSE(rig.session.hasOpenFile());
    EXPECT_TRUE(rig.session.releaseToken().isEmpty());
    EXPECT_EQ(rig.session.startViewRecord(), "#*.* Alle##");
    EXPECT_EQ(rig.session.fileSize(), 0);
    EXPECT_EQ(rig.store().notes().count(), 0);
    EXPECT_EQ(rig.session.windowCaption(), "Quillbox! 4.03");

    // Nothing open: nothing to ask, nothing to do.
    EXPECT_TRUE(rig.commands.close());
    EXPECT_EQ(closedSignals, 1);
    EXPECT_TRUE(rig.ui.shown().empty());
}

// Loading reads the file's start view from the settings and adds the file to the reopen list. A
// save without changes reproduces the fixture byte for byte and leaves a .bak of the old content.
TEST_F(FileCommandsTest, ALoadedFileIsWrittenBackUnchangedWithItsBackup)
{
    writeFixture("v40-sample.dbqbx", "sample.dbqbx");
    ASSERT_TRUE(rig.settings.setStartViewRecord(rig.path("sample.dbqbx"), "#Arbeit##").ok());
    ASSERT_TRUE(rig.commands.load(rig.path("sample.dbqbx")));
    EXPECT_TRUE(rig.ui.shown().empty());
    EXPECT_EQ(rig.session.currentFileName(), rig.path("sample.dbqbx"));
    EXPECT_EQ(rig.session.fileSize(), original.size());
    EXPECT_FALSE(rig.session.isModified());
    EXPECT_EQ(rig.settings.lastFileName({}), rig.path("sample.dbqbx"));
    EXPECT_EQ(rig.commands.reopenList().paths(), QStringList{rig.path("sample.dbqbx")});
    EXPECT_EQ(rig.session.startViewRecord(), "#Arbeit##");
    // The start view request for category Arbeit comes before the load is announced.
    EXPECT_EQ(rig.events, QStringList({"startView /K:Arbeit", "afterLoad"}));

    ASSERT_TRUE(rig.commands.save().ok());
    EXPECT_EQ(TestFileBytes(rig.path("sample.dbqbx")), original);
    // The backup is named after the file's base name with the .bak extension.
    EXPECT_EQ(TestFileBytes(rig.path("sample.bak")), original);
}

// The store's password and whole-file flag go into the next save, giving a file that needs the
// password to load.
TEST_F(FileCommandsTest, AFileThatFailsToLoadLeavesNothingToSaveOverIt)
{
    // A wholly scrambled file, then opened with a wrong password.
    writeFixture("v40-sample.dbqbx", "sample.dbqbx");
    ASSERT_TRUE(rig.commands.load(rig.path("sample.dbqbx")));
    rig.store().setStoredPassword(EncodePassword("geheim"));
    rig.store().setWholeFile(true);
    ASSERT_TRUE(rig.commands.save().ok());
    ASSERT_TRUE(rig.commands.close());
    const QByteArray scrambled = TestFileBytes(rig.path("sample.dbqbx"));

    // The password prompt receives this entered text.
    rig.ui.enter("falsch");
    EXPECT_FALSE(rig.commands.load(rig.path("sample.dbqbx")));
    EXPECT_EQ(rig.ui.texts().back(), "Falsches Passwort!");
    EXPECT_FALSE(rig.session.hasOpenFile());
    EXPECT_EQ(rig.store().notes().count(), 0);

    // A save now asks for a name instead of writing the empty store over the file.
    rig.ui.cancelInput();
    // Nothing is open, so save asks for a name. cancelInput answers that dialog and the scrambled
    // bytes stay as they were.
    EXPECT_FALSE(rig.commands.save().ok());
    EXPECT_EQ(TestFileBytes(rig.path("sample.dbqbx")), scrambled);

    rig.ui.enter("geheim");
    ASSERT_TRUE(rig.commands.load(rig.path("sample.dbqbx")));
    // With the right password, all four notes of the fixture and the whole-file flag come back.
    EXPECT_EQ(rig.store().notes().count(), 4);
    EXPECT_TRUE(rig.store().isWholeFile());
}

// After a load that skipped a line, the first save asks whether to drop it. A Yes given for a copy
// does not settle the question for the file itself.
TEST_F(FileCommandsTest, AFileWithUnreadLinesIsWrittenOverOnlyWhenTheUserAgrees)
{
    openChangedFileWithAnUnreadLine();
    const QString question =
        "Beim Laden konnte 1 Zeile der Datei nicht gelesen werden. Sie fehlt in der Datei, "
        "wenn Sie jetzt speichern.\r\rTrotzdem speichern?";

    // No: nothing is written, the changes stay unsaved.
    rig.ui.clear();
    rig.ui.answer(Answer::No);
    const Status refused = rig.commands.save();
    EXPECT_FALSE(refused.ok());
    // Refusing counts as cancelled, so callers show no error for it.
    EXPECT_TRUE(refused.isCancelled());
    EXPECT_EQ(rig.ui.texts(), QStringList{question});
    EXPECT_EQ(TestFileBytes(rig.path("notes.dbqbx")), damaged);
    EXPECT_TRUE(rig.session.isModified());

    // A copy asks too, and leaves the file to be asked about again.
    rig.ui.clear();
    rig.ui.enter(rig.path("kopie.dbqbx"));
    rig.ui.answer(Answer::Yes);
    ASSERT_TRUE(rig.commands.saveCopy());
    // The question comes after the file dialog, so it is the last text shown.
    EXPECT_EQ(rig.ui.texts().last(), question);

    rig.ui.clear();
    rig.ui.answer(Answer::Yes);
    // The question is asked again, because the copy's Yes did not count for the open file.
    ASSERT_TRUE(rig.commands.save().ok());
    EXPECT_TRUE(TestFileBytes(rig.path("notes.dbqbx")).contains("Neu"));
    EXPECT_EQ(rig.ui.texts(), QStringList{question});

    // Asked once: later saves write at once.
    rig.ui.clear();
    rig.addNote("Noch eine");
    ASSERT_TRUE(rig.commands.save().ok());
    EXPECT_TRUE(rig.ui.shown().empty());
}

// Pairs a command with the name to enter in its file dialog. run returns whether the command
// succeeded.
struct RefusedSaveCase
{
    const char *name;
    bool (*run)(FileCommands &);
    const char *targetName; // the name the file chooser answers; none for save
};

class RefusedSaveTest : public FileCommandsTest, public ::testing::WithParamInterface<RefusedSaveCase>
{
};

// Declining to drop the unread lines is the user's choice, not a failure: no (empty) warning follows
// the question, nothing is written anywhere and the changes stay unsaved under the file's own name.
TEST_P(RefusedSaveTest, DecliningToDropUnreadLinesWritesNothingAndWarnsOfNothing)
{
    openChangedFileWithAnUnreadLine();
    rig.ui.clear();
    // Only save-as and save-copy ask for a name. Save goes straight to the question.
    if (GetParam().targetName)
        rig.ui.enter(rig.path(GetParam().targetName));
    rig.ui.answer(Answer::No);

    // The last dialog shown is the question itself, with no warning after it, and every scripted
    // answer was consumed.
    EXPECT_FALSE(GetParam().run(rig.commands));
    EXPECT_EQ(rig.ui.shown().back().kind, Kind::Ask);
    EXPECT_TRUE(rig.ui.scriptUsedUp());
    EXPECT_EQ(TestFileBytes(rig.path("notes.dbqbx")), damaged);
    // Only the original file exists: neither anders.dbqbx nor kopie.dbqbx was created.
    EXPECT_EQ(QDir(rig.dir.path()).entryList({"*.dbqbx"}), QStringList{"notes.dbqbx"});
    EXPECT_EQ(rig.session.currentFileName(), rig.path("notes.dbqbx"));
    EXPECT_TRUE(rig.session.isModified());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, RefusedSaveTest,
    ::testing::Values(
        RefusedSaveCase{"Save", [](FileCommands &c) { return c.saveShowingFailure(); }, nullptr},
        RefusedSaveCase{"SaveAs", [](FileCommands &c) { return c.saveAs(); }, "anders.dbqbx"},
        RefusedSaveCase{"SaveCopy", [](FileCommands &c) { return c.saveCopy(); }, "kopie.dbqbx"}),
    [](const auto &info) { return std::string(info.param.name); });

// Without a program directory on disk, the open dialog starts in the default data directory.
// Cancelling makes open return false.
TEST_F(FileCommandsTest, OpenStartsInTheDefaultDataDirectoryWhenTheProgramDirectoryIsMissing)
{
    rig.ui.cancelInput();
    EXPECT_FALSE(rig.commands.open());
    EXPECT_EQ(rig.ui.lastFileRequest.startDirectory, rig.directories.defaultDataDir);
}

// Eleven opens of the same content under the names f0 to f10.
TEST_F(FileCommandsTest, OpeningElevenFilesKeepsTheNineMostRecentInTheReopenList)
{
    writeFixture("v40-sample.dbqbx", "f0.dbqbx");
    // Once the program directory exists, the open dialog starts there.
    QDir().mkpath(rig.directories.programDir);
    QStringList files;
    for (int i = 0; i < 11; ++i) {
        // Prepending keeps files newest first, so its first nine entries are the expected reopen
        // list.
        files.prepend(rig.path(QStringLiteral("f%1.dbqbx").arg(i)));
        ASSERT_TRUE(WriteTestFile(files.first(), original));
        rig.ui.enter(files.first());
        ASSERT_TRUE(rig.commands.open());
    }
    EXPECT_EQ(rig.ui.lastFileRequest.filter, "Notizdateien (*.dbqbx);;Notizdateien 1.x-3.5 (*.hdb)");
    EXPECT_EQ(rig.ui.lastFileRequest.startDirectory, rig.directories.programDir);
    const QStringList nine = files.mid(0, 9);
    EXPECT_EQ(rig.commands.reopenList().paths(), nine);
    EXPECT_EQ(rig.settings.reopenFiles(), nine);
    // Captions number entries from 1 with an ampersand shortcut, so the ninth reads &9 followed by
    // its path.
    EXPECT_EQ(rig.commands.reopenList().captions().at(8), "&9 " + files.at(8));

    // Reopening a listed file moves it to the top instead of adding it twice.
    ASSERT_TRUE(rig.commands.reopen(files.at(5)));
    EXPECT_EQ(rig.session.currentFileName(), files.at(5));
    EXPECT_EQ(rig.commands.reopenList().paths().size(), 9);
    EXPECT_EQ(rig.commands.reopenList().paths().first(), files.at(5));
    EXPECT_EQ(rig.commands.reopenList().paths().count(files.at(5)), 1);
}

// The file is chosen first and the close question follows. Cancel stops open, so the other file is
// not loaded and both notes remain.
TEST_F(FileCommandsTest, OpeningAskedToKeepUnsavedChangesLeavesTheOpenFile)
{
    rig.openSavedFile("notes.dbqbx");
    rig.addNote("Ungesichert");
    writeFixture("v40-sample.dbqbx", "other.dbqbx");
    rig.ui.enter(rig.path("other.dbqbx"));
    rig.ui.answer(Answer::Cancel);
    EXPECT_FALSE(rig.commands.open());
    EXPECT_EQ(rig.session.currentFileName(), rig.path("notes.dbqbx"));
    EXPECT_EQ(rig.store().notes().count(), 2);
}

// The caption lowers only ASCII letters: Home, Anna and Notes.DBQBX are lowered, but Ärger keeps
// its Ä. With no file, the caption is the bare title.
TEST(SessionCaption, NameAndDirectoryAreLoweredInTheirAsciiLettersOnly)
{
    Session session;
    EXPECT_EQ(session.windowCaption(), "Quillbox! 4.03");
    session.setCurrentFileName("/Home/Anna/Ärger/Notes.DBQBX");
    EXPECT_EQ(session.windowCaption(), "Quillbox! 4.03 - notes.dbqbx in: /home/anna/Ärger");
}

} // namespace
