#include "views/CategoryPanel.h"
#include "app/MainMenu.h"
#include "app/MainWindowLayout.h"
#include "app/Session.h"
#include "views/NoteListModel.h"
#include "views/NoteListPanel.h"

#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The tree and the list on a bare window, wired as the main window wires them, over a store
// with a few categories and notes.
class CategoryPanelTest : public ::testing::Test
{
protected:
    CategoryPanelTest()
    {
        QObject::connect(&categories, &CategoryPanel::viewChanged, &list, &NoteListPanel::showView);
        QObject::connect(&list, &NoteListPanel::sortFieldChanged, &categories, &CategoryPanel::TVKatChange);
        addCategory(QStringLiteral("Privat"), 0);
        addCategory(QStringLiteral("Arbeit\\Kunden"), 0);
        addCategory(QStringLiteral("Arbeit"), 0);
        addCategory(QStringLiteral("Arbeitsplatz"), 0);
    }

    void addCategory(const QString &path, int icon)
    {
        CategoryEntry entry;
        entry.path = path;
        entry.icon = icon;
        session.store().categories().add(entry);
    }

    int addNote(const QString &title, const QString &category, qint32 deleted = 0)
    {
        TNotiz note;
        note.ID = session.store().notes().count() + 1;
        note.Stichwort = title;
        note.Kategorie = category;
        note.Deleted = deleted;
        note.CreateTime = QStringLiteral("20240305101500");
        note.LastTime = QStringLiteral("20250612080000");
        return session.store().notes().append(note);
    }

    QTreeWidget &tree() { return *controls.TVKat; }

    QStringList names(QTreeWidgetItem *parent = nullptr)
    {
        QStringList result;
        const int count = parent ? parent->childCount() : tree().topLevelItemCount();
        for (int i = 0; i < count; ++i)
            result << (parent ? parent->child(i) : tree().topLevelItem(i))->text(0);
        return result;
    }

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
            if (!found)
                return nullptr;
        }
        return found;
    }

    // The titles the list shows, row by row.
    QStringList rows()
    {
        QStringList result;
        QAbstractItemModel *model = controls.sgNames->model();
        for (int row = 0; row < model->rowCount(); ++row)
            result << model->index(row, NoteListModel::TitleColumn).data().toString();
        return result;
    }

    void select(const QString &path)
    {
        QTreeWidgetItem *node = item(path);
        ASSERT_NE(node, nullptr) << path.toStdString();
        tree().setCurrentItem(node);
    }

    QMainWindow window;
    MainWindowLayout controls{window};
    Session session;
    QVector<QIcon> icons;
    bool showAllInNode = true;
    CategoryPanel categories{controls, session, icons, [this] { return showAllInNode; }};
    NoteListPanel list{controls, session, icons};
};

TEST_F(CategoryPanelTest, BuildsTheTreeWithTheSpecialNodesInSiblingOrder)
{
    addNote(QStringLiteral("Erste"), QStringLiteral("Privat"));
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
    categories.SaveExpandedCategories();
    EXPECT_EQ(session.store().expandedCategories(), QStringList{QStringLiteral("Arbeit")});

    categories.clear();
    EXPECT_EQ(tree().topLevelItemCount(), 0);
    EXPECT_TRUE(categories.selectedCategoryPath().isEmpty());
}

TEST_F(CategoryPanelTest, SelectingACategoryListsExactlyItsNotes)
{
    addNote(QStringLiteral("Chef"), QStringLiteral("Arbeit"));
    addNote(QStringLiteral("Kunde"), QStringLiteral("Arbeit\\Kunden"));
    addNote(QStringLiteral("Schreibtisch"), QStringLiteral("Arbeitsplatz"));
    addNote(QStringLiteral("Alter Kunde"), QStringLiteral("Arbeit\\Kunden"), 1);
    addNote(QStringLiteral("Urlaub"), QStringLiteral("Privat"));
    categories.showLoadedFile();

    select(QStringLiteral("Arbeit"));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Chef"), QStringLiteral("Kunde")}));
    select(QStringLiteral("Arbeit\\Kunden"));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Kunde")});
    select(QStringLiteral("@ Papierkorb"));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Alter Kunde")});

    showAllInNode = false;
    select(QStringLiteral("Arbeit"));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Chef")});
}

TEST_F(CategoryPanelTest, StartViewSelectsItsCategoryOnceTheTreeIsBuilt)
{
    addNote(QStringLiteral("Urlaub"), QStringLiteral("Privat"));
    addNote(QStringLiteral("Chef"), QStringLiteral("Arbeit"));
    // The start view is known before the tree exists.
    categories.SetStartView(QStringLiteral("/k:Privat"));
    categories.showLoadedFile();
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("Privat"));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("Urlaub")});

    categories.SetStartView(QStringLiteral("/K:Arbeit"));
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("Arbeit"));
    // A path that names no node leaves the selection where it is.
    categories.SetStartView(QStringLiteral("/K:Gibt es nicht"));
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("Arbeit"));

    categories.clear();
    categories.SetStartView(QStringLiteral("/K:Gibt es nicht"));
    categories.showLoadedFile();
    EXPECT_EQ(categories.selectedCategoryPath(), QStringLiteral("*.* Alle"));
}

TEST_F(CategoryPanelTest, RowsFollowTheSortDirectionAndClicksMakeTheNoteCurrent)
{
    addNote(QStringLiteral("Banane"), QStringLiteral("Privat"));
    addNote(QStringLiteral("Apfel"), QStringLiteral("Privat"));
    const int cherry = addNote(QStringLiteral("Kirsche"), QStringLiteral("Privat"));
    categories.showLoadedFile();
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("Apfel"), QStringLiteral("Banane"), QStringLiteral("Kirsche")}));
    EXPECT_EQ(controls.IDText->text(), QStringLiteral(" 1 von 3 / 3"));

    session.store().setTextSortDown(false);
    categories.TVKatChange();
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("Kirsche"), QStringLiteral("Banane"), QStringLiteral("Apfel")}));
    // The first row is current, whichever end of the view it shows.
    EXPECT_EQ(session.store().currentIndex(), cherry);
    EXPECT_EQ(list.currentNoteId(), cherry + 1);

    controls.sgNames->setCurrentIndex(controls.sgNames->model()->index(2, 0));
    EXPECT_EQ(session.store().notes()[session.store().currentIndex()].Stichwort, QStringLiteral("Apfel"));
    session.setModified(true);
    EXPECT_EQ(controls.IDText->text(), QStringLiteral(" * 3 von 3 / 3"));
}

TEST_F(CategoryPanelTest, RowsCarryTheirMarksAndTheDateColumnShowsTheCreationDate)
{
    const int marked = addNote(QStringLiteral("Markiert"), QStringLiteral("Privat"));
    session.store().notes()[marked].Marked = true;
    addNote(QStringLiteral("Normal"), QStringLiteral("Privat"));
    categories.showLoadedFile();
    QAbstractItemModel &model = *controls.sgNames->model();
    const auto marks = [&model](int row) {
        return model.index(row, 0).data(NoteListModel::RowFactsRole).value<NoteListModel::RowFacts>().marked;
    };
    EXPECT_TRUE(marks(0));
    EXPECT_FALSE(marks(1));
    EXPECT_EQ(model.index(0, NoteListModel::DateColumn).data().toString(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(model.headerData(NoteListModel::DateColumn, Qt::Horizontal).toString(),
              QStringLiteral("Geändert"));

    // Whatever the sort field, the column keeps the creation date.
    session.store().setSortField(QStringLiteral("Geändert"));
    categories.TVKatChange();
    EXPECT_EQ(model.index(0, NoteListModel::DateColumn).data().toString(), QStringLiteral("05.03.2024"));
}

TEST_F(CategoryPanelTest, HeaderClicksChangeTheSortFieldOrTurnTheDirection)
{
    const int older = addNote(QStringLiteral("Zebra"), QStringLiteral("Privat"));
    const int newer = addNote(QStringLiteral("Affe"), QStringLiteral("Privat"));
    session.store().notes()[older].LastTime = QStringLiteral("20200101000000");
    session.store().notes()[newer].LastTime = QStringLiteral("20230101000000");
    addNote(QStringLiteral("Maus"), QStringLiteral("Privat"));
    categories.showLoadedFile();
    const auto current = [this] { return session.store().notes()[session.store().currentIndex()].Stichwort; };
    controls.sgNames->setCurrentIndex(controls.sgNames->model()->index(1, 0));
    ASSERT_EQ(current(), QStringLiteral("Maus"));

    // The section of the sort field turns the direction round and keeps the current note.
    emit controls.hc1->sectionClicked(NoteListModel::TitleColumn);
    EXPECT_FALSE(session.store().textSortDown());
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Zebra"), QStringLiteral("Maus"), QStringLiteral("Affe")}));
    EXPECT_EQ(current(), QStringLiteral("Maus"));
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
    SortChoiceTest()
    {
        for (const auto &[title, created, changed] :
             {std::tuple{"Zebra", "20200101000000", "20230101000000"},
              std::tuple{"Affe", "20230101000000", "20210101000000"},
              std::tuple{"Maus", "20210101000000", "20220101000000"}}) {
            TNotiz &note = session.store().notes()[addNote(QString::fromUtf8(title), QStringLiteral("Privat"))];
            note.CreateTime = QString::fromLatin1(created);
            note.LastTime = QString::fromLatin1(changed);
        }
        categories.showLoadedFile();
    }

    QString dateSection() const
    {
        return controls.sgNames->model()->headerData(NoteListModel::DateColumn, Qt::Horizontal).toString();
    }
};

TEST_F(SortChoiceTest, SortMenuChoosesFieldOrDirectionAndChecksWhatIsActive)
{
    MainMenu menu(window);
    list.bindSortMenu(menu);
    const auto checks = [&menu] {
        emit menu.menu(QStringLiteral("Ansicht1"))->aboutToShow();
        QString result;
        for (const char *name : {"sortByTitle", "sortByCreation", "sortByChange", "sortAscending"})
            result += menu.action(QString::fromLatin1(name))->isChecked() ? u'x' : u'-';
        return result;
    };
    EXPECT_EQ(checks(), QStringLiteral("x--x"));

    menu.action(QStringLiteral("sortByCreation"))->trigger();
    EXPECT_EQ(session.store().sortField(), QStringLiteral("Erfasst"));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Zebra"), QStringLiteral("Maus"), QStringLiteral("Affe")}));
    // The menu leaves the header's texts alone.
    EXPECT_EQ(dateSection(), QStringLiteral("Geändert"));
    EXPECT_EQ(checks(), QStringLiteral("-x-x"));

    menu.action(QStringLiteral("sortAscending"))->trigger();
    EXPECT_FALSE(session.store().textSortDown());
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Affe"), QStringLiteral("Maus"), QStringLiteral("Zebra")}));
    EXPECT_EQ(checks(), QStringLiteral("-x--"));

    menu.action(QStringLiteral("sortByChange"))->trigger();
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Zebra"), QStringLiteral("Maus"), QStringLiteral("Affe")}));
    EXPECT_EQ(checks(), QStringLiteral("--x-"));
}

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

    entries[1]->trigger();
    EXPECT_EQ(dateSection(), QStringLiteral("Geändert"));
    EXPECT_EQ(session.store().sortField(), QStringLiteral("Geändert"));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Zebra"), QStringLiteral("Maus"), QStringLiteral("Affe")}));

    entries[0]->trigger();
    EXPECT_EQ(session.store().sortField(), QStringLiteral("Stichwort"));
    // A click on the date section now sorts by the date the popup chose last.
    entries[2]->trigger();
    emit controls.hc1->sectionClicked(NoteListModel::DateColumn);
    EXPECT_TRUE(session.store().textSortDown());
}

struct EmptyViewCase
{
    const char *category;
    const char *text;
};

class EmptyViewTest : public CategoryPanelTest, public ::testing::WithParamInterface<EmptyViewCase>
{
};

TEST_P(EmptyViewTest, AnEmptyViewShowsItsText)
{
    addCategory(QStringLiteral("@ Eingang"), 28);
    categories.showLoadedFile();
    select(QString::fromUtf8(GetParam().category));
    EXPECT_EQ(rows(), QStringList{QString::fromUtf8(GetParam().text)});
    EXPECT_TRUE(session.store().view().isEmpty());
    EXPECT_EQ(session.store().view().currentPosition(), -1);
    EXPECT_EQ(list.currentNoteId(), -1);
}

INSTANTIATE_TEST_SUITE_P(Categories, EmptyViewTest,
                         ::testing::Values(EmptyViewCase{"@ Wiedervorlagen",
                                                         "Keine fälligen Wiedervorlagen vorhanden."},
                                           EmptyViewCase{"@ Papierkorb", "Der Papierkorb ist leer."},
                                           EmptyViewCase{"@ Eingang", "Der Ordner \"Eingang\" ist leer."},
                                           EmptyViewCase{"Privat", ""}));

} // namespace
