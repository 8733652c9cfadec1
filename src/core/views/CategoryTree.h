#pragma once

#include "CategoryNode.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <vector>

class CategoryList;
class NoteCollection;
class NoteStore;

// The category tree of the open file, without any widget: the tree panel fills its view from it.
// The file stores only the flat category list; the tree is built from that list and the list is
// rewritten from the tree after every change of structure. The first root node is always the
// pseudo category "*.* Alle".
class CategoryTree
{
public:
    const std::vector<std::unique_ptr<CategoryNode>> &roots() const { return m_roots; }
    // The "*.* Alle" node once the tree is built; nullptr before.
    CategoryNode *allNode() const { return m_roots.empty() ? nullptr : m_roots.front().get(); }

    // Rebuilds every node from the list. The list is completed first: an empty list takes the
    // categories of the live notes, or "Beispiel-Kategorie" when they have none, and the paper
    // bin and the resubmissions are added when missing. New deeper levels of an entry with icon 0
    // get the sub-category icon; a node that exists already keeps its icon. A path deeper than
    // CategoryLevels::MaxLevels ends in a node that holds the deeper levels in its name; returns
    // how many entries were that deep.
    int BuildCategoryTree(CategoryList &list, const NoteCollection &notes);
    // Saves the expanded nodes, rebuilds the tree, expands them again and rewrites the list.
    void RebuildCategoryTree(NoteStore &store);

    // Every node, parents before children, siblings in order ("*.* Alle" first).
    std::vector<CategoryNode *> nodesInTreeOrder() const;
    // The node after this one in tree order; nullptr after the last or for nullptr.
    CategoryNode *nodeAfter(const CategoryNode *node) const;

    // Names from the root down to the node joined by "\"; empty for nullptr.
    static QString CategoryPath(const CategoryNode *node);
    // The first node in tree order whose path is exactly this text.
    CategoryNode *FindCategoryNode(QStringView path) const;

    // Paths of the expanded nodes ("*.* Alle" excepted), replacing the list's contents.
    void SaveExpandedCategories(QStringList &expanded) const;
    // Expands (not recursively) every node whose path is in the list.
    void RestoreExpandedCategories(const QStringList &expanded);
    // Rewrites the list from the tree: one entry per node, intermediate levels included.
    void StoreCategoryList(CategoryList &list) const;

    // The category search: from `start` on in tree order, the first node whose name or path,
    // lower-cased, begins with `lowered` (so "arbeit\ku" finds "Arbeit\Kunden").
    CategoryNode *FindCategoryByText(const CategoryNode *start, QStringView lowered) const;
    // Like FindCategoryByText, but looks at names only; used to step to the next node of the
    // same name. The search does not wrap around.
    CategoryNode *FindNextCategoryByName(const CategoryNode *start, QStringView lowered) const;

private:
    class NodesByParentAndName;

    CategoryNode *appendRoot(QString name, int icon);
    // False when the path was cut to the deepest level the tree holds.
    bool addEntry(NodesByParentAndName &built, const QString &path, int icon, const QString &rest);
    template <typename Matches> CategoryNode *findFrom(const CategoryNode *start, Matches matches) const;
    // Calls `visit(node, path)` for every node but "*.* Alle" in tree order. Each path is made
    // once from its parent's, rather than by walking up from every node.
    template <typename Visit> void forEachPath(Visit visit) const;

    std::vector<std::unique_ptr<CategoryNode>> m_roots;
};
