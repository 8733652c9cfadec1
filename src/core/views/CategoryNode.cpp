/*
 * Nodes of the category tree: each owns its children through unique pointers and records its
 * parent. Sorting descends recursively, so one call on the roots orders the whole tree.
 */
#include "CategoryNode.h"

#include <algorithm>

CategoryNode::CategoryNode(QString name, int icon, CategoryNode *parent)
    : name(std::move(name)), icon(icon), m_parent(parent)
{
}

CategoryNode *CategoryNode::appendChild(QString childName, int childIcon)
{
    m_children.push_back(std::make_unique<CategoryNode>(std::move(childName), childIcon, this));
    return m_children.back().get();
}

void CategoryNode::sortChildren()
{
    sortSiblings(m_children);
}

void CategoryNode::sortSiblings(std::vector<std::unique_ptr<CategoryNode>> &siblings)
{
    // A stable sort leaves equal names in their existing order, so of several nodes sharing a
    // name, the one a tree-order search finds first stays first.
    std::stable_sort(siblings.begin(), siblings.end(),
                     [](const auto &a, const auto &b) { return a->name < b->name; });
    for (const auto &node : siblings)
        node->sortChildren();
}
