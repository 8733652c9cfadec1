/*
 * Checks CategoryPanel, the category tree, together with NoteListPanel over an in-memory session
 * that PanelRig provides. The constructor wires the panels both ways: a selection in the tree
 * refills the list, and a sort change in the list reruns TVKatChange. It also adds four categories
 * to the store. Tests add notes, then call showLoadedFile to build the tree, then select nodes and
 * compare rows(), the titles the list shows. Dialogs are driven through ModalDriver::whenShown,
 * and every message goes through ui, whose texts() tests compare in full.
 */
#include "views/CategoryPanel.h"
#include "../PanelRig.h"
#include "../app/ModalDriver.h"
#include "app/AppSettings.h"
#include "app/BuiltInIcons.h"
#include "app/MainMenu.h"
#include "views/CategoryEdits.h"
#include "views/NoteListPanel.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The tree and the list on a bare window, wired as the main window wires them, over a store
// with a few categories and notes.
class CategoryPanelTest : public PanelRig
{
protected:
    // The categories are added out of order, with a child before its parent; the build test shows
    // them sorted and nested all the same.
    CategoryPanelTest()
    {
        wireViews(&categories, list);
        // Each view change in the tree refills the note list.
        QObject::connect(&categories, &CategoryPanel::viewChanged, &list, &NoteListPanel::showView);
        // A sort change in the list makes the tree rebuild its current view in the new order.
        QObject::connect(&list, &NoteListPanel::sortFieldChanged, &categories, &CategoryPanel::TVKatChange);
        addCategory(QStringLiteral("Privat"), 0);
        addCategory(QStringLiteral("Arbeit\\Kunden"), 0);
        addCategory(QStringLiteral("Arbeit"), 0);
        addCategory(QStringLiteral("Arbeitsplatz"), 0);
    }

    // Changes only the store; the tree shows the entry after the next showLoadedFile or rebuild.
    void addCategory(const QString &path, int icon)
    {
        CategoryEntry entry;
        entry.path = path;
        entry.icon = icon;
        session.store().categories().add(entry);
    }

    // IDs follow the count, so notes appended in order have ID = index + 1. The returned index is
    // what tests use with notes()[...].
    int addNote(const QString &title, const QString &category, qint32 deleted = 0)
    {
        TNotiz note;
        note.ID = session.store().notes().count() + 1;
        note.Stichwort = title;
        note.Kategorie = category;
        note.Deleted = deleted;
        // Fixed times. LastTime shows as "12.06.2025" in the date column, and tests that sort by
        // date overwrite them.
        note.CreateTime = QStringLiteral("20240305101500");
        note.LastTime = QStringLiteral("20250612080000");
        return session.store().notes().append(note);
    }

    QTreeWidget &tree() { return *controls.TVKat; }

    // Display texts of the children of parent, or of the top-level nodes when parent is null, in
    // tree order.
    QStringList names(QTreeWidgetItem *parent = nullptr)
    {
        QStringList result;
        const int count = parent ? parent->childCount() : tree().topLevelItemCount();
        for (int i = 0; i < count; ++i)
            result << (parent ? parent->child(i) : tree().topLevelItem(i))->text(0);
        return result;
    }

    // Walks the tree one backslash-separated name at a time, matching display texts among the
    // children of the last node found. A node whose own text contains a backslash, such as the
    // merged deep level below, cannot be reached this way.
    QTreeWidgetItem *item(const QString &path)
    {
        QTreeWidgetItem *found = nullptr;
        for (const QString &name : path.split(QLatin1Char('\\'))) {
            const int count = found ? found->childCount() : tree().topLevelItemCount();
            QTreeWidgetItem *parent = found;
            found = nullptr;
            for (int i = 0; i < count && !found; ++i) {
                QTreeWidgetItem *candidate = parent ? parent->child(i) : tree().topLevelItem(i);
                if (candidate->text(0) == name)
                    found = candidate;
            }
            // The first missing level ends the search, so a partial match is never returned.
            if (!found)
                return nullptr;
        }
        return found;
    }

    void select(const QString &path)
    {
        QTreeWidgetItem *node = item(path);
        // A failed ASSERT here only leaves this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_NE(node, nullptr) << path.toStdString();
        tree().setCurrentItem(node);
    }

    // With the setting off, category and note drops proceed without asking, as the drop tests
    // show.
    void setAskMove(bool on) { ASSERT_TRUE(settings.setAskMove(on)); }

    // Declared before categories, which is built over it, so it is constructed first.
    AppSettings settings{dir.filePath(QStringLiteral("quillbox.cfg"))};
    // Nested dialogs run with plain exec(), where ModalDriver callbacks can drive them.
    CategoryPanel categories{session,  icons,    ui,
                             requests, settings, [](QDialog &dialog) { return dialog.exec(); }};
    NoteListPanel list{session, icons, ui};
};

// Two categories go past 256 levels, so one message counts them both. Levels 256 to 300 are merged
// into the name of the 256th node, selecting that node still gives the full path, and a rebuild
// does not repeat the message.
TEST_F(CategoryPanelTest, PathsDeeperThanTheTreeHoldsEndAtItsDeepestLevelWithOneMessage)
{
    QStringList levels;
    // Builds the path E1\E2\...\E300.
    for (int level = 1; level <= 300; ++level)
        levels << QStringLiteral("E%1").arg(level);
    const QString path = levels.join(u'\\');
    addCategory(path, 0);
    addCategory(path + QStringLiteral("\\Mehr"), 0);
    addNote(QStringLiteral("Tief"), path);
    categories.showLoadedFile();

    const QStringList message{QStringLiteral("2 Kategorie(n) mit mehr als 256 Ebenen gefunden. Die tieferen "
                                             "Ebenen werden im Namen der 256. Ebene zusammengefasst.")};
    EXPECT_EQ(ui.texts(), message);
    QTreeWidgetItem *deepest = item(QStringLiteral("E1"));
    ASSERT_NE(deepest, nullptr);
    int depth = 1;
    // Follows child(0) because item() cannot match the merged name. Depth starts at 1 for E1 and
    // ends at 256.
    for (; deepest->childCount() > 0; ++depth)
        deepest = deepest->child(0);
    EXPECT_EQ(depth, 256);
    // levels.mid(255) is E256 to E300, 45 names joined with backslashes into one display text.
    EXPECT_EQ(deepest->text(0), levels.mid(255).join(u'\\'));
    // The two deep categories differ only past level 256, so they end up as two siblings under
    // E255.
    EXPECT_EQ(deepest->parent()->childCount(), 2);

    tree().setCurrentItem(deepest);
    // The merged node still answers with the full 300-level path, and the note filed there is
    // listed.
    EXPECT_EQ(categories.selectedCategoryPath(), path);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Tief")});

    // Rebuilding after an edit says nothing new.
    categories.RebuildCategoryTree();
    // Still the one message from the build: a rebuild shows nothing new.
    EXPECT_EQ(ui.texts(), message);
    EXPECT_EQ(categories.selectedCategoryPath(), path);
}

// The three special nodes come first, then the categories sorted. Only nodes named in
// expandedCategories start expanded. SpeedButton2 and SpeedButton1 collapse and expand,
// SaveExpandedCategories writes the expanded state back to the store, and clear() empties the tree
// and the selection.
TEST_F(CategoryPanelTest, BuildsTheTreeWithTheSpecialNodesInSiblingOrder)
{
    addNote(QStringLiteral("Erste"), QStringLiteral("Privat"));
    // Set before the build, which reads it.
    session.store().expandedCategories() << QStringLiteral("Arbeit");
    categories.showLoadedFile();

    EXPECT_EQ(names(), (QStringList{QStringLiteral("*.* Alle"), QStringLiteral("@ Papierkorb"),
                                    QStringLiteral("@ Wiedervorlagen"), QStringLiteral("Arbeit"),
                                    QStringLiteral("Arbeitsplatz"), QStringLiteral("Privat")}));
    EXPECT_EQ(names(item(QStringLiteral("Arbeit"))), QStringList{QStringLiteral("Kunden")});
    EXPECT_TRUE(item(QStringLiteral("Arbeit"))->isExpanded());
    EXPECT_FALSE(item(QStringLiteral("Privat"))->isExpanded());
    // The build selects every note.
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("*.* Alle"));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Erste")});

    controls.SpeedButton2->click();
    EXPECT_FALSE(item(QStringLiteral("Arbeit"))->isExpanded());
    controls.SpeedButton1->click();
    EXPECT_TRUE(item(QStringLiteral("Arbeit"))->isExpanded());
    // Only "Arbeit" has children, so it is the only node saved as expanded.
    categories.SaveExpandedCategories();
    EXPECT_EQ(session.store().expandedCategories(), QStringList{QStringLiteral("Arbeit")});

    categories.clear();
    EXPECT_EQ(tree().topLevelItemCount(), 0);
    EXPECT_TRUE(categories.selectedCategoryPath().isEmpty());
}

// By default a node lists its sub-categories' notes too. The deleted note appears only under "@
// Papierkorb". With showAllInNode off, a node lists only its own notes.
TEST_F(CategoryPanelTest, SelectingACategoryListsExactlyItsNotes)
{
    addNote(QStringLiteral("Chef"), QStringLiteral("Arbeit"));
    addNote(QStringLiteral("Kunde"), QStringLiteral("Arbeit\\Kunden"));
    addNote(QStringLiteral("Schreibtisch"), QStringLiteral("Arbeitsplatz"));
    addNote(QStringLiteral("Alter Kunde"), QStringLiteral("Arbeit\\Kunden"), 1);
    addNote(QStringLiteral("Urlaub"), QStringLiteral("Privat"));
    categories.showLoadedFile();

    select(QStringLiteral("Arbeit"));
    // "Schreibtisch" is in "Arbeitsplatz", which only shares the prefix "Arbeit", and is not
    // listed: matching goes by whole path segments.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Chef"), QStringLiteral("Kunde")}));
    select(QStringLiteral("Arbeit\\Kunden"));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Kunde")});
    select(QStringLiteral("@ Papierkorb"));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Alter Kunde")});

    categories.setShowAllInNode(false);
    select(QStringLiteral("Arbeit"));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Chef")});
}

// The start view names a category after "/k:" or "/K:". Given before the build, it waits and is
// applied once the tree exists. A path that names no node is ignored, and if it was pending the
// build falls back to "*.* Alle".
TEST_F(CategoryPanelTest, StartViewSelectsItsCategoryOnceTheTreeIsBuilt)
{
    addNote(QStringLiteral("Urlaub"), QStringLiteral("Privat"));
    addNote(QStringLiteral("Chef"), QStringLiteral("Arbeit"));
    // The start view is known before the tree exists.
    categories.SetStartView(QStringLiteral("/k:Privat"));
    // The pending start view is applied by this build.
    categories.showLoadedFile();
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("Privat"));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Urlaub")});

    categories.SetStartView(QStringLiteral("/K:Arbeit"));
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("Arbeit"));
    // A path that names no node leaves the selection where it is.
    categories.SetStartView(QStringLiteral("/K:Gibt es nicht"));
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("Arbeit"));

    // Empties the tree, so the next start view is pending again.
    categories.clear();
    categories.SetStartView(QStringLiteral("/K:Gibt es nicht"));
    categories.showLoadedFile();
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("*.* Alle"));
}

// With textSortDown true, titles are listed A to Z and IDText reads " 1 von 3 / 3". Turning the
// direction reverses the rows and makes the new first row current. Clicking a row makes its note
// current, and a modified session adds " * " to IDText.
TEST_F(CategoryPanelTest, RowsFollowTheSortDirectionAndClicksMakeTheNoteCurrent)
{
    addNote(QStringLiteral("Banane"), QStringLiteral("Privat"));
    addNote(QStringLiteral("Apfel"), QStringLiteral("Privat"));
    const int cherry = addNote(QStringLiteral("Kirsche"), QStringLiteral("Privat"));
    categories.showLoadedFile();
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("Apfel"), QStringLiteral("Banane"), QStringLiteral("Kirsche")}));
    EXPECT_EQ(controls.IDText->text(), QStringLiteral(" 1 von 3 / 3"));

    // The store's flag alone changes nothing; TVKatChange rebuilds the view with the new
    // direction.
    session.store().setTextSortDown(false);
    categories.TVKatChange();
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("Kirsche"), QStringLiteral("Banane"), QStringLiteral("Apfel")}));
    // The first row is current, whichever end of the view it shows.
    EXPECT_EQ(session.store().currentIndex(), cherry);
    // The list reports IDs, which are one above the store index because addNote sets ID = count +
    // 1.
    EXPECT_EQ(list.currentNoteId(), cherry + 1);

    // In Z-to-A order, row 2 is "Apfel".
    controls.sgNames->setCurrentIndex(controls.sgNames->model()->index(2, 0));
    EXPECT_EQ(session.store().notes()[session.store().currentIndex()].Stichwort, QStringLiteral("Apfel"));
    session.setModified(true);
    EXPECT_EQ(controls.IDText->text(), QStringLiteral(" * 3 von 3 / 3"));
}

// Each row's facts carry the note's mark. The date column shows LastTime 20250612080000 as
// "12.06.2025" under the header "Geändert".
TEST_F(CategoryPanelTest, RowsCarryTheirMarksAndTheDateColumnShowsTheDateItsHeaderNames)
{
    const int marked = addNote(QStringLiteral("Markiert"), QStringLiteral("Privat"));
    session.store().notes()[marked].Marked = true;
    addNote(QStringLiteral("Normal"), QStringLiteral("Privat"));
    categories.showLoadedFile();
    QAbstractItemModel &model = *controls.sgNames->model();
    // Reads the marked flag the model keeps for each row under RowFactsRole.
    const auto marks = [&model](int row) {
        return model.index(row, 0).data(NoteListModel::RowFactsRole).value<NoteListModel::RowFacts>().marked;
    };
    EXPECT_TRUE(marks(0));
    EXPECT_FALSE(marks(1));
    EXPECT_EQ(model.index(0, NoteListModel::DateColumn).data().toString(), QStringLiteral("12.06.2025"));
    EXPECT_EQ(model.headerData(NoteListModel::DateColumn, Qt::Horizontal).toString(),
              QStringLiteral("Geändert"));
}

// Dates changed: Zebra 2020, Affe 2023, Maus 2025 from addNote. A click on the title section turns
// the direction: Zebra, Maus, Affe. A click on the date section sorts by change date in the same
// direction, newest first: Maus, Affe, Zebra. Clicking it again gives Zebra, Affe, Maus. Maus
// stays current throughout.
TEST_F(CategoryPanelTest, HeaderClicksChangeTheSortFieldOrTurnTheDirection)
{
    const int older = addNote(QStringLiteral("Zebra"), QStringLiteral("Privat"));
    const int newer = addNote(QStringLiteral("Affe"), QStringLiteral("Privat"));
    session.store().notes()[older].LastTime = QStringLiteral("20200101000000");
    session.store().notes()[newer].LastTime = QStringLiteral("20230101000000");
    addNote(QStringLiteral("Maus"), QStringLiteral("Privat"));
    categories.showLoadedFile();
    const auto current = [this] { return session.store().notes()[session.store().currentIndex()].Stichwort; };
    // In A-to-Z title order, row 1 is "Maus".
    controls.sgNames->setCurrentIndex(controls.sgNames->model()->index(1, 0));
    ASSERT_EQ(current(), QStringLiteral("Maus"));

    // The section of the sort field turns the direction round and keeps the current note.
    emit controls.hc1->sectionClicked(NoteListModel::TitleColumn);
    EXPECT_FALSE(session.store().textSortDown());
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Zebra"), QStringLiteral("Maus"), QStringLiteral("Affe")}));
    EXPECT_EQ(current(), QStringLiteral("Maus"));
    // Maus sits in the middle of both title orders, so the current row stays 1.
    EXPECT_EQ(controls.sgNames->currentIndex().row(), 1);

    // The other section sorts by the date its text names, from the first row on; the direction stays.
    emit controls.hc1->sectionClicked(NoteListModel::DateColumn);
    EXPECT_EQ(session.store().sortField(), QStringLiteral("Geändert"));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Maus"), QStringLiteral("Affe"), QStringLiteral("Zebra")}));
    EXPECT_EQ(current(), QStringLiteral("Maus"));
    emit controls.hc1->sectionClicked(NoteListModel::DateColumn);
    EXPECT_TRUE(session.store().textSortDown());
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Zebra"), QStringLiteral("Affe"), QStringLiteral("Maus")}));
    EXPECT_EQ(current(), QStringLiteral("Maus"));
}

// Three notes whose titles, creation and change dates each put them in another order.
class SortChoiceTest : public CategoryPanelTest
{
protected:
    // Created: Zebra 2020, Maus 2021, Affe 2023. Changed: Affe 2021, Maus 2022, Zebra 2023. So
    // title, creation and change each give a different order.
    SortChoiceTest()
    {
        // notes()[...] takes the index addNote returns, so the dates go onto the note just
        // appended.
        for (const auto &[title, created, changed] :
             {std::tuple{"Zebra", "20200101000000", "20230101000000"},
              std::tuple{"Affe", "20230101000000", "20210101000000"},
              std::tuple{"Maus", "20210101000000", "20220101000000"}}) {
            TNotiz &note =
                session.store().notes()[addNote(QString::fromUtf8(title), QStringLiteral("Privat"))];
            note.CreateTime = QString::fromLatin1(created);
            note.LastTime = QString::fromLatin1(changed);
        }
        categories.showLoadedFile();
    }

    // Text of the date column's header, which names the date that column shows.
    QString dateSection() const
    {
        return controls.sgNames->model()->headerData(NoteListModel::DateColumn, Qt::Horizontal).toString();
    }
};

// The menu sets the field or the direction, and its check marks follow the store. Creation with
// textSortDown true gives oldest first: Zebra, Maus, Affe. sortAscending turns it: Affe, Maus,
// Zebra. Change dates in that turned direction give newest first: Zebra 2023, Maus 2022, Affe
// 2021.
TEST_F(SortChoiceTest, SortMenuChoosesFieldOrDirectionAndChecksWhatIsActive)
{
    MainMenu menu(window);
    list.bindSortMenu(menu);
    // Emitting aboutToShow updates the check marks as opening the menu would. One character per
    // action in the order title, creation, change, ascending: 'x' checked, '-' not.
    const auto checks = [&menu] {
        emit menu.menu(QStringLiteral("Ansicht1"))->aboutToShow();
        QString result;
        for (const Command command :
             {Command::sortByTitle, Command::sortByCreation, Command::sortByChange, Command::sortAscending})
            result += menu.action(command)->isChecked() ? u'x' : u'-';
        return result;
    };
    // Title sort and ascending are checked at the start.
    EXPECT_EQ(checks(), QStringLiteral("x--x"));

    menu.action(Command::sortByCreation)->trigger();
    EXPECT_EQ(session.store().sortField(), QStringLiteral("Erfasst"));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Zebra"), QStringLiteral("Maus"), QStringLiteral("Affe")}));
    // The menu leaves the header's texts alone.
    EXPECT_EQ(dateSection(), QStringLiteral("Geändert"));
    EXPECT_EQ(checks(), QStringLiteral("-x-x"));

    menu.action(Command::sortAscending)->trigger();
    EXPECT_FALSE(session.store().textSortDown());
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Affe"), QStringLiteral("Maus"), QStringLiteral("Zebra")}));
    EXPECT_EQ(checks(), QStringLiteral("-x--"));

    menu.action(Command::sortByChange)->trigger();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Zebra"), QStringLiteral("Maus"), QStringLiteral("Affe")}));
    EXPECT_EQ(checks(), QStringLiteral("--x-"));
}

// The header's popup has three entries: title, change date and creation date. Unlike the main
// menu, a date entry also renames the date section. Choosing the entry already active turns the
// direction: creation gives Zebra, Maus, Affe, and choosing it again gives Affe, Maus, Zebra.
TEST_F(SortChoiceTest, HeaderPopupSwitchesTheDateSectionAndRepeatsTurnTheDirection)
{
    auto *popSort = controls.hc1->findChild<QMenu *>(QStringLiteral("PopSort"));
    ASSERT_NE(popSort, nullptr);
    const QList<QAction *> entries = popSort->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("Nach Namen sortieren"));

    entries[2]->trigger();
    EXPECT_EQ(dateSection(), QStringLiteral("Erfasst"));
    EXPECT_EQ(session.store().sortField(), QStringLiteral("Erfasst"));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Zebra"), QStringLiteral("Maus"), QStringLiteral("Affe")}));
    entries[2]->trigger();
    EXPECT_FALSE(session.store().textSortDown());
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Affe"), QStringLiteral("Maus"), QStringLiteral("Zebra")}));

    // Switching to change dates keeps the turned direction, newest first: Zebra, Maus, Affe.
    entries[1]->trigger();
    EXPECT_EQ(dateSection(), QStringLiteral("Geändert"));
    EXPECT_EQ(session.store().sortField(), QStringLiteral("Geändert"));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Zebra"), QStringLiteral("Maus"), QStringLiteral("Affe")}));

    entries[0]->trigger();
    EXPECT_EQ(session.store().sortField(), QStringLiteral("Stichwort"));
    // A click on the date section now sorts by the date the popup chose last.
    entries[2]->trigger();
    // The section now names "Erfasst", which is also the sort field, so the click counts as a
    // repeat and sets textSortDown back to true.
    emit controls.hc1->sectionClicked(NoteListModel::DateColumn);
    EXPECT_TRUE(session.store().textSortDown());
}

// A category to select and the one placeholder row its empty view shows.
struct EmptyViewCase
{
    const char *category;
    const char *text;
};

class EmptyViewTest : public CategoryPanelTest, public ::testing::WithParamInterface<EmptyViewCase>
{
};

// An empty view still shows one row of text, but the view is empty and no note is current (-1 in
// both store and list).
TEST_P(EmptyViewTest, AnEmptyViewShowsItsText)
{
    // Added so that "@ Eingang" exists as a node to select.
    addCategory(QStringLiteral("@ Eingang"), 28);
    categories.showLoadedFile();
    select(QString::fromUtf8(GetParam().category));
    // For an ordinary category, the placeholder row is empty.
    EXPECT_EQ(rows(), QStringList{QString::fromUtf8(GetParam().text)});
    EXPECT_TRUE(session.store().view().isEmpty());
    EXPECT_EQ(session.store().view().currentPosition(), -1);
    EXPECT_EQ(list.currentNoteId(), -1);
}

// Each special node has its own text; "@ Eingang" names its folder in quotes.
INSTANTIATE_TEST_SUITE_P(Categories, EmptyViewTest,
                         ::testing::Values(EmptyViewCase{"@ Wiedervorlagen",
                                                         "Keine fälligen Wiedervorlagen vorhanden."},
                                           EmptyViewCase{"@ Papierkorb", "Der Papierkorb ist leer."},
                                           EmptyViewCase{"@ Eingang", "Der Ordner \"Eingang\" ist leer."},
                                           EmptyViewCase{"Privat", ""}));

// The tree of an open file with notes in "Arbeit", "Arbeit\Kunden" (one of them in the paper bin),
// "Arbeitsplatz" and "Privat", and the category commands on it.
class CategoryCommandsTest : public CategoryPanelTest
{
protected:
    // Uses the built-in icons; the icon dialog below lists 94 of them. The session is marked
    // unmodified after the build, so each test can see whether a command changes it.
    CategoryCommandsTest()
    {
        icons = BuiltInCategoryIcons();
        session.setCurrentFileName(QStringLiteral("/tmp/notizen.dbqbx"));
        addNote(QStringLiteral("Chef"), QStringLiteral("Arbeit"));
        addNote(QStringLiteral("Kunde"), QStringLiteral("Arbeit\\Kunden"));
        addNote(QStringLiteral("Alter Kunde"), QStringLiteral("Arbeit\\Kunden"), 2);
        addNote(QStringLiteral("Tisch"), QStringLiteral("Arbeitsplatz"));
        addNote(QStringLiteral("Urlaub"), QStringLiteral("Privat"));
        categories.showLoadedFile();
        session.setModified(false);
    }

    QStringList noteCategories()
    {
        QStringList paths;
        for (const TNotiz &note : session.store().notes())
            paths << note.Kategorie;
        return paths;
    }

    int listedIcon(const QString &path)
    {
        const CategoryList &list = session.store().categories();
        const int at = list.indexOf(path);
        return at < 0 ? -1 : list.at(at).icon;
    }

    // The row of the note list that shows this title.
    int rowOf(const QString &title)
    {
        // On failure the EXPECT records it, and the caller gets -1 and carries on.
        const int row = int(rows().indexOf(title));
        EXPECT_GE(row, 0) << title.toStdString();
        return row;
    }
};

// The new main category takes the name and icon row from the dialog. It becomes selected, is
// sorted among the categories and marks the session modified. The sub-category dialog starts at
// icon row 1. OK without a name shows one message and adds nothing. Reject adds nothing and shows
// nothing.
TEST_F(CategoryCommandsTest, NewCategoriesComeFromTheDialog)
{
    ModalDriver::whenShown([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Neue Hauptkategorie anlegen..."));
        auto *iconList = ModalDriver::control<QListWidget>(dialog, "cbIcon");
        EXPECT_EQ(iconList->count(), 94);
        EXPECT_EQ(iconList->currentRow(), 0);
        iconList->setCurrentRow(5);
        ModalDriver::control<QLineEdit>(dialog, "edName")->setText(QStringLiteral("Hobby"));
        dialog.accept();
    });
    categories.newMainCategory();
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("Hobby"));
    // mid(3) skips the three special nodes at the top.
    EXPECT_EQ(names().mid(3), (QStringList{"Arbeit", "Arbeitsplatz", "Hobby", "Privat"}));
    EXPECT_EQ(listedIcon(QStringLiteral("Hobby")), 5);
    EXPECT_TRUE(session.isModified());

    ModalDriver::whenShown([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Neue Unterkategorie für: Hobby"));
        // Starts at row 1, not at the parent's icon 5.
        EXPECT_EQ(ModalDriver::control<QListWidget>(dialog, "cbIcon")->currentRow(), 1);
        ModalDriver::control<QLineEdit>(dialog, "edName")->setText(QStringLiteral("Angeln"));
        dialog.accept();
    });
    categories.newSubCategory();
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("Hobby\\Angeln"));
    EXPECT_EQ(listedIcon(QStringLiteral("Hobby\\Angeln")), 1);

    // OK without a name, or cancel: nothing changes.
    const int entries = session.store().categories().count();
    // OK with the name field empty.
    ModalDriver::whenShown([](QDialog &dialog) { dialog.accept(); });
    categories.newMainCategory();
    ModalDriver::whenShown([](QDialog &dialog) {
        ModalDriver::control<QLineEdit>(dialog, "edName")->setText(QStringLiteral("Nie"));
        dialog.reject();
    });
    categories.newMainCategory();
    // Only the empty-name OK gives a message; the rejected dialog is silent.
    EXPECT_EQ(ui.texts(), QStringList{"Sie müssen eine Bezeichnung für die Kategorie eingeben!"});
    EXPECT_EQ(session.store().categories().count(), entries);
}

// Only the selected node's icon changes; its child keeps its own. "*.* Alle" refuses an icon with
// a message.
TEST_F(CategoryCommandsTest, IconDialogChangesOnlyTheNodeItself)
{
    select(QStringLiteral("Arbeit"));
    ModalDriver::whenShown([](QDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Icon zuweisen..."));
        auto *iconList = ModalDriver::control<QListWidget>(dialog, "cbIcon");
        EXPECT_EQ(iconList->currentRow(), 0);
        iconList->setCurrentRow(42);
        dialog.accept();
    });
    categories.assignIcon();
    EXPECT_EQ(listedIcon(QStringLiteral("Arbeit")), 42);
    EXPECT_EQ(listedIcon(QStringLiteral("Arbeit\\Kunden")), 1);
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("Arbeit"));
    EXPECT_TRUE(session.isModified());

    select(QStringLiteral("*.* Alle"));
    categories.assignIcon();
    EXPECT_EQ(ui.texts(), QStringList{"Dem Eintrag \"*.* Alle\" können Sie kein Icon zuweisen!"});
}

// Renaming "Arbeit" to "Job" rewrites every note under it, the deleted one too, and reports the
// count. Deleting asks each time: No keeps the node, Yes removes it and its child. The notes keep
// their category, and categoriesFromFile rebuilds both nodes from them.
TEST_F(CategoryCommandsTest, RenameRewritesTheNotesAndDeleteKeepsThem)
{
    select(QStringLiteral("Arbeit"));
    ui.enter(QStringLiteral("Job"));
    categories.renameCategory();
    // "Arbeitsplatz" keeps its name: only whole leading segments are rewritten, and the count is
    // 3.
    EXPECT_EQ(noteCategories(), (QStringList{"Job", "Job\\Kunden", "Job\\Kunden", "Arbeitsplatz", "Privat"}));
    EXPECT_EQ(ui.texts().last(),
              QStringLiteral("3 Kategorie-Bezeichnungen in Notizen wurden entsprechend angepaßt!"));
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("Job"));
    EXPECT_NE(item(QStringLiteral("Job\\Kunden")), nullptr);
    EXPECT_EQ(item(QStringLiteral("Arbeit")), nullptr);

    // Clears the rename messages, so the next check sees only the two delete questions.
    ui.clear();
    ui.answer(Interaction::Answer::No);
    categories.deleteCategory();
    ui.answer(Interaction::Answer::Yes);
    categories.deleteCategory();
    EXPECT_EQ(
        ui.texts(),
        QStringList(2, QStringLiteral("Wollen Sie die aktuelle Kategorie \r\rJob\r\rwirklich löschen?")));
    EXPECT_EQ(item(QStringLiteral("Job")), nullptr);
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("*.* Alle"));
    // Deleting a category leaves the notes' category text alone.
    EXPECT_EQ(noteCategories()[0], QStringLiteral("Job"));

    // The notes bring their categories back.
    ui.clear();
    // The first call adds "Job" and "Job\Kunden", which shows the delete removed the child too.
    // The second finds nothing new and reports 0.
    categories.categoriesFromFile();
    categories.categoriesFromFile();
    EXPECT_EQ(ui.texts(), (QStringList{"2 Kategorie(n) wurde(n) aus der Datei hinzugefügt!",
                                       "0 Kategorie(n) wurde(n) aus der Datei hinzugefügt!"}));
    EXPECT_NE(item(QStringLiteral("Job\\Kunden")), nullptr);

    // Renaming "*.* Alle" is no command, nor cancelling the name.
    select(QStringLiteral("*.* Alle"));
    // Silent: nothing is asked or shown for "*.* Alle".
    categories.renameCategory();
    select(QStringLiteral("Privat"));
    ui.cancelInput();
    categories.renameCategory();
    // Shows that cancelInput was used by the rename of "Privat".
    EXPECT_TRUE(ui.scriptUsedUp());
    EXPECT_NE(item(QStringLiteral("Privat")), nullptr);
}

// Dropping the selected category moves it, and its notes' paths with it, under the target. "*.*
// Alle" as target makes it a main category. Refused cases: a parent onto its own child, and any
// drop while "*.* Alle" is selected. Dropping "Privat" onto itself shows nothing.
TEST_F(CategoryCommandsTest, CategoryDropsMoveWithTheirNotesOrAreRefused)
{
    select(QStringLiteral("Arbeit\\Kunden"));
    ui.answer(Interaction::Answer::Yes);
    // Only the question is answered; the count message that follows needs no answer.
    categories.dropCategory(QStringLiteral("*.* Alle"));
    EXPECT_EQ(ui.texts()[0], QStringLiteral("Wollen Sie die Kategorie\r\rKunden\r\rzur Kategorie\r\r(Als "
                                            "Hauptkategorie einordnen)\r\rverschieben?"));
    EXPECT_EQ(ui.texts()[1],
              QStringLiteral("2 Kategorie-Bezeichnungen in Notizen wurden entsprechend angepasst!"));
    EXPECT_EQ(noteCategories(), (QStringList{"Arbeit", "Kunden", "Kunden", "Arbeitsplatz", "Privat"}));
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("Kunden"));
    EXPECT_TRUE(session.isModified());

    ui.clear();
    // From here on, drops are not asked about, so the next one shows only the count message.
    setAskMove(false);
    categories.dropCategory(QStringLiteral("Privat"));
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("Privat\\Kunden"));
    select(QStringLiteral("Privat"));
    // A parent onto its own child is refused with a message.
    categories.dropCategory(QStringLiteral("Privat\\Kunden"));
    // Dropping a node onto itself shows no message; the list at the end has none for it.
    categories.dropCategory(QStringLiteral("Privat"));
    select(QStringLiteral("*.* Alle"));
    categories.dropCategory(QStringLiteral("Arbeit"));
    EXPECT_EQ(ui.texts(),
              (QStringList{
                  "2 Kategorie-Bezeichnungen in Notizen wurden entsprechend angepasst!",
                  "Sie können eine übergeordnete Kategorie nicht eine untergeordnete Kategorie verschieben!",
                  "Sie aus der Ansicht \"*.* Alle\" keine Kategorien verschieben, sondern Sie müssen eine "
                  "definierte Kategorie auswählen!"}));
}

// dropNotes takes a list row and a target category. "*.* Alle" and an empty target are refused,
// and No keeps the note. Shift skips the question, moves the note, refills the list and emits
// notesMoved with the row. With marked notes the question is asked, and only the notes not deleted
// move.
TEST_F(CategoryCommandsTest, NoteDropsAskUnlessShiftIsHeldAndMoveMarkedNotesTogether)
{
    QVector<int> moved;
    // Collects the rows that notesMoved reports, to show that refused drops emit nothing.
    QObject::connect(&categories, &CategoryPanel::notesMoved, [&moved](int row) { moved << row; });
    select(QStringLiteral("Arbeit"));
    // Refused before any question, so no answer is queued for it.
    categories.dropNotes(0, QStringLiteral("*.* Alle"));
    categories.dropNotes(0, QString());
    ui.answer(Interaction::Answer::No);
    categories.dropNotes(rowOf(QStringLiteral("Chef")), QStringLiteral("Privat"));
    EXPECT_EQ(
        ui.texts(),
        (QStringList{"Sie können die Notizen nicht auf \"*.* Alle\" verschieben, sondern Sie müssen eine "
                     "definierte Kategorie auswählen!",
                     "Sie müssen die Notizen auf eine bestehende Kategorie ziehen!",
                     "Wollen Sie die aktuelle Notiz \r\rChef\r\rzur Kategorie\r\rPrivat\r\rverschieben?"}));
    EXPECT_EQ(noteCategories()[0], QStringLiteral("Arbeit"));
    EXPECT_TRUE(moved.isEmpty());

    ui.clear();
    // Shift is held for the drops that follow.
    ui.hold(Qt::ShiftModifier);
    const int row = rowOf(QStringLiteral("Chef"));
    categories.dropNotes(row, QStringLiteral("Privat"));
    EXPECT_TRUE(ui.texts().isEmpty());
    EXPECT_EQ(noteCategories()[0], QStringLiteral("Privat"));
    // With "Chef" gone, "Arbeit" lists only its sub-category's note.
    EXPECT_EQ(rows(), QStringList{"Kunde"}) << "the list shows the category's notes anew";
    EXPECT_EQ(moved, QVector<int>{row});

    // Marked notes are asked for even with Shift, and only the live ones move.
    session.store().notes()[1].Marked = true;
    // The deleted "Alter Kunde" is marked too, yet keeps its category after the move.
    session.store().notes()[2].Marked = true;
    list.Setmarked();
    ui.answer(Interaction::Answer::Yes);
    categories.dropNotes(0, QStringLiteral("Arbeitsplatz"));
    EXPECT_EQ(
        ui.texts(),
        QStringList{"Wollen Sie alle markierten Notizen zur Kategorie\r\rArbeitsplatz\r\rverschieben?"});
    // Only index 1, the live marked note, moves to "Arbeitsplatz"; index 2 stays in
    // "Arbeit\Kunden".
    EXPECT_EQ(noteCategories(),
              (QStringList{"Privat", "Arbeitsplatz", "Arbeit\\Kunden", "Arbeitsplatz", "Privat"}));
}

// Real drag events on the tree's viewport: a note row can be dropped on ordinary nodes but not on
// "@ Papierkorb" or "@ Wiedervorlagen".
TEST_F(CategoryCommandsTest, TheTreeTakesNoteRowsDroppedOnItsNodesExceptTheSpecialOnes)
{
    // The window is shown and given a size, so visualItemRect returns real positions under which
    // the nodes can be hit.
    window.resize(600, 400);
    window.show();
    setAskMove(false);
    select(QStringLiteral("Arbeit"));
    // Sends one event of the given type at a node's center and reports whether the tree accepted
    // it.
    const auto send = [this](QEvent::Type type, const QString &path) {
        QMimeData data;
        // The payload is the row of "Chef" as decimal text, under the list's note-row MIME type.
        data.setData(QStringLiteral("application/x-quillbox-note-row"), QByteArray::number(rowOf("Chef")));
        const QPoint at = tree().visualItemRect(item(path)).center();
        if (type == QEvent::DragEnter) {
            QDragEnterEvent event(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tree().viewport(), &event);
            return event.isAccepted();
        }
        if (type == QEvent::DragMove) {
            QDragMoveEvent event(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tree().viewport(), &event);
            return event.isAccepted();
        }
        QDropEvent event(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(tree().viewport(), &event);
        return event.isAccepted();
    };
    // Drags reach the node under the mouse once the tree has taken the drag in.
    ASSERT_TRUE(send(QEvent::DragEnter, QStringLiteral("Arbeit")));
    // A move over a special node is refused.
    EXPECT_FALSE(send(QEvent::DragMove, QStringLiteral("@ Papierkorb")));
    EXPECT_FALSE(send(QEvent::DragMove, QStringLiteral("@ Wiedervorlagen")));
    EXPECT_TRUE(send(QEvent::DragMove, QStringLiteral("Arbeitsplatz")));
    send(QEvent::Drop, QStringLiteral("Arbeitsplatz"));
    // The note's category is checked only after pending events have run, so any queued work from
    // the drop has completed.
    QApplication::processEvents();
    EXPECT_EQ(noteCategories()[0], QStringLiteral("Arbeitsplatz"));
}

// The popup's visible entries begin with the node's own name. The main menu's enabled states are
// worked out on aboutToShow: on "@ Papierkorb" rename and icon are off while new main category
// stays on. The "Ansicht" option turns off sub-category notes, so "Arbeit" goes from 2 rows to 1.
TEST_F(CategoryCommandsTest, PopupAndMenuFollowTheSelectedNode)
{
    select(QStringLiteral("Arbeit\\Kunden"));
    // Prepared for the node selected just before.
    QMenu *popup = categories.preparedPopup();
    QStringList visible;
    for (QAction *action : popup->actions())
        if (action->isVisible() && !action->isSeparator())
            visible << action->text();
    EXPECT_EQ(visible, (QStringList{"Kunden", "Umbenennen", "Löschen", "Unterkategorie hinzufügen",
                                    "Icon zuweisen", "Einfangen aus Zwischenablage"}));

    MainMenu menu(window);
    categories.bindCategoryMenu(menu);
    const auto enabled = [&menu](Command command) { return menu.action(command)->isEnabled(); };
    // Sent after each selection so the states match the node selected at that moment.
    emit menu.menu(QStringLiteral("mnu_Kategorie"))->aboutToShow();
    EXPECT_TRUE(enabled(Command::renameCategory));
    EXPECT_TRUE(enabled(Command::mnu_KatFromFile));
    select(QStringLiteral("@ Papierkorb"));
    emit menu.menu(QStringLiteral("mnu_Kategorie"))->aboutToShow();
    EXPECT_FALSE(enabled(Command::renameCategory));
    EXPECT_FALSE(enabled(Command::assignCategoryIcon));
    EXPECT_TRUE(enabled(Command::newMainCategory));

    // The option in "Ansicht" turns the sub-categories' notes off and shows it as a check mark.
    select(QStringLiteral("Arbeit"));
    EXPECT_EQ(rows().size(), 2);
    // "Arbeit" listed 2 rows with its sub-category's notes; after the toggle it lists only "Chef".
    menu.action(Command::mnu_ShowSubKat)->trigger();
    EXPECT_FALSE(categories.showsAllInNode());
    EXPECT_EQ(rows(), QStringList{"Chef"});
    emit menu.menu(QStringLiteral("Ansicht1"))->aboutToShow();
    EXPECT_FALSE(menu.action(Command::mnu_ShowSubKat)->isChecked());
}

// Typing searches case-insensitively by name or path, and "arbeit\k" finds "Arbeit\Kunden".
// Selecting a node puts its name into the search. FindNext goes to the next hit and disables
// itself once no more are found, leaving the selection on the last hit.
TEST_F(CategoryCommandsTest, CategorySearchFindsByNameOrPathAndStopsAfterTheLastHit)
{
    // A second "Kunden" node, so FindNext has another hit.
    addCategory(QStringLiteral("Privat\\Kunden"), 1);
    // Rebuild, so the added category appears in the tree.
    categories.showLoadedFile();
    QLineEdit &search = *controls.Edit2;
    search.clear();
    // One key press per character, so the search runs through the edit's key handling rather than
    // setText.
    for (const QChar c : QStringLiteral("arbeit\\k")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&search, &press);
    }
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("Arbeit\\Kunden"));
    EXPECT_EQ(search.text(), QStringLiteral("arbeit\\k")) << "the search keeps what was typed";

    // Selecting another node first makes the second call a real change of the current item.
    select(QStringLiteral("Privat"));
    select(QStringLiteral("Arbeit\\Kunden"));
    EXPECT_EQ(search.text(), QStringLiteral("Kunden"));
    // "Kunden" also matches "Privat\Kunden", the next hit.
    controls.bnFindNext->click();
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("Privat\\Kunden"));
    EXPECT_TRUE(controls.bnFindNext->isEnabled());
    // No hit after "Privat\Kunden": the button turns off and the selection stays.
    controls.bnFindNext->click();
    EXPECT_FALSE(controls.bnFindNext->isEnabled());
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("Privat\\Kunden"));

    select(QStringLiteral("*.* Alle"));
    EXPECT_FALSE(controls.bnFindNext->isEnabled()) << "nothing to look for under \"*.* Alle\"";
}

// mnu_KatTree adds a note titled "Kategorienbaum" to "@ Eingang", which it creates with icon 28.
// It selects that node and emits noteCreated with the note's ID. goToCategoryOf(1) selects the
// node of the note at store index 1, "Kunde" in "Arbeit\Kunden", and puts its title into
// txtSuchen.
TEST_F(CategoryCommandsTest, TreeAsTextBecomesAnInboxNoteAndGoToCategoryFindsANotesNode)
{
    MainMenu menu(window);
    categories.bindCategoryMenu(menu);
    int created = -1;
    // Keeps the ID that noteCreated reports, to compare with the appended note.
    QObject::connect(&categories, &CategoryPanel::noteCreated, [&created](int id) { created = id; });
    menu.action(Command::mnu_KatTree)->trigger();
    // The new note is the last one in the store.
    const TNotiz &note = session.store().notes()[session.store().notes().count() - 1];
    EXPECT_EQ(created, note.ID);
    EXPECT_EQ(note.Kategorie, QStringLiteral("@ Eingang"));
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("@ Eingang"));
    EXPECT_EQ(rows(), QStringList{"Kategorienbaum"});
    EXPECT_TRUE(note.Notiz.startsWith(QStringLiteral("@ Eingang\x02@ Papierkorb")));
    EXPECT_EQ(listedIcon(QStringLiteral("@ Eingang")), 28);

    // Index 1 holds "Kunde"; ID 1 would be "Chef" in "Arbeit", so the expected path shows the
    // argument is taken as an index.
    categories.goToCategoryOf(1);
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("Arbeit\\Kunden"));
    EXPECT_EQ(controls.txtSuchen->text(), QStringLiteral("Kunde"));
}

} // namespace
