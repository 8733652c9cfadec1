/*
 * Exercises CategoryEdits on the store of a Session, together with the path and menu decisions of
 * CategoryMovePlan and CategoryMenuState. The fixture adds four categories with one note each,
 * builds the CategoryTree and clears the modified flag, so each case can check that its edit sets
 * the flag again. After an edit the tree is rebuilt the way the panel does it, and the notes'
 * categories, the category list, icons, expansion and tree roots are compared with literal values.
 * The parameterised suites list relocations, drop decisions and popup menus, one row per case with
 * its inputs and its whole expected outcome.
 */
#include "views/CategoryEdits.h"
#include "app/Clock.h"
#include "app/Session.h"
#include "store/NoteStore.h"
#include "views/CategoryMenuState.h"
#include "views/CategoryMovePlan.h"
#include "views/CategoryNames.h"
#include "views/CategoryTexts.h"
#include "views/CategoryTree.h"

#include <gtest/gtest.h>

namespace {

// A file with "Arbeit", "Arbeit\Kunden", "Arbeitsplatz" and "Privat" and one note in each, the
// one of "Arbeit\Kunden" in the paper bin; the tree built from it.
class CategoryEditsTest : public ::testing::Test
{
protected:
    // Categories are added before the notes that name them; clearing the modified flag last keeps
    // the setup itself from counting as a change.
    CategoryEditsTest()
    {
        for (const char *path : {"Arbeit", "Arbeit\\Kunden", "Arbeitsplatz", "Privat"})
            store.categories().add({QString::fromUtf8(path), 0, {}});
        addNote("Chef", "Arbeit");
        addNote("Kunde", "Arbeit\\Kunden", 3);
        addNote("Tisch", "Arbeitsplatz");
        addNote("Urlaub", "Privat");
        rebuild();
        session.setModified(false);
    }

    // Returns the index given by append; deleted defaults to 0, which makes a live note.
    int addNote(const char *title, const char *category, qint32 deleted = 0)
    {
        TNotiz note;
        note.Stichwort = QString::fromUtf8(title);
        note.Kategorie = QString::fromUtf8(category);
        note.Deleted = deleted;
        return store.notes().append(note);
    }

    // As the tree panel does after every edit.
    void rebuild()
    {
        // The same three steps, in the same order, as the panel after each edit, each one reading
        // the store's current categories and notes.
        tree.BuildCategoryTree(store.categories(), store.notes());
        tree.RestoreExpandedCategories(store.expandedCategories());
        tree.StoreCategoryList(store.categories());
    }

    // Categories of all notes in store order, paper bin included, so entry 1 always belongs to the
    // "Kunde" note.
    QStringList categoriesOfNotes() const
    {
        QStringList paths;
        for (const TNotiz &note : store.notes())
            paths << note.Kategorie;
        return paths;
    }

    // Paths of the category list in stored order, which can include special ones beginning with
    // '@' that callers filter out where needed.
    QStringList listed() const
    {
        QStringList paths;
        for (const CategoryEntry &entry : store.categories().entries())
            paths << entry.path;
        return paths;
    }

    // Gives -1 for a path that is not in the list, so a missing category fails the comparison
    // instead of being read out of range.
    int iconOf(const QString &path) const
    {
        const int at = store.categories().indexOf(path);
        return at < 0 ? -1 : store.categories().at(at).icon;
    }

    // Members are initialised in declaration order: store binds to the session's store and edits
    // is built on store, so both must stay below session.
    Session session;
    NoteStore &store = session.store();
    CategoryTree tree;
    CategoryEdits edits{store};
};

// One relocation: the old and new path, the count relocate must report, and the state expected
// afterwards.
struct RelocateCase
{
    const char *oldPath;
    const char *newPath;
    int changedNotes;
    QStringList notes;    // categories of the four notes afterwards
    QStringList expected; // the category list afterwards, special categories left out
};

class RelocateTest : public CategoryEditsTest, public ::testing::WithParamInterface<RelocateCase>
{
};

TEST_P(RelocateTest, RewritesTheCategoryItsSubCategoriesAndTheirNotesOnly)
{
    const RelocateCase &c = GetParam();
    // Kunden's node is expanded first so that the case can check that the expanded path is
    // rewritten with the category.
    store.expandedCategories() << QStringLiteral("Arbeit\\Kunden");
    // The reported count includes the note in the paper bin, which is why the rename of "Arbeit"
    // reports 2.
    EXPECT_EQ(edits.relocate(QString::fromUtf8(c.oldPath), QString::fromUtf8(c.newPath)), c.changedNotes);
    rebuild();

    EXPECT_EQ(categoriesOfNotes(), c.notes);
    QStringList ordinary = listed();
    // Special categories begin with '@' and are left out, so only the ordinary ones are compared.
    ordinary.removeIf([](const QString &path) { return path.startsWith(u'@'); });
    EXPECT_EQ(ordinary, c.expected);
    EXPECT_TRUE(store.isModified());
    // The expansion follows the category, as the paper bin's note of "Arbeit\Kunden" does.
    EXPECT_EQ(store.expandedCategories(), QStringList{c.notes[1]});
}

// Each expected list is in sorted order, so a relocated category must take its new place in the
// list, such as "Job" between "Arbeitsplatz" and "Privat".
INSTANTIATE_TEST_SUITE_P(
    Cases, RelocateTest,
    ::testing::Values(
        // A rename: the paper bin's note follows, "Arbeitsplatz" does not.
        RelocateCase{"Arbeit",
                     "Job",
                     2,
                     {"Job", "Job\\Kunden", "Arbeitsplatz", "Privat"},
                     {"Arbeitsplatz", "Job", "Job\\Kunden", "Privat"}},
        // A sub-category dropped onto "*.* Alle" becomes a main category.
        RelocateCase{"Arbeit\\Kunden",
                     "Kunden",
                     1,
                     {"Arbeit", "Kunden", "Arbeitsplatz", "Privat"},
                     {"Arbeit", "Arbeitsplatz", "Kunden", "Privat"}},
        // A main category moved below another one.
        RelocateCase{"Arbeit",
                     "Privat\\Arbeit",
                     2,
                     {"Privat\\Arbeit", "Privat\\Arbeit\\Kunden", "Arbeitsplatz", "Privat"},
                     {"Arbeitsplatz", "Privat", "Privat\\Arbeit", "Privat\\Arbeit\\Kunden"}},
        // Renamed onto an existing name: the two become one category, not two of the same path.
        RelocateCase{"Arbeitsplatz",
                     "Privat",
                     1,
                     {"Arbeit", "Arbeit\\Kunden", "Privat", "Privat"},
                     {"Arbeit", "Arbeit\\Kunden", "Privat"}},
        // A category without notes: nothing to count, the file is still changed.
        RelocateCase{"Arbeit\\Kunden",
                     "Arbeit\\Kundschaft",
                     1,
                     {"Arbeit", "Arbeit\\Kundschaft", "Arbeitsplatz", "Privat"},
                     {"Arbeit", "Arbeit\\Kundschaft", "Arbeitsplatz", "Privat"}},
        RelocateCase{"Privat",
                     "Privat",
                     0,
                     {"Arbeit", "Arbeit\\Kunden", "Arbeitsplatz", "Privat"},
                     {"Arbeit", "Arbeit\\Kunden", "Arbeitsplatz", "Privat"}}));

// Giving "Arbeit" icon 17 leaves "Arbeit\Kunden" at 1, so the icon is not passed down to
// sub-categories; after the move to "zeit", a separate "Zeit" can still be added because the two
// paths differ in case.
TEST_F(CategoryEditsTest, RelocatedCategoryKeepsItsIconsAndTheTreeSortsItsSiblings)
{
    ASSERT_TRUE(edits.setIcon(QStringLiteral("Arbeit"), 17));
    EXPECT_EQ(iconOf(QStringLiteral("Arbeit\\Kunden")), 1);
    edits.relocate(QStringLiteral("Arbeit"), QStringLiteral("zeit"));
    edits.addCategory(QStringLiteral("Zeit"), 5);
    rebuild();

    // Both icons travel with the relocated paths: 17 for "zeit" and 1 for its sub-category.
    EXPECT_EQ(iconOf(QStringLiteral("zeit")), 17);
    EXPECT_EQ(iconOf(QStringLiteral("zeit\\Kunden")), 1);
    QStringList roots;
    for (const auto &root : tree.roots())
        roots << root->name;
    // Byte order: upper case before lower case.
    EXPECT_EQ(roots, (QStringList{"*.* Alle", "@ Papierkorb", "@ Wiedervorlagen", "Arbeitsplatz", "Privat",
                                  "Zeit", "zeit"}));
    // setIcon returns false for a path that is not in the list.
    EXPECT_FALSE(edits.setIcon(QStringLiteral("Gibt es nicht"), 3));
}

// Removing "Arbeit" drops its sub-categories and its expansion but keeps the notes' categories as
// they were; collectFromNotes then adds back categories that are named by notes.
TEST_F(CategoryEditsTest, DeletingKeepsTheNotesAndCollectingBringsTheCategoriesBack)
{
    store.expandedCategories() << QStringLiteral("Arbeit");
    edits.removeCategory(QStringLiteral("Arbeit"));
    rebuild();
    EXPECT_TRUE(store.isModified());
    EXPECT_EQ(tree.FindCategoryNode(u"Arbeit\\Kunden"), nullptr);
    EXPECT_NE(tree.FindCategoryNode(u"Arbeitsplatz"), nullptr);
    EXPECT_TRUE(store.expandedCategories().isEmpty());
    EXPECT_EQ(categoriesOfNotes(), (QStringList{"Arbeit", "Arbeit\\Kunden", "Arbeitsplatz", "Privat"}));

    // Only live notes count: the paper bin's "Arbeit\Kunden" stays away.
    session.setModified(false);
    // The count is the number of categories added back; only "Arbeit" comes back, so it is 1.
    EXPECT_EQ(edits.collectFromNotes(), 1);
    EXPECT_TRUE(store.isModified());
    EXPECT_GE(store.categories().indexOf(u"Arbeit"), 0);
    session.setModified(false);
    // A second collection finds nothing missing, returns 0 and leaves the modified flag cleared.
    EXPECT_EQ(edits.collectFromNotes(), 0);
    EXPECT_FALSE(store.isModified());
}

// liveMarkedNotes leaves out the marked note in the paper bin; of notes 0 and 3, only note 0 is
// not yet in "Privat", and the expected count is 1.
TEST_F(CategoryEditsTest, MovesSingleOrLiveMarkedNotes)
{
    store.notes()[0].Marked = true;
    store.notes()[1].Marked = true; // in the paper bin: stays where it is
    store.notes()[3].Marked = true;
    const std::vector<int> marked = edits.liveMarkedNotes();
    EXPECT_EQ(marked, (std::vector<int>{0, 3}));
    EXPECT_EQ(edits.moveNotes(marked, QStringLiteral("Privat")), 1);
    EXPECT_EQ(categoriesOfNotes(), (QStringList{"Privat", "Arbeit\\Kunden", "Arbeitsplatz", "Privat"}));
    EXPECT_TRUE(store.isModified());
}

TEST_F(CategoryEditsTest, TreeNoteListsTheTreeIndentedInANewInboxNote)
{
    // With the clock pinned, both time stamps come out exactly as 20250304050607, in the
    // year-month-day-hour-minute-second form of the expected value.
    Clock::pinTo(QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7)));
    // A third level below "Kunden" shows the indentation growing by four spaces per level.
    store.categories().add({QStringLiteral("Arbeit\\Kunden\\2024"), 1, {}});
    rebuild();
    const int highestId = store.highestId();

    // The returned index is the new note's; its ID is one above the highest ID before the call,
    // and the inbox category is added with its icon.
    const int index = edits.createTreeNote(tree);
    Clock::release();
    const TNotiz &note = store.notes()[index];
    EXPECT_EQ(note.Stichwort, QStringLiteral("Kategorienbaum"));
    EXPECT_EQ(note.Kategorie, QStringLiteral("@ Eingang"));
    EXPECT_EQ(note.ID, highestId + 1);
    EXPECT_EQ(note.CreateTime, QStringLiteral("20250304050607"));
    EXPECT_EQ(note.LastTime, note.CreateTime);
    EXPECT_EQ(iconOf(CategoryNames::Inbox), CategoryIcons::Inbox);
    // The body holds one line per category separated by character 0x02, indented by level, with
    // "*.* Alle" not listed and the new inbox first.
    EXPECT_EQ(note.Notiz.toString().split(QChar(0x02)),
              (QStringList{"@ Eingang", "@ Papierkorb", "@ Wiedervorlagen", "Arbeit", "    Kunden",
                           "        2024", "Arbeitsplatz", "Privat"}));
    // The new note sits in the view at the first position of its sort key.
    EXPECT_EQ(store.view().positionOfIndex(index), store.view().find(store.SortKey(note)));
    EXPECT_TRUE(store.isModified());

    // A second one finds the inbox in place.
    const int listSize = store.categories().count();
    edits.createTreeNote(tree);
    EXPECT_EQ(store.categories().count(), listSize);
}

// One drop: the dragged path and target, the expected kind, and newPathOrMessage, which holds the
// message when the kind is Refused and the new path otherwise.
struct MoveCase
{
    const char *dragged;
    const char *target;
    CategoryMovePlan::Kind kind;
    const char *newPathOrMessage;
    const char *shownTarget;
    // The dragged node's name; its path's last level when not given.
    const char *name = nullptr;
};

class MovePlanTest : public ::testing::TestWithParam<MoveCase>
{
};

TEST_P(MovePlanTest, DecidesFromThePaths)
{
    const MoveCase &c = GetParam();
    const QString dragged = QString::fromUtf8(c.dragged);
    // Without a name, the last path level is used, for example "Kunden" for "Arbeit\Kunden".
    const QString name = c.name ? QString::fromUtf8(c.name) : dragged.section(u'\\', -1);
    const CategoryMovePlan plan = CategoryMovePlan::forDrop(dragged, name, QString::fromUtf8(c.target));
    EXPECT_EQ(plan.kind, c.kind);
    const QString expected = QString::fromUtf8(c.newPathOrMessage);
    EXPECT_EQ(plan.kind == CategoryMovePlan::Kind::Refused ? plan.message : plan.newPath, expected);
    EXPECT_EQ(plan.shownTarget, QString::fromUtf8(c.shownTarget));
}

using Kind = CategoryMovePlan::Kind;
// A drop onto "*.* Alle" makes a main category, and other moves show the target with a trailing
// backslash; a drop onto the node itself, onto its own parent or onto no target does nothing; a
// drop onto a descendant is refused, and so is dragging "*.* Alle".
INSTANTIATE_TEST_SUITE_P(
    Cases, MovePlanTest,
    ::testing::Values(
        MoveCase{"Arbeit\\Kunden", "*.* Alle", Kind::Move, "Kunden", "(Als Hauptkategorie einordnen)"},
        MoveCase{"Arbeit", "Privat", Kind::Move, "Privat\\Arbeit", "Privat\\"},
        MoveCase{"Arbeit", "Arbeitsplatz", Kind::Move, "Arbeitsplatz\\Arbeit", "Arbeitsplatz\\"},
        MoveCase{"Arbeit", "Arbeit", Kind::Nothing, "", ""},
        MoveCase{"Arbeit\\Kunden", "Arbeit", Kind::Nothing, "", ""},
        MoveCase{"Arbeit", "", Kind::Nothing, "", ""},
        // The deepest level the tree shows holds the levels below it in its name; they move with it.
        MoveCase{"Tief\\E1\\E2", "Privat", Kind::Move, "Privat\\E1\\E2", "Privat\\", "E1\\E2"},
        MoveCase{"Arbeit", "Arbeit\\Kunden\\2024", Kind::Refused,
                 "Sie können eine übergeordnete Kategorie nicht eine untergeordnete Kategorie verschieben!",
                 ""},
        MoveCase{"*.* Alle", "Privat", Kind::Refused,
                 "Sie aus der Ansicht \"*.* Alle\" keine Kategorien verschieben, sondern Sie müssen eine "
                 "definierte Kategorie auswählen!",
                 ""}));

// A node as the popup sees it, with the visibility string expected for it.
struct PopupCase
{
    const char *path;
    bool isRoot;
    bool hasChildren;
    // Visible items from `NeueHauptkategorie1` to `mnu_delPaperbin`: main, rename, delete, sub,
    // icon, catch, show sub-category notes, empty paper bin.
    const char *visible;
};

class PopupTest : public ::testing::TestWithParam<PopupCase>
{
};

TEST_P(PopupTest, ShowsTheItemsTheNodeAllows)
{
    const PopupCase &c = GetParam();
    const auto state =
        CategoryMenuState::forPopup({QString::fromUtf8(c.path), c.isRoot, c.hasChildren}, true);
    QString visible;
    // Each flag becomes 'x' when shown and '-' when hidden, in the order of the visible field, so
    // a whole row reads as one string.
    for (bool shown : {state.newMainVisible, state.renameVisible, state.deleteVisible, state.newSubVisible,
                       state.assignIconVisible, state.catchFromClipboardVisible, state.showAllInNodeVisible,
                       state.emptyPaperBinVisible})
        visible += shown ? u'x' : u'-';
    EXPECT_EQ(visible, QString::fromLatin1(c.visible));
    EXPECT_EQ(state.nodeCaption, QString::fromUtf8(c.path).section(u'\\', -1));
    EXPECT_EQ(state.renameCaption, QStringLiteral("Umbenennen"));
    // Node commands are enabled exactly where rename is visible, plus the resubmissions node,
    // which shows no rename.
    EXPECT_EQ(CategoryMenuState::nodeCommandsEnabled({QString::fromUtf8(c.path), c.isRoot, c.hasChildren}),
              state.renameVisible || QString::fromUtf8(c.path) == CategoryNames::Resubmissions);
}

// Main-category rows also offer a new main category and need children to show sub-category notes;
// "*.* Alle" offers a new main category, icon and catch; the paper bin offers only emptying it,
// and the resubmissions node offers nothing.
INSTANTIATE_TEST_SUITE_P(Nodes, PopupTest,
                         ::testing::Values(PopupCase{"Arbeit", true, true, "xxxxxxx-"},
                                           PopupCase{"Privat", true, false, "xxxxxx--"},
                                           PopupCase{"Arbeit\\Kunden", false, false, "-xxxxx--"},
                                           PopupCase{"*.* Alle", true, false, "x---xx--"},
                                           PopupCase{"@ Papierkorb", true, false, "-------x"},
                                           PopupCase{"@ Wiedervorlagen", true, false, "--------"}));

} // namespace
