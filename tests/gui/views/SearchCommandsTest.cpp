/*
 * Drives `SearchCommands` through the view rig. The find dialog's hits replace the list, and a
 * search with no hits leaves the list alone. Replacing asks about each hit and lists only the
 * notes that changed. Typing in the search field jumps to the first title with that prefix, and
 * arrow keys and Return in that field move the row or open the title editor. The fixture adds five
 * notes, one of them already in the bin, and opens the view on the live notes sorted by title.
 */
#include "views/SearchCommands.h"
#include "ViewCommandsRig.h"
#include "views/TitleEditor.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

class SearchCommandsTest : public ViewCommandsRig
{
protected:
    SearchCommandsTest()
    {
        addNote(QStringLiteral("Einkauf"));
        addNote(QStringLiteral("Garten"), QStringLiteral("Arbeit"));
        addNote(QStringLiteral("Gartenzaun"));
        addNote(QStringLiteral("Verein"), QStringLiteral("Arbeit"));
        addNote(QStringLiteral("Gartenfest im Papierkorb"), QStringLiteral("Privat"), 2);
        open();
    }

    // The search dialog as the user fills it; `replacement` switches to the page "Ersetzen".
    void find(const QString &text, const QString &field, const std::optional<QString> &replacement = {})
    {
        // The step captures `this` so it can record in `presetSeen` what the dialog showed before
        // the new text is typed over it.
        dialogSteps.push_back([this, text, field, replacement](QDialog &dialog) {
            presetSeen = dialog.findChild<QComboBox *>(QStringLiteral("txtFind"))->currentText();
            dialog.findChild<QComboBox *>(QStringLiteral("txtFind"))->setEditText(text);
            auto *fields = dialog.findChild<QComboBox *>(QStringLiteral("cbFields"));
            // The field is chosen by its label; a label the combo box does not hold gives index
            // -1.
            fields->setCurrentIndex(fields->findText(field));
            if (replacement) {
                dialog.findChild<QTabWidget *>(QStringLiteral("nb1"))->setCurrentIndex(1);
                dialog.findChild<QComboBox *>(QStringLiteral("txtReplace"))->setEditText(*replacement);
            }
            dialog.findChild<QPushButton *>(QStringLiteral("bnOK"))->click();
        });
        // Opens the find dialog; the step queued above fills it in and presses OK.
        commands.Suchen1Click();
    }

    void key(int code)
    {
        // The key press goes straight to the search field `txtSuchen`, with no modifiers.
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(controls.txtSuchen, &press);
    }

    SearchCommands commands{session, settings, ui, runModal(), requests, list, display, [] { return true; }};
    QString presetSeen;
};

TEST_F(SearchCommandsTest, HitsReplaceTheListAndNothingFoundLeavesIt)
{
    // The lower-case search still matches "Garten" and "Gartenzaun", but not the bin note
    // "Gartenfest im Papierkorb".
    find(QStringLiteral("garten"), QStringLiteral("Stichwort"));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Garten"), QStringLiteral("Gartenzaun")}));
    EXPECT_EQ(currentTitle(), QStringLiteral("Garten"));
    EXPECT_FALSE(controls.pnAuswahlInfo->isHidden());
    EXPECT_EQ(controls.pnAuswahlInfo->findChild<QPlainTextEdit *>(QStringLiteral("mAuswahl"))->toPlainText(),
              QStringLiteral("Filter = Suchergebnis von \"garten\""));
    EXPECT_TRUE(ui.texts().isEmpty());

    find(QStringLiteral("Zitrone"), QStringLiteral("Alle Felder"));
    // The dialog starts from the previous search text.
    EXPECT_EQ(presetSeen, QStringLiteral("garten"));
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Es wurde kein passender Text gefunden")});
    EXPECT_EQ(rows().size(), 2);
    EXPECT_FALSE(controls.pnAuswahlInfo->isHidden());

    // Selecting a category ends the result.
    selectCategory(QStringLiteral("Arbeit"));
    EXPECT_TRUE(controls.pnAuswahlInfo->isHidden());
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Garten"), QStringLiteral("Verein")}));
}

TEST_F(SearchCommandsTest, ReplacingListsTheChangedNotesAndSetsTheModifiedFlag)
{
    // One answer is queued per hit in title order: "Yes" replaces in "Garten" and "No" keeps
    // "Gartenzaun".
    ui.answer(Interaction::Answer::Yes);
    ui.answer(Interaction::Answer::No);
    find(QStringLiteral("Garten"), QStringLiteral("Stichwort"), QStringLiteral("Hof"));
    EXPECT_EQ(note(1).Stichwort, QStringLiteral("Hof"));
    EXPECT_EQ(note(2).Stichwort, QStringLiteral("Gartenzaun"));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Hof")});
    EXPECT_TRUE(session.isModified());
}

TEST_F(SearchCommandsTest, TypingJumpsToTheFirstTitleWithThePrefixAndKeysMoveTheRow)
{
    // "*.* Alle" lists the live notes by title.
    ASSERT_EQ(rows(), (QStringList{QStringLiteral("Einkauf"), QStringLiteral("Garten"),
                                   QStringLiteral("Gartenzaun"), QStringLiteral("Verein")}));
    controls.txtSuchen->clear();
    // The prefix matches regardless of case, so "gARTENz" lands on "Gartenzaun" in row 2.
    controls.txtSuchen->setText(QStringLiteral("gARTENz"));
    EXPECT_EQ(currentTitle(), QStringLiteral("Gartenzaun"));
    EXPECT_EQ(controls.sgNames->currentIndex().row(), 2);
    // The typed text stays while the search shows the note.
    EXPECT_EQ(controls.txtSuchen->text(), QStringLiteral("gARTENz"));

    // A prefix that matches no title leaves the current note where it was.
    controls.txtSuchen->setText(QStringLiteral("xyz"));
    EXPECT_EQ(currentTitle(), QStringLiteral("Gartenzaun"));

    key(Qt::Key_Down);
    EXPECT_EQ(currentTitle(), QStringLiteral("Verein"));
    EXPECT_EQ(controls.txtSuchen->text(), QStringLiteral("Verein"));
    EXPECT_EQ(controls.txtSuchen->selectedText(), QStringLiteral("Verein"));
    // Down on the last row stays on "Verein".
    key(Qt::Key_Down);
    EXPECT_EQ(currentTitle(), QStringLiteral("Verein"));
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(currentTitle(), QStringLiteral("Garten"));
    // Writing the shown note's title started no search of its own.
    EXPECT_EQ(controls.sgNames->currentIndex().row(), 1);

    // Return in the search field opens the title editor, which is found by its object name
    // "Edit1".
    key(Qt::Key_Return);
    auto *editor = window.findChild<TitleEditor *>(QStringLiteral("Edit1"));
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isHidden());
}

} // namespace
