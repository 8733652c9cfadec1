/*
 * Tests how CategoryTree builds a tree from the store's category list and notes, writes it back,
 * keeps expansion across rebuilds, and searches it. The fixture holds one NoteStore and one
 * CategoryTree. build() hands the list and the notes to BuildCategoryTree. Two helpers flatten
 * either the tree in display order or the stored list into path/icon rows, so both can be compared
 * with one expected vector. Paths separate levels with a backslash, and CategoryLevels is also
 * tested on its own for splitting paths and joining levels beyond MaxLevels.
 */
#include "views/CategoryTree.h"
#include "QStringPrinter.h"
#include "store/CategoryList.h"
#include "store/NoteStore.h"
#include "views/CategoryEdits.h"
#include "views/CategoryLevels.h"
#include "views/CategoryNames.h"
#include "views/CollectNoteCategories.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

namespace {

// One compared row: the full path and the icon number. Defaulted equality lets vectors of rows be
// compared directly with EXPECT_EQ.
struct Shown
{
    QString path;
    int icon;
    bool operator==(const Shown &) const = default;
};

// Lets gtest print a row as path and icon in failure messages instead of raw bytes.
void PrintTo(const Shown &node, std::ostream *os)
{
    *os << node.path.toStdString() << " (" << node.icon << ')';
}

class CategoryTreeTest : public ::testing::Test
{
protected:
    // Leaves the entry's third field empty; tests that need that field add entries directly.
    void addCategory(const QString &path, int icon) { store.categories().add({path, icon, {}}); }

    // Returns the index that append gives. A nonzero deleted value keeps the note's category from
    // being collected, as the live-notes test shows with 3.
    int addNote(const QString &category, qint32 deleted = 0)
    {
        TNotiz note;
        note.Kategorie = category;
        note.Deleted = deleted;
        return store.notes().append(note);
    }

    // Both inputs are passed because an empty list is filled from the notes' categories during the
    // build.
    int build() { return tree.BuildCategoryTree(store.categories(), store.notes()); }

    // The tree as the user sees it: every node in display order with its icon.
    std::vector<Shown> shownNodes() const
    {
        // CategoryPath is used rather than the name, so each row carries the node's full path,
        // including the joined name of a node at the deepest level.
        std::vector<Shown> nodes;
        for (const CategoryNode *node : tree.nodesInTreeOrder())
            nodes.push_back({CategoryTree::CategoryPath(node), node->icon});
        return nodes;
    }

    std::vector<Shown> listed() const
    {
        // Reads the list in stored order. Build alone adds no intermediate levels to it; only
        // StoreCategoryList writes the whole tree.
        std::vector<Shown> entries;
        for (const CategoryEntry &entry : store.categories().entries())
            entries.push_back({entry.path, entry.icon});
        return entries;
    }

    NoteStore store;
    CategoryTree tree;
};

// With no notes and no categories, the build creates the all node, the two '@' categories and one
// example category. The list then receives every node except the all node.
TEST_F(CategoryTreeTest, ANewFileGetsTheSpecialCategoriesAndAnExample)
{
    build();

    const std::vector<Shown> expected{
        {"*.* Alle", 54}, {"@ Papierkorb", 9}, {"@ Wiedervorlagen", 36}, {"Beispiel-Kategorie", 0}};
    EXPECT_EQ(shownNodes(), expected);
    EXPECT_EQ(listed(), std::vector<Shown>(expected.begin() + 1, expected.end()));
    // allNode() must be the first root, which is the node shownNodes lists first.
    EXPECT_EQ(tree.allNode(), tree.roots().front().get());
}

// Out of six notes, 'Arbeit' is listed once although two notes use it, and 'Privat\Urlaub' becomes
// one entry with icon 1. The empty category, the all node's name and the category of the note with
// deleted value 3 are all left out.
TEST_F(CategoryTreeTest, AnEmptyListTakesTheCategoriesOfTheLiveNotes)
{
    addNote("Privat\\Urlaub");
    addNote("Arbeit");
    addNote("Arbeit");
    addNote("");
    addNote("*.* Alle");
    addNote("Alt", 3);
    build();

    const std::vector<Shown> expected{
        {"@ Papierkorb", 9}, {"@ Wiedervorlagen", 36}, {"Arbeit", 0}, {"Privat\\Urlaub", 1}};
    EXPECT_EQ(listed(), expected);
}

// CollectNoteCategories reports whether it added anything. It returns false while every note
// category is already listed and true once 'Neu' appears. The new entry gets icon 0, and 'Arbeit'
// keeps its 5.
TEST_F(CategoryTreeTest, CollectingAddsOnlyWhatTheListLacks)
{
    addCategory("Arbeit", 5);
    addNote("Arbeit");
    EXPECT_FALSE(CollectNoteCategories(store.categories(), store.notes()));
    addNote("Neu");
    EXPECT_TRUE(CollectNoteCategories(store.categories(), store.notes()));
    EXPECT_EQ(listed(), (std::vector<Shown>{{"Arbeit", 5}, {"Neu", 0}}));
}

// An icon-0 entry gives its first level icon 0 and each deeper level it creates icon 1. An
// existing level keeps its icon, so 'Arbeit' stays 5 while 'Kunden' and '2024' below it take 1. A
// nonzero icon such as 7 goes to every level the entry creates.
TEST_F(CategoryTreeTest, DeeperLevelsOfAMainCategoryIconBecomeSubCategories)
{
    addCategory("Privat\\Urlaub", 0);
    addCategory("Arbeit", 5);
    addCategory("Arbeit\\Kunden\\2024", 0); // the existing level keeps its icon
    addCategory("Hobby\\Garten", 7);        // other icons are handed down unchanged
    build();

    const std::vector<Shown> expected{
        {"*.* Alle", 54},     {"@ Papierkorb", 9},   {"@ Wiedervorlagen", 36},
        {"Arbeit", 5},        {"Arbeit\\Kunden", 1}, {"Arbeit\\Kunden\\2024", 1},
        {"Hobby", 7},         {"Hobby\\Garten", 7},  {"Privat", 0},
        {"Privat\\Urlaub", 1}};
    EXPECT_EQ(shownNodes(), expected);

    // Writing back fills the list with the intermediate levels as well ('Arbeit\Kunden', 'Hobby',
    // 'Privat'): every node except the all node.
    tree.StoreCategoryList(store.categories());
    EXPECT_EQ(listed(), std::vector<Shown>(expected.begin() + 1, expected.end()));
}

TEST_F(CategoryTreeTest, EachLevelJoinsTheFirstNodeOfItsPath)
{
    // Builds the third field with a leading 0x02, the separator between fields of a list line.
    const auto rest = [](const char *field) { return QChar(0x02) + QString::fromUtf8(field); };
    store.categories().add({"Arbeit", 5, rest("erste")});
    // Two entries named 'Arbeit' give two roots. 'Arbeit\Kunden' joins the first of them, so its
    // node appears between the two roots in display order.
    store.categories().add({"Arbeit", 6, rest("zweite")}); // a second root of the same name
    store.categories().add({"Arbeit\\Kunden", 0, rest("neu")});
    store.categories().add({"Arbeit\\Kunden", 7, rest("doppelt")}); // the node exists: nothing changes
    addCategory("\\Leer", 0);                                       // empty levels are levels too
    addCategory("Hobby\\\\Garten", 0);
    addCategory("Hobby\\", 3); // a closing separator adds no level
    build();

    // Traced: '\Leer' gives a root with an empty name, which sorts right after the all node, plus
    // a child 'Leer' with icon 1. 'Hobby' takes icon 3 from 'Hobby\'. 'Hobby\\Garten' adds an
    // empty-named child with 'Garten' below it, both with icon 1.
    const std::vector<Shown> expected{
        {"*.* Alle", 54},
        {"", 0},
        {"\\Leer", 1},
        {"@ Papierkorb", 9},
        {"@ Wiedervorlagen", 36},
        {"Arbeit", 5},
        {"Arbeit\\Kunden", 1},
        {"Arbeit", 6},
        {"Hobby", 3},
        {"Hobby\\", 1},
        {"Hobby\\\\Garten", 1},
    };
    EXPECT_EQ(shownNodes(), expected);

    // Only a node made from an entry with exactly its own path carries that entry's rest. Levels
    // created on the way carry an empty rest, and the duplicate's 'doppelt' never appears.
    QStringList rests;
    for (const CategoryNode *node : tree.nodesInTreeOrder())
        rests.append(node->rest);
    EXPECT_EQ(rests,
              QStringList({"", "", "", "", "", rest("erste"), rest("neu"), rest("zweite"), "", "", ""}));
}

TEST_F(CategoryTreeTest, SiblingsStandInCaseSensitiveNameOrder)
{
    // The list is ordered by whole paths, where "A\y" follows "A-"; among siblings "A" comes first.
    for (const char *path : {"b", "B", "A-", "A\\y", "A\\X", "0"})
        addCategory(QString::fromUtf8(path), 0);
    build();

    // Roots sort by character codes. '*' precedes '0' and '@'. 'A' precedes its extension 'A-',
    // and 'B' precedes 'b'. For the same reason, 'X' precedes 'y' among the children of 'A'.
    QStringList roots;
    for (const auto &node : tree.roots())
        roots.append(node->name);
    EXPECT_EQ(roots, QStringList({"*.* Alle", "0", "@ Papierkorb", "@ Wiedervorlagen", "A", "A-", "B", "b"}));
    const CategoryNode *a = tree.FindCategoryNode(u"A");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->children().size(), 2u);
    EXPECT_EQ(a->children()[0]->name, "X");
    EXPECT_EQ(a->children()[1]->name, "y");
}

// A list entry named like the all node, here with icon 3, never becomes a second all node. The
// tree has just the all node and the two '@' nodes, with no example category because the list was
// not empty, and storing back drops that entry.
TEST_F(CategoryTreeTest, TheAllNodeIsNeverTakenFromTheList)
{
    addCategory("*.* Alle", 3);
    build();
    tree.StoreCategoryList(store.categories());

    EXPECT_EQ(tree.nodesInTreeOrder().size(), 3u);
    EXPECT_EQ(store.categories().indexOf(CategoryNames::All), -1);
}

TEST_F(CategoryTreeTest, RebuildingKeepsExpansionAndFurtherFieldsOfTheLines)
{
    bool expanded = false;
    // fromLine reads path, icon and further fields separated by 0x02, and reports the expansion
    // field through the out parameter. The trailing field has to survive the rebuild.
    store.categories().add(CategoryEntry::fromLine(u"Arbeit\x02"
                                                   "4\x02"
                                                   "1\x02"
                                                   "künftig",
                                                   &expanded));
    ASSERT_TRUE(expanded);
    store.expandedCategories() = {"Arbeit"};
    addCategory("Arbeit\\Kunden", 1);
    addCategory("Privat", 0);
    build();
    // Expansion comes from two sources here: restored from the store's list and set by hand on
    // 'Arbeit\Kunden'. The rebuild must keep both.
    tree.RestoreExpandedCategories(store.expandedCategories());
    tree.FindCategoryNode(u"Arbeit\\Kunden")->expanded = true;

    store.categories().add({"Neu\\Sub", 1, {}});
    // The rebuild picks up the new 'Neu\Sub' entry and writes the expanded paths back to the store
    // in tree order. It carries each node's expanded state over, stores the list including the new
    // level 'Neu', and returns the 'Arbeit' line field for field.
    tree.RebuildCategoryTree(store);

    EXPECT_EQ(store.expandedCategories(), QStringList({"Arbeit", "Arbeit\\Kunden"}));
    EXPECT_TRUE(tree.FindCategoryNode(u"Arbeit\\Kunden")->expanded);
    EXPECT_FALSE(tree.FindCategoryNode(u"Privat")->expanded);
    ASSERT_NE(tree.FindCategoryNode(u"Neu"), nullptr);
    const int arbeit = store.categories().indexOf(u"Arbeit");
    ASSERT_GE(arbeit, 0);
    EXPECT_EQ(store.categories().at(arbeit).toLine(true), QString::fromUtf16(u"Arbeit\x02"
                                                                             "4\x02"
                                                                             "1\x02"
                                                                             "künftig"));
    EXPECT_GE(store.categories().indexOf(u"Neu"), 0);
}

// FindCategoryNode matches the whole path exactly. Another letter case, a bare child name or a
// trailing separator all give null, and CategoryPath of null is empty.
TEST_F(CategoryTreeTest, PathsAreFoundExactlyAndCaseSensitively)
{
    addCategory("Arbeit\\Kunden", 1);
    build();

    const CategoryNode *kunden = tree.FindCategoryNode(u"Arbeit\\Kunden");
    ASSERT_NE(kunden, nullptr);
    EXPECT_EQ(kunden->name, "Kunden");
    EXPECT_EQ(CategoryTree::CategoryPath(kunden), "Arbeit\\Kunden");
    EXPECT_EQ(CategoryTree::CategoryPath(nullptr), "");
    EXPECT_EQ(tree.FindCategoryNode(u"arbeit\\kunden"), nullptr);
    EXPECT_EQ(tree.FindCategoryNode(u"Kunden"), nullptr);
    EXPECT_EQ(tree.FindCategoryNode(u"Arbeit\\Kunden\\"), nullptr);
}

// "E1\E2\...", levels `from` to `to`.
QString levelPath(int from, int to)
{
    // For example, levelPath(2, 4) is 'E2\E3\E4'; when from exceeds to, the result is an empty
    // string.
    QStringList names;
    for (int level = from; level <= to; ++level)
        names << QStringLiteral("E%1").arg(level);
    return names.join(u'\\');
}

TEST(CategoryLevels, SplitAtSeparatorsUpToTheDeepestLevel)
{
    // of() returns one view into the path per level. Only a trailing separator is dropped; a
    // leading or doubled separator yields an empty level.
    const std::pair<const char16_t *, QStringList> cases[] = {
        {u"Arbeit", {"Arbeit"}},
        {u"Arbeit\\Kunden", {"Arbeit", "Kunden"}},
        {u"Arbeit\\", {"Arbeit"}}, // a closing separator adds no level
        {u"\\Leer", {"", "Leer"}},
        {u"a\\\\b", {"a", "", "b"}},
    };
    for (const auto &[path, expected] : cases) {
        const CategoryLevels levels = CategoryLevels::of(path);
        QStringList names;
        for (const QStringView name : levels.names)
            names << name.toString();
        EXPECT_EQ(names, expected) << QString::fromUtf16(path).toStdString();
        EXPECT_FALSE(levels.joined);
    }

    const int max = CategoryLevels::MaxLevels;
    struct Deep
    {
        QString path;
        bool joined;
        QString last;
    };
    // Whatever the depth, names holds exactly MaxLevels views. With even one level too many,
    // joined is set and the last view runs from level MaxLevels to the end, for example
    // 'E<max>\E<max+1>'. A trailing separator after 300 levels is left out of that view too.
    const Deep deep[] = {
        {levelPath(1, max), false, QStringLiteral("E%1").arg(max)},
        {levelPath(1, max) + u'\\', false, QStringLiteral("E%1").arg(max)},
        {levelPath(1, max + 1), true, levelPath(max, max + 1)},
        {levelPath(1, 300) + u'\\', true, levelPath(max, 300)},
    };
    for (const Deep &d : deep) {
        const CategoryLevels levels = CategoryLevels::of(d.path);
        EXPECT_EQ(levels.names.size(), std::size_t(max));
        EXPECT_EQ(levels.joined, d.joined);
        EXPECT_EQ(levels.names.back(), d.last);
    }
}

// A 300-level category becomes a chain of MaxLevels nodes. The deepest has the joined rest of the
// path as its name and the Sub icon, while CategoryPath still returns all 300 levels. A shorter
// path below E3 builds normally beside the chain.
TEST_F(CategoryTreeTest, LevelsBelowTheDeepestAreJoinedIntoItsName)
{
    const QString path = levelPath(1, 300);
    addCategory(path, 0);
    addCategory(levelPath(1, 3) + QStringLiteral("\\Seite"), 0);
    EXPECT_EQ(build(), 1);

    const CategoryNode *deepest = tree.FindCategoryNode(path);
    ASSERT_NE(deepest, nullptr);
    EXPECT_TRUE(deepest->children().empty());
    EXPECT_EQ(deepest->name, levelPath(CategoryLevels::MaxLevels, 300));
    EXPECT_EQ(deepest->icon, CategoryIcons::Sub);
    int depth = 1;
    for (const CategoryNode *node = deepest->parent(); node; node = node->parent())
        ++depth;
    EXPECT_EQ(depth, CategoryLevels::MaxLevels);
    // The category keeps its whole path, so its notes still belong to it.
    EXPECT_EQ(CategoryTree::CategoryPath(deepest), path);
    ASSERT_NE(tree.FindCategoryNode(levelPath(1, 3) + QStringLiteral("\\Seite")), nullptr);

    // Written back and built again, the list gives the same tree.
    tree.StoreCategoryList(store.categories());
    // The count is the two '@' nodes, the MaxLevels nodes of the chain and 'Seite'; the all node
    // is never stored.
    EXPECT_EQ(store.categories().count(), 2 + CategoryLevels::MaxLevels + 1);
    EXPECT_GE(store.categories().indexOf(path), 0);
    const std::vector<Shown> before = shownNodes();
    // Rebuilding from the stored list, whose deepest entry holds the full path, must reproduce the
    // same chain and the same joined name.
    EXPECT_EQ(build(), 1);
    EXPECT_EQ(shownNodes(), before);
}

TEST_F(CategoryTreeTest, AHundredThousandLevelsAreBuiltInLinearTimeAndSpace)
{
    // A crafted file: one category of 100,000 levels, expanded, with a note in it.
    const QString path = levelPath(1, 100'000);
    // One bound of five seconds covers build, restore, rebuild, text export and lookup together on
    // a single 100,000-level path that is expanded and holds a note.
    addCategory(path, 0);
    addNote(path);
    store.expandedCategories() << path << levelPath(1, 2);

    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(build(), 1);
    tree.RestoreExpandedCategories(store.expandedCategories());
    tree.RebuildCategoryTree(store);
    const QString text = CategoryEdits::treeText(tree);
    const CategoryNode *deepest = tree.FindCategoryNode(path);
    EXPECT_LT(timer.elapsed(), 5000);

    ASSERT_NE(deepest, nullptr);
    EXPECT_TRUE(deepest->expanded);
    EXPECT_TRUE(tree.FindCategoryNode(levelPath(1, 2))->expanded);
    // All node, two '@' nodes and the MaxLevels chain. No example category is added because the
    // list was not empty.
    EXPECT_EQ(tree.nodesInTreeOrder().size(), std::size_t(3 + CategoryLevels::MaxLevels));
    // Written back in tree order, so the two-level path comes before the deep one even though it
    // was added second.
    EXPECT_EQ(store.expandedCategories(), QStringList({levelPath(1, 2), path}));
    // One entry per node: short paths for the levels above, the whole path once for the deepest.
    qsizetype listed = 0;
    for (const CategoryEntry &entry : store.categories().entries())
        listed += entry.path.size();
    // Both bounds fail if the levels above the deepest repeat the long path instead of storing
    // their own short prefixes.
    EXPECT_LT(listed, 2 * path.size());
    EXPECT_LT(text.size(), 2 * path.size());
}

class CategorySearchTest : public CategoryTreeTest
{
protected:
    // The four categories give the roots 'Arbeit', 'Arbeitsplatz' and 'Privat', with a 'Kunden'
    // under both 'Arbeit' and 'Privat'.
    void SetUp() override
    {
        for (const char *path : {"Arbeit\\Kunden", "Arbeitsplatz", "Privat\\Kunden", "Privat\\Urlaub"})
            addCategory(QString::fromUtf8(path), 1);
        build();
    }

    QString pathOf(const CategoryNode *node) const
    {
        // Maps null to a fixed text so that a search which finds nothing still compares and prints
        // as a string.
        return node ? CategoryTree::CategoryPath(node) : "(keine)";
    }
};

TEST_F(CategorySearchTest, TextFindsANameOrAPathBeginning)
{
    // Matching ignores case. A text with a separator is matched against a path beginning, and
    // other texts against names. The start node counts too, so '*' finds the all node itself, and
    // 'arbeit' stops at 'Arbeit' before reaching 'Arbeitsplatz'.
    const std::pair<const char16_t *, const char *> cases[] = {
        {u"arbeit\\k", "Arbeit\\Kunden"}, {u"arbeits", "Arbeitsplatz"},     {u"arbeit", "Arbeit"},
        {u"kun", "Arbeit\\Kunden"},       {u"privat\\u", "Privat\\Urlaub"}, {u"*", "*.* Alle"},
        {u"garten", "(keine)"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(pathOf(tree.FindCategoryByText(tree.allNode(), text)), expected)
            << QString::fromUtf16(text).toStdString();

    // The search begins at the given node: the first "Kunden" lies before it.
    const CategoryNode *privat = tree.FindCategoryNode(u"Privat");
    EXPECT_EQ(pathOf(tree.FindCategoryByText(privat, u"kun")), "Privat\\Kunden");
}

TEST_F(CategorySearchTest, NextByNameLooksAtNamesAndDoesNotWrap)
{
    // FindNextCategoryByName starts at the node it is given, so the caller steps past the current
    // hit with nodeAfter. After the last 'Kunden' it returns null instead of wrapping around, and
    // a text with a separator never matches a single name.
    const CategoryNode *first = tree.FindCategoryByText(tree.allNode(), u"kunden");
    const CategoryNode *second = tree.FindNextCategoryByName(tree.nodeAfter(first), u"kunden");
    EXPECT_EQ(pathOf(second), "Privat\\Kunden");
    EXPECT_EQ(tree.FindNextCategoryByName(tree.nodeAfter(second), u"kunden"), nullptr);
    EXPECT_EQ(tree.FindNextCategoryByName(tree.allNode(), u"privat\\k"), nullptr);
    // The last node in display order has no node after it.
    EXPECT_EQ(tree.nodeAfter(tree.nodesInTreeOrder().back()), nullptr);
}

} // namespace
