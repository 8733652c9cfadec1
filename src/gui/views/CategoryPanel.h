#pragma once

#include "views/CategoryTree.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

class QTreeWidgetItem;
class Session;
struct MainWindowLayout;

// The category tree at the left of the main window: shows the open file's category tree in
// `TVKat` and fills the view list with the notes of the selected node.
class CategoryPanel : public QObject
{
    Q_OBJECT

public:
    // `icons` are the category icons by number; `showAllInNode` answers whether a category also
    // shows the notes of its sub-categories.
    CategoryPanel(MainWindowLayout &controls, Session &session, const QVector<QIcon> &icons,
                  std::function<bool()> showAllInNode, QObject *parent = nullptr);

    // After a file was loaded or created: builds the tree, expands the nodes that were expanded
    // when the file was saved and selects the start category (or "*.* Alle").
    void showLoadedFile();
    // After the file was closed: no nodes.
    void clear();

    // "/K:" followed by a category path selects that category. Before the tree is built (the
    // start view is known before the file's tree exists) it is remembered for the build.
    void SetStartView(const QString &text);
    // The path of the selected node; empty when none is selected.
    QString selectedCategoryPath() const;
    // Remembers the expanded nodes in the store, for saving.
    void SaveExpandedCategories();

    // The selection handler: fills the view list for the selected node.
    void TVKatChange();

    const CategoryTree &tree() const { return m_tree; }

signals:
    // The view list was refilled with the notes of this category.
    void viewChanged(const QString &categoryPath);

private:
    void fillWidget();
    void addItems(QTreeWidgetItem *parent, const std::vector<std::unique_ptr<CategoryNode>> &nodes);
    QTreeWidgetItem *makeItem(CategoryNode &node);
    CategoryNode *nodeOf(const QTreeWidgetItem *item) const;
    bool selectPath(const QString &path);
    void expandAll();
    void collapseAll();

    MainWindowLayout &m_controls;
    Session &m_session;
    const QVector<QIcon> &m_icons;
    std::function<bool()> m_showAllInNode;
    CategoryTree m_tree;
    QHash<CategoryNode *, QTreeWidgetItem *> m_items;
    QHash<const QTreeWidgetItem *, CategoryNode *> m_nodes;
    // Set while the program itself fills or changes the tree, so the selection handler keeps still.
    bool m_rebuilding = false;
    QString m_pendingStartCategory;
};
