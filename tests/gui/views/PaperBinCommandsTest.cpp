/*
 * Drives `PaperBinCommands` through the shared view rig. The tests cover moving notes into the bin
 * and undoing that, removing notes for good inside the bin, deleting under a filter shown over the
 * bin, emptying the bin with or without its linked files, and losing the undo entry when the file
 * closes. The fixture adds four notes, binds the commands to the menu, opens the view and selects
 * "Privat". After that, the scripted `ui` answers message boxes, `ui.hold` simulates modifier
 * keys, and steps pushed onto `dialogSteps` fill in the modal dialogs the commands open.
 */
#include "views/PaperBinCommands.h"
#include "TestFiles.h"
#include "ViewCommandsRig.h"
#include "views/FilterCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class PaperBinCommandsTest : public ViewCommandsRig
{
protected:
    PaperBinCommandsTest()
    {
        for (const char *title : {"Anton", "Berta", "Cäsar", "Dora"})
            addNote(QString::fromUtf8(title));
        commands.bindMenu(menu);
        open();
        selectCategory(QStringLiteral("Privat"));
    }

    // Sets the current index of the note list `sgNames`, which is the note the delete command acts
    // on when nothing is marked.
    void selectRow(int row) { controls.sgNames->setCurrentIndex(controls.sgNames->model()->index(row, 0)); }
    // The undo state is read from whether the `MNU_Rueck` menu action is enabled.
    bool undoEnabled() const { return menu.action(Command::MNU_Rueck)->isEnabled(); }

    PaperBinCommands commands{session, ui, runModal(), requests, list, categories, display};
};

TEST_F(PaperBinCommandsTest, DeletingMovesTheNoteIntoTheBinAndUndoBringsItBack)
{
    EXPECT_FALSE(undoEnabled());
    selectRow(1);
    // Queues "Yes" for the confirmation message the delete command shows.
    ui.answer(Interaction::Answer::Yes);
    commands.MNU_AdresseLoeschenClick();
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].text, QStringLiteral("Wollen Sie die aktuelle Notiz \r\rBerta\r\rwirklich in den "
                                                 "Papierkorb legen?"));
    // A `Deleted` value of 2 is what lands a note in the bin; the bin tests below expect -2 once a
    // note is removed for good.
    EXPECT_EQ(note(1).Deleted, 2);
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("Anton"), QStringLiteral("Cäsar"), QStringLiteral("Dora")}));
    // The list stays on its row, which now shows the next note.
    EXPECT_EQ(currentTitle(), QStringLiteral("Cäsar"));
    EXPECT_TRUE(session.isModified());
    EXPECT_TRUE(undoEnabled());

    ui.clear();
    // Undo is triggered through the menu action rather than a direct call, so this also checks
    // that `bindMenu` wired it up.
    menu.action(Command::MNU_Rueck)->trigger();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Eine Notiz wurde wieder hergestellt.")});
    EXPECT_EQ(note(1).Deleted, 0);
    EXPECT_EQ(rows().size(), 4);
    EXPECT_EQ(currentTitle(), QStringLiteral("Berta"));
    EXPECT_FALSE(undoEnabled());
}

TEST_F(PaperBinCommandsTest, TheSearchFieldKeepsNoTitleOfANoteThatIsNoLongerListed)
{
    // The third argument of the rig's `addNote` is left at its default here, so "Emil" is a live
    // note in "Arbeit".
    addNote(QStringLiteral("Emil"), QStringLiteral("Arbeit"));
    selectCategory(QStringLiteral("Arbeit"));
    // Selecting a category writes the current note's title into the search field. The test needs
    // that starting state before it deletes the only note listed.
    ASSERT_EQ(controls.txtSuchen->text(), QStringLiteral("Emil"));
    ui.answer(Interaction::Answer::Yes);
    commands.MNU_AdresseLoeschenClick();
    ASSERT_TRUE(rows().isEmpty());
    EXPECT_EQ(controls.txtSuchen->text(), QString());

    selectCategory(QStringLiteral("Privat"));
    ASSERT_EQ(controls.txtSuchen->text(), QStringLiteral("Anton"));
    // What closing the file leaves of the list.
    list.clear();
    EXPECT_EQ(controls.txtSuchen->text(), QString());
}

TEST_F(PaperBinCommandsTest, MarkedNotesShareOneNumberAndDeletingInTheBinRemovesForGood)
{
    // Two marked notes make the command show the scope dialog instead of a plain question. The
    // step picks `rb2`, the "all marked" choice, and confirms.
    session.store().notes()[0].Marked = true;
    session.store().notes()[3].Marked = true;
    dialogSteps.push_back([](QDialog &dialog) {
        dialog.findChild<QRadioButton *>(QStringLiteral("rb2"))->setChecked(true);
        dialog.findChild<QPushButton *>(QStringLiteral("bnOk"))->click();
    });
    commands.MNU_AdresseLoeschenClick();
    EXPECT_EQ(note(0).Deleted, 2);
    EXPECT_EQ(note(3).Deleted, 2);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Berta"), QStringLiteral("Cäsar")}));

    selectCategory(CategoryNames::PaperBin);
    ASSERT_EQ(rows().size(), 2);
    // With Shift held no question is shown, and deleting inside the bin sets `Deleted` to -2 for
    // good.
    ui.hold(Qt::ShiftModifier);
    // The marks are cleared and `Setmarked` refreshes the list's view of them, so the second
    // delete acts only on the current row (Anton) and leaves Dora.
    session.store().notes()[0].Marked = false;
    session.store().notes()[3].Marked = false;
    list.Setmarked();
    commands.MNU_AdresseLoeschenClick();
    EXPECT_TRUE(ui.shown().empty());
    EXPECT_EQ(note(0).Deleted, -2);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Dora")});
}

TEST_F(PaperBinCommandsTest, AFilterShownOverTheBinMovesLiveNotesIntoTheBin)
{
    // Emil is already in the bin, so the filter over the bin lists only the live note Anton.
    addNote(QStringLiteral("Emil"), QStringLiteral("Privat"), 2);
    FilterCommands filters{session, settings, ui, runModal(), requests, list, categories, display};
    selectCategory(CategoryNames::PaperBin);
    // A filter line reads description, field, comparison and value, each ended by `|`.
    filters.ApplyFilter(QStringLiteral("Alle A|Stichwort|=|anton|"));
    ASSERT_EQ(rows(), QStringList{QStringLiteral("Anton")});
    ui.hold(Qt::ShiftModifier);
    commands.MNU_AdresseLoeschenClick();
    // A positive `Deleted` shows that the live note was moved into the bin instead of being
    // removed.
    EXPECT_GT(note(0).Deleted, 0);
}

TEST_F(PaperBinCommandsTest, EmptyingTheBinRemovesItsNotesAndOptionallyTheirFiles)
{
    const QString linked = dir.filePath(QStringLiteral("angebot.pdf"));
    ASSERT_TRUE(WriteTestFile(linked));
    // `Dateiliste` holds a path and a label separated by character 0x03; this links a real file to
    // Berta so emptying the bin has a file it can delete.
    session.store().notes()[1].Dateiliste = linked + QChar(0x03) + QStringLiteral("Angebot");
    session.store().notes()[1].Deleted = 2;
    session.store().notes()[2].Deleted = 2;
    selectCategory(CategoryNames::PaperBin);
    ASSERT_EQ(rows().size(), 2);

    // The first run rejects the dialog, and nothing in the bin may change.
    dialogSteps.push_back([](QDialog &dialog) { dialog.reject(); });
    commands.mnu_delPaperbinClick();
    EXPECT_EQ(note(1).Deleted, 2);
    EXPECT_EQ(rows().size(), 2);

    QString filesInfo;
    dialogSteps.push_back([&filesInfo](QDialog &dialog) {
        filesInfo = dialog.findChild<QLabel *>(QStringLiteral("lbFilesInfo"))->text();
        // The checkbox asks for the linked files to be deleted as well, which the `QFile::exists`
        // check below confirms.
        dialog.findChild<QCheckBox *>(QStringLiteral("ckDeleteFiles"))->setChecked(true);
        dialog.findChild<QPushButton *>(QStringLiteral("bnYes"))->click();
    });
    commands.mnu_delPaperbinClick();
    EXPECT_EQ(filesInfo, QStringLiteral("(Allg. Dateien: 1, Bilddateien: 0)"));
    EXPECT_EQ(note(1).Deleted, -2);
    EXPECT_EQ(note(2).Deleted, -2);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(QFile::exists(linked));
    EXPECT_TRUE(session.isModified());
}

TEST_F(PaperBinCommandsTest, ClosingTheFileLeavesNothingToUndo)
{
    // Shift skips the question, so the delete goes ahead and leaves an undo entry for the close to
    // clear.
    ui.hold(Qt::ShiftModifier);
    commands.MNU_AdresseLoeschenClick();
    ASSERT_TRUE(undoEnabled());
    session.notifyFileClosed();
    EXPECT_FALSE(undoEnabled());
}

} // namespace
