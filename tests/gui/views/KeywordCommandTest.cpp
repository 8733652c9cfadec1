/*
 * Tests the keyword dialog on a one-note file whose note has the keyword "alt". typeKeywords first
 * checks that the dialog's memo shows the stored keyword, then replaces the text and presses the
 * named button.
 */
#include "views/KeywordCommand.h"
#include "ViewCommandsRig.h"
#include "editing/EditorPanel.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class KeywordCommandTest : public ViewCommandsRig
{
protected:
    KeywordCommandTest()
    {
        // The editor's note page goes into the tab control before the note is added and the file
        // opened.
        frame.pc1->addTab(editor.notePage(), QString());
        addNote(QStringLiteral("Einkauf"));
        session.store().notes()[0].Schlagwort = QStringLiteral("alt");
        open();
    }

    static DialogStep typeKeywords(const QString &text, const char *button)
    {
        return [=](QDialog &dialog) {
            auto *memo = dialog.findChild<QPlainTextEdit *>(QStringLiteral("mSchlagwort"));
            EXPECT_EQ(memo->toPlainText(), QStringLiteral("alt"));
            memo->setPlainText(text);
            dialog.findChild<QPushButton *>(QString::fromLatin1(button))->click();
        };
    }

    EditorPanel editor{window, session, ui};
    KeywordCommand command{session, settings.file(), ui, runModal(), editor};
};

TEST_F(KeywordCommandTest, OkStoresTheCleanedKeywordsAndCancelChangesNothing)
{
    // Cancel discards the typed text and leaves the session unmodified.
    dialogSteps.push_back(typeKeywords(QStringLiteral("neu"), "bnCancel"));
    command.mnu_SchlagwortClick();
    EXPECT_EQ(note(0).Schlagwort, QStringLiteral("alt"));
    EXPECT_FALSE(session.isModified());

    const QString lastTime = note(0).LastTime;
    dialogSteps.push_back(typeKeywords(QStringLiteral("  Haus,\nGarten  Hof \n"), "bnOk"));
    command.mnu_SchlagwortClick();
    // Cleaning trims the outer whitespace and turns line breaks into spaces ("Haus,\nGarten"
    // becomes "Haus, Garten") but keeps inner double spaces.
    EXPECT_EQ(note(0).Schlagwort, QStringLiteral("Haus, Garten  Hof"));
    // The keyword label shows the stored text with two leading spaces.
    EXPECT_EQ(controls.pnSchlagwort->text(), QStringLiteral("  Haus, Garten  Hof"));
    // Editing keywords leaves the note's LastTime as it was, yet the session counts as modified.
    EXPECT_EQ(note(0).LastTime, lastTime);
    EXPECT_TRUE(session.isModified());
}

TEST_F(KeywordCommandTest, AnEmptyListOffersNothingToEdit)
{
    selectCategory(QStringLiteral("Arbeit"));
    // The assertion makes sure the view is really empty before the command runs.
    ASSERT_TRUE(session.store().view().isEmpty());
    command.mnu_SchlagwortClick();
    EXPECT_TRUE(dialogSteps.empty());
}

} // namespace
