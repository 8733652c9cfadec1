#include "CategoryTree.h"

#include "CategoryNames.h"
#include "CollectNoteCategories.h"
#include "app/FieldHelpers.h"
#include "store/CategoryList.h"
#include "store/NoteStore.h"

#include <QHash>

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
} // namespace

void CategoryTree::BuildCategoryTree(CategoryList &list, const NoteCollection &notes)
{
    m_roots.clear();

    if (list.isEmpty() && !CollectNoteCategories(list, notes))
        list.add({CategoryNames::Example, CategoryIcons::Main, {}});
    if (list.indexOf(CategoryNames::PaperBin) < 0)
        list.add({CategoryNames::PaperBin, CategoryIcons::PaperBin, {}});
    if (list.indexOf(CategoryNames::Resubmissions) < 0)
        list.add({CategoryNames::Resubmissions, CategoryIcons::Resubmissions, {}});

    NodesByPath built;
    for (const CategoryEntry &entry : list.entries()) {
        // The pseudo category is the tree's own first node; an entry of that name (from a
        // damaged file) would show it twice.
        if (entry.path != CategoryNames::All)
            addEntry(built, entry.path, entry.icon, entry.rest);
    }

    CategoryNode::sortSiblings(m_roots);
    m_roots.insert(m_roots.begin(),
                   std::make_unique<CategoryNode>(CategoryNames::All, CategoryIcons::All, nullptr));
}

void CategoryTree::addEntry(NodesByPath &built, const QString &path, int icon, const QString &rest)
{
    if (!path.contains(PathSeparator)) {
        CategoryNode *root = appendRoot(path, icon);
        root->rest = rest;
        if (!built.contains(path))
            built.insert(path, root);
        return;
    }

    // Each level is joined to the first node made for its path, the one a search of the tree in
    // tree order would find: while the tree is built, only roots can share a path, and deeper
    // levels are only ever added below the first of them.
    const int levels = CountFields(PathSeparator, path);
    QString runningPath = GetField(PathSeparator, path, 1);
    CategoryNode *node = built.value(runningPath);
    bool created = !node;
    if (created) {
        node = appendRoot(runningPath, icon);
        built.insert(runningPath, node);
    }
    for (int level = 2; level <= levels; ++level) {
        const QString name = GetField(PathSeparator, path, level);
        runningPath += PathSeparator + name;
        CategoryNode *existing = built.value(runningPath);
        created = !existing;
        if (existing) {
            node = existing;
            continue;
        }
        // A deeper level made from an entry with the main-category icon is a sub-category and
        // shows as one, here and below.
        if (icon == CategoryIcons::Main)
            icon = CategoryIcons::Sub;
        node = node->appendChild(name, icon);
        built.insert(runningPath, node);
    }
    if (created)
        node->rest = rest;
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
    QString path = node->name;
    for (const CategoryNode *ancestor = node->parent(); ancestor; ancestor = ancestor->parent())
        path = ancestor->name + PathSeparator + path;
    return path;
}

CategoryNode *CategoryTree::FindCategoryNode(QStringView path) const
{
    for (CategoryNode *node : nodesInTreeOrder()) {
        if (CategoryPath(node) == path)
            return node;
    }
    return nullptr;
}

void CategoryTree::SaveExpandedCategories(QStringList &expanded) const
{
    expanded.clear();
    for (const CategoryNode *node : nodesInTreeOrder()) {
        if (node->expanded && node != allNode())
            expanded.append(CategoryPath(node));
    }
}

void CategoryTree::RestoreExpandedCategories(const QStringList &expanded)
{
    for (CategoryNode *node : nodesInTreeOrder()) {
        if (node != allNode() && expanded.contains(CategoryPath(node)))
            node->expanded = true;
    }
}

void CategoryTree::StoreCategoryList(CategoryList &list) const
{
    list.clear();
    for (const CategoryNode *node : nodesInTreeOrder()) {
        if (node != allNode())
            list.add({CategoryPath(node), node->icon, node->rest});
    }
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
