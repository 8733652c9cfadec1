/*
 * Checks the editor panel on the EditingRig: how text that reaches the editor ends up in the note,
 * undo across note changes, the date and time shortcuts, the status line, and the find and replace
 * dialogs. SetUp pins the clock to a fixed moment, so change times and inserted dates can be
 * predicted, and TearDown releases it. The helpers fill the replace dialog's fields by object
 * name, click dialog buttons by object name, and place the caret by character position.
 */
#include "EditingRig.h"
#include "app/Clock.h"
#include "editing/EditingTexts.h"
#include "editing/NoteSearchDialog.h"
#include "editing/NoteText.h"
#include "store/Scrambler.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The fixture adds the pinned clock and dialog helpers to the rig.
class EditorPanelTest : public EditingRig
{
protected:
    void SetUp() override
    {
        EditingRig::SetUp();
        // The pinned moment sets both the LastTime written on every edit and the text that the
        // date and time keys insert.
        Clock::pinTo(QDateTime(QDate(2024, 3, 7), QTime(14, 5, 0)));
    }
    // Releasing the clock here keeps the pinned time from leaking into tests that follow.
    void TearDown() override { Clock::release(); }

    // Runs the replace dialog's buttons as the user would.
    void replaceDialog(const QString &find, const QString &replacement)
    {
        // Opens the dialog and fills in its two fields, but presses nothing; the tests click the
        // buttons themselves through press.
        editor->textEditor().openReplaceDialog();
        NoteSearchDialog &dialog = editor->textEditor().replaceDialog();
        dialog.findChild<QLineEdit *>(QStringLiteral("edFind"))->setText(find);
        dialog.findChild<QLineEdit *>(QStringLiteral("edReplace"))->setText(replacement);
    }
    void press(NoteSearchDialog &dialog, const char *button)
    {
        dialog.findChild<QPushButton *>(QString::fromLatin1(button))->click();
    }
    // Moves the caret without selecting anything. Positions count the characters of the text as
    // shown, where each stored \x02 is a single newline.
    void caretTo(int position)
    {
        QTextCursor cursor = controls.memo1->textCursor();
        cursor.setPosition(position);
        controls.memo1->setTextCursor(cursor);
    }
};

// Whatever reaches a private note, the editor shows exactly what the note now holds: every
// character survives scrambling, and a pasted field separator is shown as the blank it became.
TEST_F(EditorPanelTest, TheEditorShowsWhatThePrivateNoteStores)
{
    // With a stored password set and the flag at "-1", the note is private, so whatever the editor
    // writes into it is stored scrambled.
    const QString password = EncodePassword(QStringLiteral("geheim"));
    session.store().setStoredPassword(password);
    const int index = addNote(QStringLiteral("Geheim"), QString());
    session.store().notes()[index].Sichtschutz = QStringLiteral("-1");
    show(index);
    controls.memo1->setFocus();
    controls.memo1->insertPlainText(QStringLiteral("Torte \U0001F382 und \u00FF Ende\x01!"));

    const QString expected = QStringLiteral("Torte \U0001F382 und \u00FF Ende !");
    EXPECT_EQ(controls.memo1->toPlainText(), expected);
    // The stored form starts with ScrambledPrefix, and EditorNoteText with the same password must
    // turn it back into exactly the text on screen.
    EXPECT_TRUE(note(index).Notiz.startsWith(ScrambledPrefix));
    EXPECT_EQ(EditorNoteText(note(index).Notiz.toString(), password), expected);
}

TEST_F(EditorPanelTest, TypingAndUndoGoIntoTheNoteAtOnce)
{
    // The "!" typed into the other note leaves undo history behind; showing the second note must
    // throw that history away, so Ctrl+Z below only takes back the "d".
    const int other = addNote(QStringLiteral("Andere"), QStringLiteral("xyz"));
    const int index = addNote(QStringLiteral("Liste"), QStringLiteral("abc"));
    show(other);
    type(QStringLiteral("!"));
    show(index);
    caretTo(3);
    // Cleared here so that the check below shows it was the typing that marked the session as
    // modified.
    session.setModified(false);

    type(QStringLiteral("d"));
    EXPECT_EQ(note(index).Notiz, QStringLiteral("abcd"));
    // The pinned moment, written as digits for year, month, day, hour, minute and second.
    EXPECT_EQ(note(index).LastTime, QStringLiteral("20240307140500"));
    EXPECT_TRUE(session.isModified());

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(controls.memo1->toPlainText(), QStringLiteral("abc"));
    EXPECT_EQ(note(index).Notiz, QStringLiteral("abc")) << "leaving the note now keeps what is shown";

    // Showing a note again leaves nothing to undo.
    show(index);
    // Refreshed by hand so the button reflects the undo state right after show.
    editor->updateEditorButtons();
    EXPECT_FALSE(controls.bnUndo->isEnabled());
}

TEST_F(EditorPanelTest, DateAndTimeKeysInsertAndStore)
{
    // The literal is split because "\x02E" would otherwise be read as a single hex escape, since E
    // is a hex digit; the split ends the escape after 02.
    const int index = addNote(QStringLiteral("Tag"), QStringLiteral("\x02"
                                                                    "Ende"));
    show(index);
    // With the caret at the start, the date and the time both go in before the line break, and the
    // editor shows one blank between them.
    caretTo(0);
    key(Qt::Key_D, Qt::ControlModifier);
    key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(controls.memo1->toPlainText(), QStringLiteral("07.03.2024 14:05\nEnde"));
    // The line break the editor shows is stored again as \x02, and it is split in the same way as
    // above.
    EXPECT_EQ(note(index).Notiz, QStringLiteral("07.03.2024 14:05\x02"
                                                "Ende"));
}

TEST_F(EditorPanelTest, StatusLineOfAnEmptyEditorAndOfASelection)
{
    show(addNote(QStringLiteral("Leer"), {}));
    editor->updateEditorStatusLine();
    EXPECT_EQ(controls.lbMemoPos->text(), QStringLiteral("Zeile 1 / Spalte 1 ( 1 von 0 Zeichen )"));

    show(addNote(QStringLiteral("Zwei"), QStringLiteral("eins\x02zwei drei")));
    QTextCursor cursor = controls.memo1->textCursor();
    cursor.setPosition(9);
    cursor.setPosition(13, QTextCursor::KeepAnchor);
    controls.memo1->setTextCursor(cursor);
    editor->updateEditorStatusLine();
    // Line and column come from the caret at 13 (13 - 5 = 8, shown counted from 1 as 9). The 10 is
    // the selection start 9 counted from 1, 14 counts the newline, and 4 characters are selected.
    EXPECT_EQ(controls.lbMemoPos->text(),
              QStringLiteral("Zeile 2 / Spalte 9 ( 10 von 14 Zeichen, [ 4 ] markiert )"));
}

TEST_F(EditorPanelTest, ReplaceAllCountsAndEndsWhenTheReplacementHoldsTheSearchText)
{
    // The search "katze" matches "Katze" whatever the case. The replacement itself contains the
    // search text, so replacing has to stop after the three original matches instead of finding
    // its own output again.
    const int index = addNote(QStringLiteral("Tiere"), QStringLiteral("xKatze Katze Katze"));
    show(index);
    caretTo(0);
    replaceDialog(QStringLiteral("katze"), QStringLiteral("Katzenklo"));
    press(editor->textEditor().replaceDialog(), "bnReplaceAll");
    // Replace All before any Find only asks the user to search first and changes nothing.
    EXPECT_EQ(ui.texts(), QStringList{EditingTexts::FindFirst});

    press(editor->textEditor().replaceDialog(), "bnFind");
    press(editor->textEditor().replaceDialog(), "bnReplaceAll");
    EXPECT_EQ(note(index).Notiz, QStringLiteral("xKatzenklo Katzenklo Katzenklo"));
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Es wurden 3 Begriffe ersetzt!"));
}

// The replace dialog's Find, starting from the caret at 0, does not report the "a" at position 0,
// but the find dialog does, and it ignores case in doing so.
TEST_F(EditorPanelTest, OnlyTheFindDialogFindsTheFirstCharacterFromTheStart)
{
    show(addNote(QStringLiteral("Anfang"), QStringLiteral("abc")));
    caretTo(0);
    replaceDialog(QStringLiteral("a"), QStringLiteral("b"));
    press(editor->textEditor().replaceDialog(), "bnFind");
    EXPECT_EQ(ui.texts(), QStringList{EditingTexts::NothingFound});

    caretTo(0);
    editor->textEditor()
        .findDialog()
        .findChild<QLineEdit *>(QStringLiteral("edFind"))
        ->setText(QStringLiteral("A"));
    press(editor->textEditor().findDialog(), "bnFind");
    EXPECT_EQ(controls.memo1->textCursor().selectedText(), QStringLiteral("a"));
    // "abc" holds only one "a", so a second Find reports that nothing was found.
    press(editor->textEditor().findDialog(), "bnFind");
    EXPECT_EQ(ui.texts().last(), EditingTexts::NothingFound);
}

} // namespace
