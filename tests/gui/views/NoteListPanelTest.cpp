/*
 * Tests the note list panel in a main window. It covers status panels, marks and their files, keys
 * in the grid, the inline title editor, the date column, the drawing of an empty view and the
 * list's popup menu. show() appends notes in category "Haus & Hof", puts them in the view and
 * shows that category. The menu commands used by the tests reach the panel because the constructor
 * binds the marks menu and the select button, and attaches showMarkedOrAll to that button.
 */
#include "views/NoteListPanel.h"
#include "../PanelRig.h"
#include "app/MainMenu.h"
#include "views/CategoryNames.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// A main window with the note list bound to its menu, and a small file: the titles given, all in
// the category "Haus & Hof", shown in that category.
class NoteListPanelTest : public PanelRig
{
protected:
    NoteListPanelTest()
    {
        session.setCurrentFileName(dir.filePath(QStringLiteral("notes.dbqbx")));
        wireViews(nullptr, panel);
        // dir.path() becomes the start directory that the mark file choosers report in
        // lastFileRequest.
        panel.bindMarksMenu(menu, dir.path());
        panel.bindSelectButton(bnSelect);
        menu.attach(Command::showMarkedOrAll, &bnSelect);
    }

    void show(std::initializer_list<const char *> titles)
    {
        std::vector<int> indices;
        for (const char *title : titles) {
            TNotiz note;
            note.ID = store().nextId();
            note.Stichwort = QString::fromUtf8(title);
            note.Kategorie = QStringLiteral("Haus & Hof");
            // append returns the index of the new note, and showInView takes these indices.
            indices.push_back(store().notes().append(note));
        }
        store().showInView(indices);
        panel.showView(QStringLiteral("Haus & Hof"));
    }

    NoteStore &store() { return session.store(); }
    QWidget *titleEditor() { return window.findChild<QWidget *>(QStringLiteral("Edit1")); }

    void press(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               const QString &text = QString())
    {
        // The text argument carries the typed character that type-ahead reads; keys without text
        // pass an empty string.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &event);
    }
    void trigger(Command command) { menu.action(command)->trigger(); }

    MainMenu menu{window};
    NoteListPanel panel{session, icons, ui};
    QToolButton bnSelect;
};

TEST_F(NoteListPanelTest, StatusPanelsShowRowCountsSelectionAndMarks)
{
    // Fifteen notes outside the view bring the file total to 25 against 10 in the view.
    for (int i = 0; i < 15; ++i) {
        TNotiz other;
        other.ID = store().nextId();
        store().notes().append(other);
    }
    show({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
    store().view().setCurrentPosition(2);
    session.markModified();
    panel.showNoteWithId(currentNote().ID);

    // Position 2 shows as 3 (counted from one), 10 in the view, 25 in the file; the "*" comes from
    // markModified.
    EXPECT_EQ(controls.IDText->text(), QStringLiteral(" * 3 von 10 / 25"));
    EXPECT_EQ(controls.pnAuswahl->text(), QStringLiteral(" Kategorie = Haus & Hof"));
    EXPECT_EQ(controls.pMarked->text(), QStringLiteral("0 ma"));
    EXPECT_EQ(controls.pMarked->palette().color(QPalette::WindowText), QColor(Qt::gray));

    trigger(Command::markCurrent);
    EXPECT_TRUE(currentNote().Marked);
    EXPECT_EQ(controls.pMarked->text(), QStringLiteral("1 ma"));
    EXPECT_EQ(controls.pMarked->palette().color(QPalette::WindowText), QColor(Qt::black));
}

TEST_F(NoteListPanelTest, MarkAllAndUnmarkAllShareOneHandlerThatReleasesTheButton)
{
    show({"a", "b", "c"});
    trigger(Command::AlleMarkieren1);
    EXPECT_EQ(controls.pMarked->text(), QStringLiteral("3 ma"));
    // Turning on show-only-marked before unmarking lets the test see that unmarkAll turns it off
    // again, on the button and in the session.
    panel.setShowOnlyMarked(true);
    trigger(Command::unmarkAll);
    EXPECT_EQ(controls.pMarked->text(), QStringLiteral("0 ma"));
    EXPECT_FALSE(bnSelect.isChecked());
    EXPECT_FALSE(session.showsOnlyMarked());
}

TEST_F(NoteListPanelTest, ShowingOnlyMarkedNotesWithoutMarksExplainsAndReleases)
{
    show({"a", "b"});
    int rebuilds = 0;
    QObject::connect(&panel, &NoteListPanel::viewRebuildRequested, [&rebuilds] { ++rebuilds; });

    // Clicking with no marked notes releases the button, requests no rebuild and shows one
    // explanation.
    bnSelect.click();
    EXPECT_FALSE(bnSelect.isChecked());
    EXPECT_EQ(rebuilds, 0);
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts().front().startsWith(
        QStringLiteral("Es wurde der Befehl aufgerufen, nur markierte Notizen anzuzeigen, es sind\raber")));

    trigger(Command::markCurrent);
    // With a marked note, the same command keeps the button checked and requests exactly one
    // rebuild.
    trigger(Command::showMarkedOrAll);
    EXPECT_TRUE(bnSelect.isChecked());
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(NoteListPanelTest, MarksAreSavedAndRestoredThroughTheFileChoosers)
{
    show({"a", "b", "c"});
    trigger(Command::markCurrent);
    const int markedId = currentNote().ID;
    // enter supplies the path the next file chooser returns. Saving gets "auswahl" without an
    // extension, while restoring reads "auswahl.MAK".
    ui.enter(dir.filePath(QStringLiteral("auswahl")));
    trigger(Command::saveMarks);
    EXPECT_EQ(ui.lastFileRequest.startDirectory, dir.path());
    // The filter lists the extension in both lower and upper case.
    EXPECT_EQ(ui.lastFileRequest.filter, QStringLiteral("Markierungsdateien (*.mak *.MAK)"));

    trigger(Command::unmarkAll);
    ui.enter(dir.filePath(QStringLiteral("auswahl.MAK")));
    trigger(Command::restoreMarks);
    EXPECT_TRUE(currentNote().Marked);
    EXPECT_EQ(currentNote().ID, markedId);
    EXPECT_EQ(controls.pMarked->text(), QStringLiteral("1 ma"));
}

TEST_F(NoteListPanelTest, KeysOfTheListTypeAheadAndAskForCommands)
{
    show({"Birne", "Apfel", "Banane", "Kiwi"});
    QTableView *grid = controls.sgNames;
    // The view is sorted by title (Apfel, Banane, Birne, Kiwi). Each "b" moves to the next title
    // starting with b: Banane, then Birne. Alt+B does not count as typing.
    press(grid, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    EXPECT_EQ(currentNote().Stichwort, QStringLiteral("Banane"));
    press(grid, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    EXPECT_EQ(currentNote().Stichwort, QStringLiteral("Birne"));
    press(grid, Qt::Key_B, Qt::AltModifier, QStringLiteral("b"));
    EXPECT_EQ(currentNote().Stichwort, QStringLiteral("Birne"));

    QStringList asked;
    QObject::connect(&panel, &NoteListPanel::deleteRequested, [&asked] { asked << "delete"; });
    QObject::connect(&panel, &NoteListPanel::newNoteRequested, [&asked] { asked << "new"; });
    QObject::connect(&panel, &NoteListPanel::findRequested, [&asked] { asked << "find"; });
    press(grid, Qt::Key_Delete);
    press(grid, Qt::Key_Insert);
    // "\x06" is the character Ctrl+F produces; with Control held the key asks for find instead of
    // starting type-ahead.
    press(grid, Qt::Key_F, Qt::ControlModifier, QStringLiteral("\x06"));
    EXPECT_EQ(asked, (QStringList{"delete", "new", "find"}));

    // Shift+Insert opens the title editor instead of requesting a new note.
    press(grid, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_TRUE(titleEditor()->isVisibleTo(&window));
}

TEST_F(NoteListPanelTest, TheTitleEditorCommitsRefusesEmptyTextAndCancels)
{
    show({"Apfel", "Birne", "Kiwi"});
    auto *editor = qobject_cast<QLineEdit *>(titleEditor());
    ASSERT_TRUE(editor);
    int titled = 0;
    QObject::connect(&panel, &NoteListPanel::newNoteTitled, [&titled] { ++titled; });

    // Escape keeps the title.
    panel.editTitle(TitleEditKind::ExistingNote);
    // Editing an existing note preloads its title.
    EXPECT_EQ(editor->text(), QStringLiteral("Apfel"));
    editor->setText(QStringLiteral("Zitrone"));
    press(editor, Qt::Key_Down); // stays in the field; the list below does not move on
    EXPECT_EQ(currentNote().Stichwort, QStringLiteral("Apfel"));
    press(editor, Qt::Key_Escape);
    // Escape hides the editor and leaves the title unchanged.
    EXPECT_FALSE(editor->isVisibleTo(&window));
    EXPECT_EQ(currentNote().Stichwort, QStringLiteral("Apfel"));

    // An empty title is refused with a message.
    panel.editTitle(TitleEditKind::ExistingNote);
    editor->clear();
    press(editor, Qt::Key_Return);
    // Return with an empty field shows a message and changes neither the title nor the modified
    // flag.
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Sie sollten hier einen Text eingeben!")});
    EXPECT_EQ(currentNote().Stichwort, QStringLiteral("Apfel"));
    EXPECT_FALSE(session.isModified());

    // Return commits: the note moves to its new place and stays current.
    panel.editTitle(TitleEditKind::NewNote);
    editor->setText(QStringLiteral("Zitrone"));
    press(editor, Qt::Key_Return);
    EXPECT_EQ(currentNote().Stichwort, QStringLiteral("Zitrone"));
    // The sorted view was Apfel, Birne, Kiwi; renaming Apfel to Zitrone puts it after Kiwi at
    // position 2, and it stays current.
    EXPECT_EQ(store().view().currentPosition(), 2);
    EXPECT_EQ(store().view().key(2), QStringLiteral("Zitrone"));
    EXPECT_TRUE(session.isModified());
    // Only the NewNote edit emits newNoteTitled; the two earlier edits did not.
    EXPECT_EQ(titled, 1);
    EXPECT_EQ(controls.pnAuswahl->text(), QStringLiteral(" Kategorie = Haus & Hof"));
}

TEST_F(NoteListPanelTest, TheDateColumnShowsTheDateItsHeaderNames)
{
    show({"Apfel"});
    // Times are stored as yyyyMMddhhmmss strings and the column shows them as dd.MM.yyyy.
    store().notes()[0].CreateTime = QStringLiteral("20240305101500");
    store().notes()[0].LastTime = QStringLiteral("20240611080000");
    const QAbstractItemModel *model = controls.sgNames->model();
    const QList<QAction *> popSort = controls.hc1->findChild<QMenu *>(QStringLiteral("PopSort"))->actions();

    struct Case
    {
        int popSortEntry; // -1: as the list starts
        const char *header;
        const char *date;
    };
    // The list starts with the change date. Sort entry 2 switches column and header to the
    // creation date, and entry 1 switches back.
    const Case cases[] = {
        {-1, "Geändert", "11.06.2024"},
        {2, "Erfasst", "05.03.2024"},
        {1, "Geändert", "11.06.2024"},
    };
    for (const Case &c : cases) {
        if (c.popSortEntry >= 0)
            popSort[c.popSortEntry]->trigger();
        EXPECT_EQ(model->headerData(NoteListModel::DateColumn, Qt::Horizontal).toString(),
                  QString::fromUtf8(c.header));
        EXPECT_EQ(model->index(0, NoteListModel::DateColumn).data().toString(), QString::fromLatin1(c.date))
            << c.header;
    }
}

TEST_F(NoteListPanelTest, TheTextOfAnEmptyViewIsDrawnAcrossTheWholeRow)
{
    QTableView *grid = controls.sgNames;
    // With grid lines off, any pixel unlike the base colour right of the title column can only
    // come from text.
    grid->setShowGrid(false);
    // A title column far narrower than the text; the list fits its columns to its width first.
    window.resize(400, 300);
    // The window is shown and its events processed before the widths are set, so the list's own
    // fitting does not overwrite them.
    window.show();
    QApplication::processEvents();
    grid->setColumnWidth(NoteListModel::TitleColumn, 60);
    grid->setColumnWidth(NoteListModel::DateColumn, 200);
    store().showInView({});
    panel.showView(CategoryNames::PaperBin);
    ASSERT_EQ(rows(), QStringList{QStringLiteral("Der Papierkorb ist leer.")});
    const QRect row = grid->visualRect(grid->model()->index(0, NoteListModel::TitleColumn));
    // The cell of the only row spans both columns: 60 + 200 = 260 pixels.
    EXPECT_EQ(row.width(), 260);

    // Text pixels right of the title column: the message goes on there.
    const QImage shot = grid->viewport()->grab().toImage();
    const QColor ground = grid->palette().color(QPalette::Base);
    bool drawnInDateColumn = false;
    // x runs from 61 to 259, the part of the row beyond the 60-pixel title column.
    for (int x = 61; x < 260 && !drawnInDateColumn; ++x) {
        for (int y = row.top(); y <= row.bottom() && !drawnInDateColumn; ++y)
            drawnInDateColumn = shot.pixelColor(x, y) != ground;
    }
    EXPECT_TRUE(drawnInDateColumn);

    // A view with notes has its two columns again.
    show({"Apfel"});
    // Once the view has notes, the title cell is back to its own 60 pixels.
    EXPECT_EQ(grid->visualRect(grid->model()->index(0, NoteListModel::TitleColumn)).width(), 60);
}

// NoteListPopup::states maps facts about the list to an ItemState per entry. The expected pairs
// read visible, then enabled, as the cases "restore hidden" and "no edit" show.
TEST(NoteListPopupTest, EntriesFollowTheStateOfTheList)
{
    using Popup = NoteListPopup;
    Popup::Facts bin;
    bin.viewHasEntries = bin.hasCurrentNote = bin.paperBinSelected = true;
    Popup::Facts allWithResubmission;
    allWithResubmission.viewHasEntries = allWithResubmission.hasCurrentNote = true;
    allWithResubmission.allSelected = allWithResubmission.currentHasResubmission = true;
    // Default facts stand for an empty view with no current note.
    const Popup::Facts emptyView;

    struct Case
    {
        const char *name;
        Popup::Facts facts;
        QString entry;
        Popup::ItemState expected;
    };
    const Case cases[] = {
        {"bin: restore shown", bin, Popup::RestoreNote, {true, true}},
        {"bin: nothing marked", bin, Popup::RestoreMarked, {true, false}},
        {"bin: no resubmission", bin, Popup::Resubmission, {false, true}},
        {"bin: no category jump", bin, Popup::GoToCategory, {false, true}},
        {"all: category jump", allWithResubmission, Popup::GoToCategory, {true, true}},
        {"all: restore hidden", allWithResubmission, Popup::RestoreNote, {false, true}},
        {"all: cancel resubmission", allWithResubmission, Popup::CancelResubmission, {true, true}},
        {"all: resubmission", allWithResubmission, Popup::Resubmission, {true, true}},
        {"empty: no edit", emptyView, Popup::Edit, {true, false}},
        {"empty: no e-mail", emptyView, Popup::SendEMail, {true, false}},
        {"empty: no resubmission", emptyView, Popup::Resubmission, {false, true}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Popup::states(c.facts).value(c.entry), c.expected) << c.name;

    bin.markedCount = 2;
    EXPECT_TRUE(Popup::states(bin).value(Popup::RestoreMarked).enabled);
}

TEST_F(NoteListPanelTest, ThePopupKeepsEntriesWithoutCommandDisabled)
{
    show({"a"});
    panel.popListe().update({true, true, false, false, true, false, 0});
    EXPECT_TRUE(panel.popListe().action(NoteListPopup::Edit)->isEnabled());
    EXPECT_TRUE(panel.popListe().action(NoteListPopup::GoToCategory)->isVisible());
    // PrintNote has no bound command, so it stays disabled whatever the facts allow.
    EXPECT_FALSE(panel.popListe().action(NoteListPopup::PrintNote)->isEnabled());
}

} // namespace
