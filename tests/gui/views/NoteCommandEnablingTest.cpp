/*
 * Tests NoteCommandEnabling. Its states() turns facts about the file and its view into enabled
 * flags keyed by object name. EnableNoteCommands applies those flags to menu actions, submenus and
 * named controls under the window, and returns a list that must not name controls that exist.
 */
#include "views/NoteCommandEnabling.h"
#include "app/MainMenu.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

namespace {

// A std::map makes at() throw for a name without a row, so a missing row fails the test instead of
// reading as false.
std::map<QString, bool> statesOf(const NoteCommandEnabling::Facts &facts)
{
    const auto states = NoteCommandEnabling::states(facts);
    return {states.begin(), states.end()};
}

TEST(NoteCommandEnablingTest, TheRowsDecideInTheirOrder)
{
    NoteCommandEnabling::Facts emptyView; // a file whose view is empty but which holds live notes
    // Chained assignment sets all three facts; all the others keep their defaults.
    emptyView.collectionHasNotes = emptyView.fileOpen = emptyView.hasLiveNote = true;
    auto states = statesOf(emptyView);
    // With an empty view, editing and e-mail are off, while saving, filtering and marks stay
    // available because the file holds live notes.
    EXPECT_FALSE(states.at(QStringLiteral("MNU_Edit")));
    EXPECT_FALSE(states.at(QStringLiteral("mnuMain_SendEMail")));
    EXPECT_TRUE(states.at(QStringLiteral("bnSave")));
    EXPECT_TRUE(states.at(QStringLiteral("Auswahl1")));
    EXPECT_TRUE(states.at(QStringLiteral("Markierung1")));

    // Copied from emptyView, so only the two facts set below differ.
    NoteCommandEnabling::Facts allInBin = emptyView; // the paper bin's view of a file without live notes
    allInBin.on = true;
    allInBin.hasLiveNote = false;
    states = statesOf(allInBin);
    EXPECT_TRUE(states.at(QStringLiteral("bnSave")));
    // Without live notes, showing all notes is off even though saving stays possible.
    EXPECT_FALSE(states.at(QStringLiteral("Alleanzeigen1")));

    NoteCommandEnabling::Facts newFile; // open, but not a single note
    newFile.fileOpen = true;
    // With only fileOpen set, every command that needs notes is off but a new address can still be
    // created.
    states = statesOf(newFile);
    for (const char *name : {"Auswahl1", "Alleanzeigen1", "bnFind", "Suchen1", "mnu_KatFromFile", "Ansicht1",
                             "MNU_Notiz", "bnSelect"})
        EXPECT_FALSE(states.at(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(states.at(QStringLiteral("MNU_AdresseNeu")));
}

TEST(NoteCommandEnablingTest, OnlyEntriesWithACommandAreEnabledAndTheEditorIsEmptied)
{
    QMainWindow window;
    MainMenu menu(window);
    // Controls of the panels, found by their names.
    struct
    {
        QLineEdit *txtSuchen;
        QPlainTextEdit *memo1;
    } controls{new QLineEdit(&window), new QPlainTextEdit(&window)};
    controls.txtSuchen->setObjectName(QStringLiteral("txtSuchen"));
    controls.memo1->setObjectName(QStringLiteral("memo1"));
    // Only MNU_Edit gets a command; the empty lambda is enough to count as bound.
    menu.bind(Command::MNU_Edit, &window, [] {});
    controls.memo1->setPlainText(QStringLiteral("alter Text"));

    NoteCommandEnabling::Facts facts;
    facts.on = facts.collectionHasNotes = facts.fileOpen = facts.hasLiveNote = true;
    const QStringList missing = NoteCommandEnabling::EnableNoteCommands(facts, menu, window);
    EXPECT_TRUE(menu.action(Command::MNU_Edit)->isEnabled());
    // The facts would allow it, but MNU_Export has no bound command.
    EXPECT_FALSE(menu.action(Command::MNU_Export)->isEnabled()); // no command yet
    // A submenu is switched through its menuAction.
    EXPECT_TRUE(menu.menu(QStringLiteral("Markierung1"))->menuAction()->isEnabled());
    EXPECT_TRUE(controls.txtSuchen->isEnabled());
    EXPECT_FALSE(missing.contains(QStringLiteral("txtSuchen")));

    // fileOpen stays true; only the facts about notes are dropped.
    facts.on = facts.collectionHasNotes = facts.hasLiveNote = false;
    NoteCommandEnabling::EnableNoteCommands(facts, menu, window);
    EXPECT_FALSE(menu.action(Command::MNU_Edit)->isEnabled());
    EXPECT_FALSE(menu.menu(QStringLiteral("Markierung1"))->menuAction()->isEnabled());
    EXPECT_FALSE(controls.txtSuchen->isEnabled());
    // Disabling the note commands also clears the editor memo1.
    EXPECT_TRUE(controls.memo1->toPlainText().isEmpty());
}

} // namespace
