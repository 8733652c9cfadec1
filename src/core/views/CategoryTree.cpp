#include "CategoryTree.h"

#include "CategoryLevels.h"
#include "CategoryNames.h"
#include "CollectNoteCategories.h"
#include "store/CategoryList.h"
#include "store/NoteStore.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {
constexpr QChar PathSeparator(u'\\');

void appendInTreeOrder(const std::vector<std::unique_ptr<CategoryNode>> &siblings,
                       std::vector<CategoryNode *> &nodes)
{
    for (const auto &node : siblings) {
        nodes.push_back(node.get());
        appendInTreeOrder(node->children(), nodes);
    }
}

// The first node in tree order among `siblings` and below them whose path, counted from them, is
// `path`. Only nodes whose name begins the path are descended into.
CategoryNode *findBelow(const std::vector<std::unique_ptr<CategoryNode>> &siblings, QStringView path)
{
    for (const auto &node : siblings) {
        const qsizetype length = node->name.size();
        if (!path.startsWith(node->name))
            continue;
        if (path.size() == length)
            return node.get();
        if (path[length] != PathSeparator)
            continue;
        if (CategoryNode *found = findBelow(node->children(), path.sliced(length + 1)))
            return found;
    }
    return nullptr;
}

template <typename Visit>
void visitPaths(const std::vector<std::unique_ptr<CategoryNode>> &siblings, const QString &parentPath,
                Visit &visit)
{
    for (const auto &node : siblings) {
        const QString path = parentPath + PathSeparator + node->name;
        visit(*node, path);
        visitPaths(node->children(), path, visit);
    }
}
} // namespace

// The nodes made so far while the tree is built, by parent and name; the first node only where
// several roots share a name. Keys are views of the nodes' own names, so no path is ever copied.
class CategoryTree::NodesByParentAndName
{
public:
    explicit NodesByParentAndName(qsizetype expected) { m_nodes.reserve(expected); }
    CategoryNode *find(const CategoryNode *parent, QStringView name) const
    {
        return m_nodes.value(Key{parent, name}, nullptr);
    }
    void insert(CategoryNode *node)
    {
        m_nodes.emplace(Key{node->parent(), node->name}, node);
    }

private:
    struct Key
    {
        const CategoryNode *parent;
        QStringView name;
        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &key, size_t seed) { return qHashMulti(seed, key.parent, key.name); }
    };
    QHash<Key, CategoryNode *> m_nodes;
};

int CategoryTree::BuildCategoryTree(CategoryList &list, const NoteCollection &notes)
{
    m_roots.clear();

    if (list.isEmpty() && !CollectNoteCategories(list, notes))
        list.add({CategoryNames::Example, CategoryIcons::Main, {}});
    if (list.indexOf(CategoryNames::PaperBin) < 0)
        list.add({CategoryNames::PaperBin, CategoryIcons::PaperBin, {}});
    if (list.indexOf(CategoryNames::Resubmissions) < 0)
        list.add({CategoryNames::Resubmissions, CategoryIcons::Resubmissions, {}});

    NodesByParentAndName built(list.count());
    int cut = 0;
    for (const CategoryEntry &entry : list.entries()) {
        // The pseudo category is the tree's own first node; an entry of that name (from a
        // damaged file) would show it twice.
        if (entry.path != CategoryNames::All && !addEntry(built, entry.path, entry.icon, entry.rest))
            ++cut;
    }

    CategoryNode::sortSiblings(m_roots);
    m_roots.insert(m_roots.begin(),
                   std::make_unique<CategoryNode>(CategoryNames::All, CategoryIcons::All, nullptr));
    return cut;
}

bool CategoryTree::addEntry(NodesByParentAndName &built, const QString &path, int icon, const QString &rest)
{
    if (!path.contains(PathSeparator)) {
        CategoryNode *root = appendRoot(path, icon);
        root->rest = rest;
        if (!built.find(nullptr, path))
            built.insert(root);
        return true;
    }

    // Each level is joined to the first node made for its path, the one a search of the tree in
    // tree order would find: while the tree is built, only roots can share a path, and deeper
    // levels are only ever added below the first of them.
    const CategoryLevels levels = CategoryLevels::of(path);
    CategoryNode *node = nullptr;
    bool created = false;
    for (const QStringView name : levels.names) {
        CategoryNode *const parent = node;
        node = built.find(parent, name);
        created = !node;
        if (!created)
            continue;
        if (parent) {
            // A deeper level made from an entry with the main-category icon is a sub-category
            // and shows as one, here and below.
            if (icon == CategoryIcons::Main)
                icon = CategoryIcons::Sub;
            node = parent->appendChild(name.toString(), icon);
        } else {
            node = appendRoot(name.toString(), icon);
        }
        built.insert(node);
    }
    if (created)
        node->rest = rest;
    return !levels.joined;
}

void CategoryTree::RebuildCategoryTree(NoteStore &store)
{
    SaveExpandedCategories(store.expandedCategories());
    BuildCategoryTree(store.categories(), store.notes());
    RestoreExpandedCategories(store.expandedCategories());
    StoreCategoryList(store.categories());
}

CategoryNode *CategoryTree::appendRoot(QString name, int icon)
{
    m_roots.push_back(std::make_unique<CategoryNode>(std::move(name), icon, nullptr));
    return m_roots.back().get();
}

std::vector<CategoryNode *> CategoryTree::nodesInTreeOrder() const
{
    std::vector<CategoryNode *> nodes;
    appendInTreeOrder(m_roots, nodes);
    return nodes;
}

CategoryNode *CategoryTree::nodeAfter(const CategoryNode *node) const
{
    const std::vector<CategoryNode *> nodes = nodesInTreeOrder();
    const auto here = std::find(nodes.begin(), nodes.end(), node);
    return here == nodes.end() || std::next(here) == nodes.end() ? nullptr : *std::next(here);
}

QString CategoryTree::CategoryPath(const CategoryNode *node)
{
    if (!node)
        return {};
    std::vector<const CategoryNode *> levels;
    qsizetype length = 0;
    for (const CategoryNode *level = node; level; level = level->parent()) {
        levels.push_back(level);
        length += level->name.size() + 1;
    }
    QString path;
    path.reserve(length);
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        if (level != levels.rbegin())
            path += PathSeparator;
        path += (*level)->name;
    }
    return path;
}

CategoryNode *CategoryTree::FindCategoryNode(QStringView path) const
{
    return findBelow(m_roots, path);
}

template <typename Visit> void CategoryTree::forEachPath(Visit visit) const
{
    for (const auto &root : m_roots) {
        if (root.get() == allNode())
            continue;
        visit(*root, root->name);
        visitPaths(root->children(), root->name, visit);
    }
}

void CategoryTree::SaveExpandedCategories(QStringList &expanded) const
{
    expanded.clear();
    forEachPath([&expanded](const CategoryNode &node, const QString &path) {
        if (node.expanded)
            expanded.append(path);
    });
}

void CategoryTree::RestoreExpandedCategories(const QStringList &expanded)
{
    const QSet<QString> paths(expanded.cbegin(), expanded.cend());
    forEachPath([&paths](CategoryNode &node, const QString &path) {
        if (paths.contains(path))
            node.expanded = true;
    });
}

void CategoryTree::StoreCategoryList(CategoryList &list) const
{
    list.clear();
    forEachPath([&list](const CategoryNode &node, const QString &path) {
        list.add({path, node.icon, node.rest});
    });
}

template <typename Matches>
CategoryNode *CategoryTree::findFrom(const CategoryNode *start, Matches matches) const
{
    const std::vector<CategoryNode *> nodes = nodesInTreeOrder();
    auto position = std::find(nodes.begin(), nodes.end(), start);
    const auto found = std::find_if(position, nodes.end(), matches);
    return found == nodes.end() ? nullptr : *found;
}

CategoryNode *CategoryTree::FindCategoryByText(const CategoryNode *start, QStringView lowered) const
{
    return findFrom(start, [lowered](const CategoryNode *node) {
        return node->name.toLower().startsWith(lowered) || CategoryPath(node).toLower().startsWith(lowered);
    });
}

CategoryNode *CategoryTree::FindNextCategoryByName(const CategoryNode *start, QStringView lowered) const
{
    return findFrom(start,
                    [lowered](const CategoryNode *node) { return node->name.toLower().startsWith(lowered); });
}
