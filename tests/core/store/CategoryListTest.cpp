#include "StoreTestSupport.h"
#include "store/CategoryList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <vector>

namespace {

using namespace StoreTest;

struct Listed
{
    QString path;
    int icon;
    bool operator==(const Listed &) const = default;
};

void PrintTo(const Listed &entry, std::ostream *os)
{
    *os << entry.path.toStdString() << " (" << entry.icon << ')';
}

std::vector<Listed> listed(const CategoryList &list)
{
    std::vector<Listed> entries;
    for (const CategoryEntry &entry : list.entries())
        entries.push_back({entry.path, entry.icon});
    return entries;
}

// Another program, or an old one, may write the category section in any order. Loading takes the
// lines as they come and sorts once; the list must come out as adding the lines one by one puts
// them, with equal paths in the order of the file.
TEST(CategoryList, UnsortedLinesGiveTheListThatAddingThemMakes)
{
    const QStringList lines{"b\x02"
                            "1",
                            "B\x02"
                            "2",
                            "a\\x\x02"
                            "3\x02"
                            "1",
                            "a b\x02"
                            "4",
                            "a\x02"
                            "5",
                            "b\x02"
                            "6",
                            "a\\x\x02"
                            "7",
                            "a\x02"
                            "8"};
    CategoryList added;
    for (const QString &line : lines)
        added.add(CategoryEntry::fromLine(line));

    LoadRig rig;
    QStringList file{header("40"), FieldNames, "-@Mode:Kategorien"};
    file << lines << "-@Mode:Datensatz";
    ASSERT_TRUE(rig.load("unsortiert.dbqbx", cp1252Lines(file)).loaded);

    const CategoryList &loaded = rig.store.categories();
    EXPECT_EQ(listed(loaded), listed(added));
    EXPECT_EQ(listed(loaded), (std::vector<Listed>{
                                  {"B", 2}, {"a", 5}, {"a", 8}, {"a b", 4}, {"a\\x", 3}, {"a\\x", 7}, {"b", 1}, {"b", 6}}));
    EXPECT_EQ(loaded.indexOf(u"a"), 1); // the first of equal paths
    EXPECT_EQ(loaded.indexOf(u"a\\x"), 4);
    EXPECT_EQ(loaded.indexOf(u"A"), -1);
    EXPECT_EQ(rig.store.expandedCategories(), QStringList{"a\\x"});
}

// The list sorts entries that came out of order only when it is next looked at; whatever the
// mix of adding, looking up and removing, it must hold what putting each entry into its place at
// once gives. Runs of many entries with few paths show whether equal paths keep their order.
TEST(CategoryList, AnyMixOfAddingAndLookingUpKeepsTheOrderOfPlacingEachAtOnce)
{
    std::mt19937 random(7);
    const auto anyPath = [&random] { return QStringLiteral("K%1").arg(random() % 40); };
    CategoryList list;
    std::vector<Listed> placed;
    int icon = 0;
    for (int round = 0; round < 20; ++round) {
        const int adding = 1 + int(random() % 300);
        for (int i = 0; i < adding; ++i) {
            const Listed entry{anyPath(), ++icon};
            list.add({entry.path, entry.icon, {}});
            placed.insert(std::upper_bound(placed.begin(), placed.end(), entry,
                                           [](const Listed &a, const Listed &b) { return a.path < b.path; }),
                          entry);
        }
        for (int i = 0; i < 5; ++i) {
            const QString path = anyPath();
            const auto first =
                std::find_if(placed.begin(), placed.end(), [&](const Listed &e) { return e.path == path; });
            ASSERT_EQ(list.indexOf(path), first == placed.end() ? -1 : int(first - placed.begin())) << round;
            const int at = int(random() % placed.size());
            list.removeAt(at);
            placed.erase(placed.begin() + at);
        }
    }
    EXPECT_EQ(listed(list), placed);
}

} // namespace
