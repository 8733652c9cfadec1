/*
 * Checks the export and import wizards of ExchangeDialogs without showing them: each dialog the
 * commands would run goes in turn to the next function queued on DialogScript, which fills
 * controls found by object name and clicks buttons. ScriptedInteraction supplies the queued
 * answers to prompts and records every message shown, and help page requests are collected in
 * helpPages. The fixture store holds three notes in "Privat", the third with Deleted set to 2, and
 * two categories, one of them "@ Papierkorb"; the data directories point at the temporary
 * directory.
 */
#include "exchange/ExchangeDialogs.h"
#include "DialogScript.h"
#include "QStringPrinter.h"
#include "ScriptedInteraction.h"
#include "TestFiles.h"
#include "app/AppSettings.h"
#include "app/Directories.h"
#include "app/Session.h"
#include "output/ExportTexts.h"
#include "output/ImportTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

// A missing control is reported as a failure with its name, but whatever was found is still
// returned.
template <typename T> T *control(QDialog &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void click(QDialog &dialog, const char *button)
{
    control<QAbstractButton>(dialog, button)->click();
}

QString stepText(QDialog &dialog)
{
    return control<QLabel>(dialog, "lbSteps")->text();
}

// Two notes in "Privat", one in the paper bin, all shown; our dialogs are handed to the scripted
// steps in order instead of being shown.
class ExchangeDialogsTest : public ::testing::Test
{
protected:
    // The members are built in the order they are declared, so dir already exists for the settings
    // path, and everything handed to commands is constructed before it.
    ExchangeDialogsTest()
        : settings(dir.filePath("quillbox.ini")),
          commands(
              session, ui, settings, directories, [this](QDialog &d) { return runDialog(d); },
              [this](const QString &page) { helpPages << page; }, nullptr)
    {
        // The default export file is looked for here, so the first export page suggests Export.txt
        // in this directory.
        directories.programDataDir = dir.path();
        directories.defaultDataDir = dir.path();
        NoteStore &store = session.store();
        // The semicolon in the first title is the separator of the default export; the export
        // writes it as a blank, which is why the file checked below holds "Zweite  Notiz" with two
        // blanks.
        for (const auto &[title, deleted] : {std::pair{"Zweite; Notiz", 0}, {"Erste", 0}, {"Gelöscht", 2}}) {
            TNotiz note = NoteStore::newNote();
            note.Stichwort = QString::fromUtf8(title);
            note.Kategorie = "Privat";
            note.Deleted = deleted;
            store.addNewNote(note);
        }
        CategoryEntry privat;
        privat.path = "Privat";
        store.categories().add(privat);
        CategoryEntry bin;
        // The bin category is left out of the import's category list, which offers only "Privat".
        bin.path = "@ Papierkorb";
        store.categories().add(bin);
    }

    // Each dialog is handed to the next queued step, which is used up by running it; the test
    // checks that none are left over.
    int runDialog(QDialog &dialog) { return steps.run(dialog); }

    QTemporaryDir dir;
    Directories directories;
    Session session;
    ScriptedInteraction ui;
    AppSettings settings;
    QStringList helpPages;
    DialogScript steps;
    ExchangeDialogs commands;
};

TEST_F(ExchangeDialogsTest, ExportLeadsThroughItsStepsAndWritesTheChosenFields)
{
    const QString target = dir.filePath("aus.txt");
    steps.push_back([&](QDialog &d) {
        EXPECT_EQ(control<QLineEdit>(d, "txtDateiName")->text(), dir.filePath("Export.txt"));
        // Back is disabled on the first page; an empty file name gives FileNameMissing and stays
        // on step 1.
        EXPECT_FALSE(control<QPushButton>(d, "bnBack")->isEnabled());
        control<QLineEdit>(d, "txtDateiName")->clear();
        click(d, "bnWeiter");
        EXPECT_EQ(ui.texts().value(0), ExportTexts::FileNameMissing);
        EXPECT_EQ(stepText(d), "1. Arbeitsschritt: Dateinamen und Trennzeichen angeben...");

        control<QLineEdit>(d, "txtDateiName")->setText(target);
        click(d, "bnWeiter");
        EXPECT_EQ(stepText(d), "2. Felder und Feldnamen festlegen...");
        EXPECT_TRUE(control<QPushButton>(d, "bnSearch")->isHidden());
        auto *kind = control<QComboBox>(d, "cb1");
        kind->setCurrentIndex(1);
        // Setting the index by code does not send activated in Qt, so the test sends it to choose
        // the second kind as a user would.
        emit kind->activated(1);
        click(d, "bnWeiter");
        EXPECT_EQ(ui.texts().value(1), ExportTexts::AssignmentMissing);

        auto *grid = control<QTableWidget>(d, "sgAssign");
        // After the drag, item(0, 1) already reads Notiz and item(4, 1) reads Stichwort, so the
        // dialog moves the rows themselves to follow the drag.
        grid->verticalHeader()->moveSection(6, 0); // Notiz dragged to the top
        EXPECT_EQ(grid->item(0, 1)->text(), "Notiz");
        EXPECT_EQ(grid->item(4, 1)->text(), "Stichwort");
        // A click in column 0 marks the field for export and fills column 2 with the field's name;
        // a click in column 2 asks for a new name through ui.
        emit grid->cellClicked(4, 0); // Stichwort exported under its name
        EXPECT_EQ(grid->item(4, 0)->text(), "ja");
        EXPECT_EQ(grid->item(4, 2)->text(), "Stichwort");
        ui.enter("Titel");
        emit grid->cellClicked(4, 2);
        EXPECT_EQ(grid->item(4, 2)->text(), "Titel");
        emit grid->cellClicked(0, 0); // and Notiz, now first
        EXPECT_EQ(grid->verticalHeader()->visualIndex(0), 0);
        click(d, "bnWeiter");
        EXPECT_EQ(stepText(d), "3. Exportvorgang starten...");
        // Weiter is disabled on the last page; Help records its page name, and Ok runs the export.
        EXPECT_FALSE(control<QPushButton>(d, "bnWeiter")->isEnabled());
        click(d, "bnHelp");
        click(d, "bnOk");
    });
    commands.exportNotes();

    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(helpPages, QStringList{"Exportieren.htm"});
    // The header follows the grid order with the new name. The notes have no text, so the Notiz
    // column is empty, and the note with Deleted 2 is left out.
    EXPECT_EQ(TestFileBytes(target), "Notiz;Titel\n;Erste\n;Zweite  Notiz\n");
    EXPECT_EQ(ui.texts().last(), "Insgesamt 2 Notizen exportiert!");
    // The target file is remembered in the settings for the next export.
    EXPECT_EQ(settings.exportFileName(directories), target);
}

TEST_F(ExchangeDialogsTest, SchemeSavedOnTheLastPageLoadsBackOnTheFirst)
{
    // The scheme is saved with ".EPF" added to this name.
    const QString scheme = dir.filePath("titel");
    steps.push_back([&](QDialog &d) {
        control<QRadioButton>(d, "optKommas")->setChecked(true);
        click(d, "bnWeiter");
        click(d, "bnWeiter");
        ui.enter(scheme);
        // BitBtn1 on the last page asks for the scheme name and saves it; reject then closes
        // without exporting.
        click(d, "BitBtn1");
        d.reject();
    });
    commands.exportNotes();
    ASSERT_TRUE(QFile::exists(scheme + ".EPF"));

    steps.push_back([&](QDialog &d) {
        // A new run starts with semicolons again, and only loading the scheme through bnSearch
        // brings the commas back.
        EXPECT_TRUE(control<QRadioButton>(d, "optSemikolons")->isChecked());
        ui.enter(scheme + ".EPF");
        click(d, "bnSearch");
        EXPECT_TRUE(control<QRadioButton>(d, "optKommas")->isChecked());
        d.reject();
    });
    commands.exportNotes();
    EXPECT_TRUE(steps.empty());
}

TEST_F(ExchangeDialogsTest, ImportAssignsColumnsAsksForTheCategoryAndAddsMarkedNotes)
{
    const QString source = dir.filePath("liste.txt");
    // The file has a header line, a line of blanks, and two data lines.
    ASSERT_TRUE(WriteTestFile(source, "Stichwort;NOTIZ\nAnna;eins\n  \nBen;zwei\n"));
    int announced = 0;
    QObject::connect(&commands, &ExchangeDialogs::notesImported, [&](int count) { announced = count; });

    steps.push_back([&](QDialog &d) {
        // A missing file gives fileNotFound and keeps the wizard on step 1.
        control<QLineEdit>(d, "txtDateiName")->setText(dir.filePath("fehlt.txt"));
        click(d, "bnWeiter");
        EXPECT_EQ(ui.texts().value(0), ImportTexts::fileNotFound(dir.filePath("fehlt.txt")));
        control<QLineEdit>(d, "txtDateiName")->setText(source);
        click(d, "bnWeiter");
        EXPECT_EQ(stepText(d), "2. Arbeitsschritt: Feldtrennzeichen bestimmen...");
        click(d, "bnWeiter");
        click(d, "bnWeiter");
        EXPECT_EQ(stepText(d), "4. Arbeitsschritt: Feldzuordnung vornehmen...");
        EXPECT_EQ(control<QListWidget>(d, "lbImportFields")->count(), 2);
        auto *sample = control<QTableWidget>(d, "sgData");
        // The line of blanks shows as an empty row in the sample, and the header line is marked to
        // be skipped.
        EXPECT_EQ(sample->item(2, 0), nullptr); // the blank line
        ASSERT_NE(sample->item(3, 0), nullptr);
        EXPECT_EQ(sample->item(3, 0)->text(), "Ben");
        EXPECT_TRUE(control<QCheckBox>(d, "CbSkipFirst")->isChecked());
        click(d, "bnWeiter");
        EXPECT_EQ(ui.texts().value(1), ImportTexts::AssignmentMissing);

        auto *grid = control<QTableWidget>(d, "sgAssign");
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, "s");
        QCoreApplication::sendEvent(grid, &typed);
        // Typing "s" moves the current row to row 3, the row of Stichwort.
        EXPECT_EQ(grid->currentRow(), 3);
        click(d, "sbAssignAll");
        EXPECT_EQ(grid->item(3, 1)->text(), "Stichwort {F1}");
        // Assign All pairs the file's columns with fields of the same name whatever the case, so
        // "NOTIZ" goes to the Notiz row, each tagged with its column number.
        EXPECT_EQ(grid->item(6, 1)->text(), "NOTIZ {F2}");
        click(d, "bnWeiter");
        click(d, "bnStart");
    });
    steps.push_back([&](QDialog &d) {
        auto *categories = control<QComboBox>(d, "cboKat");
        EXPECT_EQ(categories->currentText(), "Privat"); // the file's categories, not the paper bin
        EXPECT_EQ(categories->count(), 1);
        categories->setEditText("Kontakte");
        // The category typed in, which is not among those offered, is the one the imported notes
        // get.
        click(d, "Command2");
    });
    commands.importNotes();

    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(ui.texts().last(), "Insgesamt 2 Notizen importiert!");
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(settings.importFileName(), source);
    const NoteCollection &notes = session.store().notes();
    // Three existing notes plus two imported ones; the header and the blank line add no notes.
    ASSERT_EQ(notes.count(), 5);
    EXPECT_EQ(notes[3].Stichwort + '|' + notes[3].Notiz.toString() + '|' + notes[3].Kategorie, "Anna|eins|Kontakte");
    // The new note after the three existing ones gets ID 5.
    EXPECT_EQ(notes[4].ID, 5);
    EXPECT_TRUE(notes[3].Marked && notes[4].Marked);
    EXPECT_TRUE(session.isModified());
}

} // namespace
