#include "CategoryPanel.h"

#include "app/Clock.h"
#include "app/MainWindowLayout.h"
#include "app/Session.h"
#include "views/CategoryNames.h"
#include "views/NotesOfView.h"

#include <QToolButton>
#include <QTreeWidget>

#include <utility>

namespace {

const QString CategoryCommand = QStringLiteral("/K:");
// A start category longer than this is cut, as the start-view record allows no more.
constexpr int MaxStartCategoryLength = 255;

// Resets the flag however the scope is left.
class FlagGuard
{
public:
    explicit FlagGuard(bool &flag) : m_flag(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard &) = delete;
    FlagGuard &operator=(const FlagGuard &) = delete;

private:
    bool &m_flag;
};

} // namespace

CategoryPanel::CategoryPanel(MainWindowLayout &controls, Session &session, const QVector<QIcon> &icons,
                             std::function<bool()> showAllInNode, QObject *parent)
    : QObject(parent), m_controls(controls), m_session(session), m_icons(icons),
      m_showAllInNode(std::move(showAllInNode))
{
    connect(m_controls.TVKat, &QTreeWidget::currentItemChanged, this, &CategoryPanel::TVKatChange);
    connect(m_controls.SpeedButton1, &QToolButton::clicked, this, &CategoryPanel::expandAll);
    connect(m_controls.SpeedButton2, &QToolButton::clicked, this, &CategoryPanel::collapseAll);
}

void CategoryPanel::showLoadedFile()
{
    NoteStore &store = m_session.store();
    m_tree.BuildCategoryTree(store.categories(), store.notes());
    m_tree.RestoreExpandedCategories(store.expandedCategories());
    fillWidget();
    const QString start = std::exchange(m_pendingStartCategory, QString());
    if (start.isEmpty() || !selectPath(start))
        selectPath(CategoryNames::All);
}

void CategoryPanel::clear()
{
    FlagGuard rebuilding(m_rebuilding);
    m_controls.TVKat->clear();
    m_items.clear();
    m_nodes.clear();
    m_tree = CategoryTree();
    m_pendingStartCategory.clear();
}

void CategoryPanel::fillWidget()
{
    FlagGuard rebuilding(m_rebuilding);
    QTreeWidget *widget = m_controls.TVKat;
    // One bulk update: the tree is drawn once, not once per node.
    widget->setUpdatesEnabled(false);
    widget->clear();
    m_items.clear();
    m_nodes.clear();
    addItems(nullptr, m_tree.roots());
    widget->setUpdatesEnabled(true);
}

void CategoryPanel::addItems(QTreeWidgetItem *parent, const std::vector<std::unique_ptr<CategoryNode>> &nodes)
{
    for (const auto &node : nodes) {
        QTreeWidgetItem *item = makeItem(*node);
        if (parent)
            parent->addChild(item);
        else
            m_controls.TVKat->addTopLevelItem(item);
        addItems(item, node->children());
        // Expanding works only once the item is in the tree.
        item->setExpanded(node->expanded);
    }
}

QTreeWidgetItem *CategoryPanel::makeItem(CategoryNode &node)
{
    auto *item = new QTreeWidgetItem({node.name});
    if (node.icon >= 0 && node.icon < m_icons.size())
        item->setIcon(0, m_icons[node.icon]);
    m_items.insert(&node, item);
    m_nodes.insert(item, &node);
    return item;
}

CategoryNode *CategoryPanel::nodeOf(const QTreeWidgetItem *item) const
{
    return m_nodes.value(item, nullptr);
}

void CategoryPanel::SetStartView(const QString &text)
{
    const qsizetype at = text.toUpper().indexOf(CategoryCommand);
    if (at < 0)
        return;
    const QString path = text.mid(at + CategoryCommand.size(), MaxStartCategoryLength);
    if (m_tree.roots().empty())
        m_pendingStartCategory = path;
    else
        selectPath(path);
}

bool CategoryPanel::selectPath(const QString &path)
{
    // A path that names no node leaves the selection as it is.
    QTreeWidgetItem *item = m_items.value(m_tree.FindCategoryNode(path), nullptr);
    if (!item)
        return false;
    if (m_controls.TVKat->currentItem() == item)
        TVKatChange();
    else
        m_controls.TVKat->setCurrentItem(item);
    m_controls.TVKat->scrollToItem(item);
    return true;
}

QString CategoryPanel::selectedCategoryPath() const
{
    return CategoryTree::CategoryPath(nodeOf(m_controls.TVKat->currentItem()));
}

void CategoryPanel::SaveExpandedCategories()
{
    // The widget knows what the user expanded; the tree takes it over before it lists the paths.
    // "Expand all" expands leaves too, but only a node with children can be shown expanded.
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        it.key()->expanded = it.value()->isExpanded() && it.value()->childCount() > 0;
    m_tree.SaveExpandedCategories(m_session.store().expandedCategories());
}

void CategoryPanel::TVKatChange()
{
    const CategoryNode *node = nodeOf(m_controls.TVKat->currentItem());
    if (m_rebuilding || !node)
        return;
    const QString path = CategoryTree::CategoryPath(node);
    ViewChoice choice;
    choice.path = path;
    choice.showAllInNode = m_showAllInNode();
    NoteStore &store = m_session.store();
    store.showInView(NotesOfView(store.notes(), choice, Clock::today()));
    emit viewChanged(path);
}

void CategoryPanel::expandAll()
{
    m_controls.TVKat->expandAll();
}

void CategoryPanel::collapseAll()
{
    m_controls.TVKat->collapseAll();
}
