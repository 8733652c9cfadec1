/*
 * Checks NoteCommands and ClipboardCapture on the EditingRig: new notes and the categories they
 * may go into, notes made from clipboard text, watching the clipboard, copying and saving note
 * text, changing the creation date, and the privacy flag and screen with their password checks.
 * SetUp pins the clock and clears the clipboard, so time stamps are fixed and no text left from an
 * earlier test is captured. Answers to password and file prompts are queued on ui with enter
 * before the command that asks for them.
 */
#include "EditingRig.h"
#include "TestFiles.h"
#include "app/Clock.h"
#include "editing/EditingTexts.h"
#include "store/Scrambler.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {

class NoteCommandsTest : public EditingRig
{
protected:
    void SetUp() override
    {
        EditingRig::SetUp();
        // Every CreateTime and LastTime the commands write in this suite comes from this moment.
        Clock::pinTo(QDateTime(QDate(2024, 3, 7), QTime(9, 30, 0)));
        QApplication::clipboard()->clear();
    }
    void TearDown() override { Clock::release(); }

    // The store keeps the encoded form; tests use the same form to scramble text for private
    // notes.
    void protectWith(const QString &password) { session.store().setStoredPassword(EncodePassword(password)); }
};

TEST_F(NoteCommandsTest, NewNotesOnlyInARealCategory)
{
    // With this selection, newNote refuses with SelectCategoryFirst and creates no note; the
    // category path with a backslash below is accepted.
    session.setCurrentCategory(QStringLiteral("*.* Alle"));
    commands->newNote();
    EXPECT_EQ(ui.texts(), QStringList{EditingTexts::SelectCategoryFirst});
    EXPECT_TRUE(session.store().notes().isEmpty());

    session.setCurrentCategory(QStringLiteral("Privat\\Einkauf"));
    commands->newNote();
    ASSERT_EQ(session.store().notes().count(), 1);
    EXPECT_EQ(note(0).Stichwort, QStringLiteral("Hier Text eingeben und mit Return bestätigen"));
    EXPECT_EQ(note(0).Kategorie, session.currentCategory());
    // Creation and change time both come from the pinned clock, so they are equal.
    EXPECT_EQ(note(0).CreateTime, QStringLiteral("20240307093000"));
    EXPECT_EQ(note(0).LastTime, note(0).CreateTime);
    EXPECT_EQ(editor->shownNote(), 0);
    // A new note leads to exactly one title-edit request, flagged as a new note.
    EXPECT_EQ(titleEdits, std::vector<bool>{true});
    EXPECT_TRUE(session.isModified());
}

TEST_F(NoteCommandsTest, NewNoteFromClipboardText)
{
    // The clipboard was cleared in SetUp, so there is no text to make a note from.
    commands->newNoteFromClipboard();
    EXPECT_EQ(ui.texts(), QStringList{EditingTexts::ClipboardWithoutText});

    QApplication::clipboard()->setText(QStringLiteral("Einkauf\nMilch"));
    commands->newNoteFromClipboard();
    ASSERT_EQ(session.store().notes().count(), 1);
    // The first line becomes the title, and the stored text keeps every line joined with \x02,
    // while the editor shows them with newlines.
    EXPECT_EQ(note(0).Stichwort, QStringLiteral("Einkauf"));
    EXPECT_EQ(note(0).Notiz, QStringLiteral("Einkauf\x02Milch"));
    EXPECT_EQ(controls.memo1->toPlainText(), QStringLiteral("Einkauf\nMilch"));
}

TEST_F(NoteCommandsTest, CapturesEachNewClipboardTextOnce)
{
    session.setCurrentCategory(QStringLiteral("Privat"));
    QApplication::clipboard()->setText(QStringLiteral("schon da"));
    // start begins watching; watchClipboard returns whether a note was captured, and text already
    // on the clipboard at start is not taken.
    capture->start();
    EXPECT_TRUE(capture->watch().isWatching());
    EXPECT_FALSE(capture->watchClipboard()) << "the text already there is not captured";

    // The first line of this text is empty, and the note gets the numbered title checked below.
    QApplication::clipboard()->setText(QStringLiteral("\nzweite Zeile"));
    EXPECT_TRUE(capture->watchClipboard());
    EXPECT_FALSE(capture->watchClipboard()) << "the same text is captured once";
    ASSERT_EQ(session.store().notes().count(), 1);
    EXPECT_EQ(note(0).Stichwort, QStringLiteral("Kopie Nr 0"));
    // The capture puts the note in its own category and, through the categoryRequested connection
    // in the rig, makes that category the current one.
    EXPECT_EQ(note(0).Kategorie, QStringLiteral("Aus Zwischenablage"));
    EXPECT_EQ(session.currentCategory(), QStringLiteral("Aus Zwischenablage"));
    EXPECT_EQ(editor->shownNote(), 0);
    // The capture's category becomes the store's first category entry, with the icon number the
    // test expects.
    EXPECT_EQ(session.store().categories().at(0).icon, 34);
}

TEST_F(NoteCommandsTest, OneNoteModeCollectsTheCopiesInOneNote)
{
    // Turning the mode on sends the hint that the rig keeps in catchOneHint.
    capture->sbCatchOneClick(true);
    EXPECT_EQ(catchOneHint, EditingTexts::CatchIntoOneNote);
    capture->start();
    for (const char *copied : {"eins", "zwei", "drei"}) {
        QApplication::clipboard()->setText(QString::fromLatin1(copied));
        EXPECT_TRUE(capture->watchClipboard());
    }
    ASSERT_EQ(session.store().notes().count(), 1);
    // Each copy returns true, but all three go into a single note, and its text ends up as the
    // last copy alone.
    EXPECT_EQ(note(0).Notiz, QStringLiteral("drei"));
    EXPECT_EQ(controls.memo1->toPlainText(), QStringLiteral("drei"));
}

TEST_F(NoteCommandsTest, CopyingAPrivateNoteNeedsThePasswordWhileCovered)
{
    protectWith(QStringLiteral("geheim"));
    const int index = addNote(QStringLiteral("Konto"),
                              ScrambleText(QStringLiteral("PIN 1234"), session.store().storedPassword()));
    session.store().notes()[index].Sichtschutz = QStringLiteral("-1");
    show(index);
    // The lock button is checked while a private note is covered.
    ASSERT_TRUE(controls.bnPassword->isChecked());

    // A wrong password shows the message and leaves the clipboard empty.
    ui.enter(QStringLiteral("falsch"));
    commands->copyText();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Falsches Passwort!"));
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());

    ui.enter(QStringLiteral("geheim"));
    commands->copyTitleAndText();
    // Title and text are joined with a blank line between them.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Konto\n\nPIN 1234"));
}

TEST_F(NoteCommandsTest, SavesTheTextOrTheSelectionAsTextFile)
{
    // With no note shown, nothing is saved and NothingToSave is reported.
    commands->saveAsTextFile();
    EXPECT_EQ(ui.texts(), QStringList{EditingTexts::NothingToSave});

    show(addNote(QStringLiteral("Brief"), QStringLiteral("Hallo\x02Welt")));
    const QString chosen = dir.filePath(QStringLiteral("brief.doc"));
    ui.enter(chosen);
    commands->saveAsTextFile();
    // The .doc name chosen is saved under .txt instead, and \x02 in the note becomes a newline in
    // the file.
    const auto saved = ReadTestFile(dir.filePath(QStringLiteral("brief.txt")));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, QByteArray("Hallo\nWelt"));
}

TEST_F(NoteCommandsTest, TheCreationDateChangesOnlyToTodayOrEarlier)
{
    const int index = addNote(QStringLiteral("Beleg"), {});
    show(index);
    QDate chosen;
    // The date comes from chosen, captured by reference, so setting chosen before each call
    // changes the answer. Unticking cbLastIsCreate keeps the change time from being set to the
    // creation date.
    runDialog = [&chosen](QDialog &dialog) {
        dialog.findChild<QDateEdit *>(QStringLiteral("mCal"))->setDate(chosen);
        dialog.findChild<QCheckBox *>(QStringLiteral("cbLastIsCreate"))->setChecked(false);
        return int(QDialog::Accepted);
    };
    // A date after the pinned day is refused, and CreateTime keeps its old value.
    chosen = QDate(2024, 3, 8);
    commands->changeCreationDate();
    EXPECT_EQ(note(index).CreateTime, QStringLiteral("20240307093000"));

    chosen = QDate(2024, 3, 6);
    commands->changeCreationDate();
    // An earlier day is taken, with the time of day kept from the old CreateTime.
    EXPECT_EQ(note(index).CreateTime, QStringLiteral("20240306093000"));
    EXPECT_EQ(note(index).LastTime, QStringLiteral("20240307093000")) << "the later change time stays";
}

TEST_F(NoteCommandsTest, ThePrivacyFlagScramblesAndUnscramblesTheStoredText)
{
    protectWith(QStringLiteral("geheim"));
    const int index = addNote(QStringLiteral("Zugang"), QStringLiteral("Benutzer anna\x02Kennwort"));
    show(index);
    EXPECT_TRUE(controls.PnSichtschutz->isHidden());

    // Ticking the box sets the flag to "-1", scrambles the stored text, covers the current page
    // and shows the privacy notice once.
    controls.cbSichtschutz->click();
    EXPECT_EQ(note(index).Sichtschutz, QStringLiteral("-1"));
    EXPECT_TRUE(note(index).Notiz.startsWith(QStringLiteral("@PSW@")));
    EXPECT_FALSE(controls.PnSichtschutz->isHidden()) << "the screen is on, so the note is covered";
    EXPECT_EQ(controls.PnSichtschutz->parentWidget(), controls.pc1->currentWidget());
    EXPECT_EQ(notices, QStringList{EditingTexts::PrivacyNoticeKey});

    // A wrong password when unticking leaves the flag, the box and the scrambled text as they are.
    ui.enter(QStringLiteral("falsch"));
    controls.cbSichtschutz->click();
    EXPECT_EQ(note(index).Sichtschutz, QStringLiteral("-1"));
    EXPECT_TRUE(controls.cbSichtschutz->isChecked());

    ui.enter(QStringLiteral("geheim"));
    controls.cbSichtschutz->click();
    EXPECT_EQ(note(index).Sichtschutz, QStringLiteral("0"));
    // Unscrambling gives back the stored text exactly, including the \x02 line separator.
    EXPECT_EQ(note(index).Notiz, QStringLiteral("Benutzer anna\x02Kennwort"));
    EXPECT_TRUE(controls.PnSichtschutz->isHidden());
}

TEST_F(NoteCommandsTest, ReleasingTheScreenNeedsThePasswordAndARightClickRelocks)
{
    protectWith(QStringLiteral("geheim"));
    const int index = addNote(QStringLiteral("Zugang"), {});
    session.store().notes()[index].Sichtschutz = QStringLiteral("-1");
    show(index);
    // Switching pages moves the cover onto the page that is now shown.
    controls.pc1->setCurrentWidget(controls.TabBilder);
    EXPECT_EQ(controls.PnSichtschutz->parentWidget(), controls.TabBilder) << "the cover follows the page";

    // An empty answer counts as a wrong password.
    ui.enter(QString());
    controls.bnPassword->click();
    EXPECT_TRUE(controls.bnPassword->isChecked());
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Falsches Passwort!"));

    ui.enter(QStringLiteral("geheim"));
    controls.bnPassword->click();
    EXPECT_FALSE(controls.bnPassword->isChecked());
    EXPECT_TRUE(controls.PnSichtschutz->isHidden());
    // A correct password uncovers the note and is kept in the session as the release token.
    EXPECT_EQ(session.releaseToken(), QStringLiteral("geheim"));

    // A right-click on the lock button covers the note again and clears the token.
    emit controls.bnPassword->customContextMenuRequested({});
    EXPECT_TRUE(controls.bnPassword->isChecked());
    EXPECT_TRUE(session.releaseToken().isEmpty());
    EXPECT_FALSE(controls.PnSichtschutz->isHidden());
    EXPECT_EQ(ui.texts().last(), EditingTexts::Relocked);
}

} // namespace
