/*
 * Loads a copy of a sample file into a full main window and checks the category tree, the note
 * list and the status text. It also checks what closing the file or the program writes to the
 * settings for the next start. topLevelNames reads the captions of the tree's top-level items.
 */
#include "../app/MainWindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>

namespace {

// The tree and the list as the file commands drive them in the main window.
class MainWindowViewsTest : public MainWindowFixture
{
protected:
    QStringList topLevelNames() const
    {
        const auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("TVKat"));
        QStringList names;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            names << tree->topLevelItem(i)->text(0);
        return names;
    }
};

TEST_F(MainWindowViewsTest, LoadingStartsAtTheRememberedCategoryAndClosingEmptiesTheTree)
{
    const QString path = copyOfSample("v40-sample.dbqbx", QStringLiteral("notes.dbqbx"));
    // The category selected when the file was closed last time.
    ASSERT_TRUE(settings->setStartViewRecord(path, QStringLiteral("Arbeit#*.* Alle##")));
    Tfrm_Main &main = open();
    ASSERT_TRUE(main.fileCommands().load(path));

    // The entries starting with "*" and "@" come before the ordinary categories, which matches the
    // character order of these names.
    EXPECT_EQ(topLevelNames(), (QStringList{QStringLiteral("*.* Alle"), QStringLiteral("@ Papierkorb"),
                                            QStringLiteral("@ Wiedervorlagen"), QStringLiteral("Arbeit"),
                                            QStringLiteral("Privat")}));
    EXPECT_EQ(main.categoryPanel().selectedCategoryPath(), QStringLiteral("Arbeit"));
    const NoteStore &store = main.session().store();
    ASSERT_FALSE(store.view().isEmpty());
    // startsWith admits subcategories of "Arbeit" as well as the category itself.
    for (int position = 0; position < store.view().count(); ++position)
        EXPECT_TRUE(
            store.notes()[store.view().index(position)].Kategorie.startsWith(QStringLiteral("Arbeit")));
    // The grid has exactly one row per view entry.
    EXPECT_EQ(main.findChild<QTableView *>(QStringLiteral("sgNames"))->model()->rowCount(),
              store.view().count());
    // No "*" follows the space, unlike the modified-file status " * 3 von 10 / 25" in the list
    // panel test.
    EXPECT_TRUE(
        main.findChild<QLabel *>(QStringLiteral("IDText"))->text().startsWith(QStringLiteral(" 1 von ")));

    ASSERT_TRUE(main.fileCommands().close());
    // Showing the file changed nothing in it, so closing asked nothing.
    EXPECT_TRUE(ui.texts().isEmpty());
    // Closing the file empties the tree completely, including the special entries.
    EXPECT_TRUE(topLevelNames().isEmpty());
    // Closing remembered the selected category for the next start.
    EXPECT_TRUE(settings->startViewRecord(path).startsWith(QStringLiteral("Arbeit#")));
}

TEST_F(MainWindowViewsTest, ClosingTheProgramRemembersTheCurrentNote)
{
    const QString path = copyOfSample("v40-sample.dbqbx", QStringLiteral("notes.dbqbx"));
    Tfrm_Main &main = open();
    ASSERT_TRUE(main.fileCommands().load(path));
    const NoteStore &store = main.session().store();
    ASSERT_FALSE(store.view().isEmpty());
    // The current position maps through the view's index to the note, whose ID closing should
    // store.
    const int currentId = store.notes()[store.view().index(store.view().currentPosition())].ID;

    ASSERT_TRUE(main.close());
    EXPECT_EQ(settings->lastNoteId(), currentId);
}

TEST_F(MainWindowViewsTest, TheStartShowsTheNoteCurrentAtTheLastClose)
{
    const QString path = copyOfSample("v40-sample.dbqbx", QStringLiteral("notes.dbqbx"));
    // This load-file setting makes open() load the file itself, without calling fileCommands().
    ASSERT_TRUE(settings->setLoadFile(QStringLiteral("##") + path));
    Tfrm_Main &first = open();
    const NoteStore &loaded = first.session().store();
    ASSERT_GE(loaded.view().count(), 2);
    // Takes the view's last note (the count is at least 2), so the later check shows the start
    // moved away from the first position.
    const TNotiz &last = loaded.notes()[loaded.view().index(loaded.view().count() - 1)];
    ASSERT_TRUE(settings->setLastNoteId(last.ID));
    const QString title = last.Stichwort;
    // The first window is destroyed before the second open() reads the settings again.
    window.reset();

    Tfrm_Main &main = open();
    const NoteStore &store = main.session().store();
    EXPECT_EQ(store.notes()[store.view().index(store.view().currentPosition())].Stichwort, title);
    // The search field is filled with the restored note's title.
    EXPECT_EQ(main.findChild<QLineEdit *>(QStringLiteral("txtSuchen"))->text(), title);
}

} // namespace
