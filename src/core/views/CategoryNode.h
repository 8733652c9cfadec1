#pragma once

#include <QString>

#include <memory>
#include <vector>

// One node of the category tree: the name of one level, its icon number, whether it is shown
// expanded, and its sub-categories in sibling order. A node owns its children; pointers to nodes
// stay valid until the node is removed or the tree is rebuilt.
class CategoryNode
{
public:
    CategoryNode(QString name, int icon, CategoryNode *parent);

    QString name;
    int icon = 0;
    bool expanded = false;
    // Fields a category line of the file carried beyond path, icon and expanded flag, kept so that
    // rewriting the category list from the tree hands them back unchanged.
    QString rest;

    // Nullptr for a node at the root level.
    CategoryNode *parent() const { return m_parent; }
    const std::vector<std::unique_ptr<CategoryNode>> &children() const { return m_children; }
    CategoryNode *appendChild(QString childName, int childIcon);

    // Puts the children, and theirs below them, in ascending order of their names, compared
    // case-sensitively by character codes; children with equal names keep their order.
    void sortChildren();
    static void sortSiblings(std::vector<std::unique_ptr<CategoryNode>> &siblings);

private:
    CategoryNode *m_parent = nullptr;
    std::vector<std::unique_ptr<CategoryNode>> m_children;
};
