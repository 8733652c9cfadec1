/*
 * The category panel: a search field with a find-next button, a row of speed buttons, and a tree
 * widget that mirrors the CategoryTree m_tree. fillWidget rebuilds the widget from m_tree and
 * keeps the maps m_items (node to item) and m_nodes (item to node) in step, so tree lookups reach
 * the widget and back. A change of the current item publishes the path to the session and then
 * refilters the store's note view in TVKatChange. Edits follow a fixed order: beginEdit writes
 * expansion state and the tree back to the store's category list, CategoryEdits changes that list,
 * and endEdit rebuilds and marks the file modified. The flags m_rebuilding and m_categorySearch
 * make TVKatChange skip the view update or keep the search text.
 */
#include "CategoryPanel.h"

#include "Interaction.h"
#include "NoteListPanel.h"
#include "Tf_Icon.h"
#include "Tf_KatNew.h"
#include "app/AppSettings.h"
#include "app/BuiltInIcons.h"
#include "app/Clock.h"
#include "app/MainMenu.h"
#include "app/Session.h"
#include "app/WidgetBuilding.h"
#include "app/WindowRequests.h"
#include "app/WindowUtilities.h"
#include "views/CategoryEdits.h"
#include "views/CategoryLevels.h"
#include "views/CategoryMenuState.h"
#include "views/CategoryMovePlan.h"
#include "views/CategoryNames.h"
#include "views/CategoryTexts.h"
#include "views/NotesOfView.h"

#include <QBoxLayout>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <utility>

namespace {

const QString CategoryLabel = QStringLiteral("Katego&rie:");
const QString FindNextHint =
    QStringLiteral("Nächste (Unter-) Kategorie mit gleichem Namen wie aktuell selektiert suchen |");
const QString ExpandHint = QStringLiteral("Kategorienbaum voll entfalten |");
const QString CollapseHint = QStringLiteral("Kategorienbaum zusammenfalten |");

// The start-view command whose text follows up to the end; it is matched against the upper-cased
// text, so "/k:" works too.
const QString CategoryCommand = QStringLiteral("/K:");
// A start category longer than this is cut, as the start-view record allows no more.
constexpr int MaxStartCategoryLength = 255;
// After a click on a category the program lets the window settle before anything else happens.
constexpr int ClickPause = 200;

// deleteCategory treats an empty result as a category without a parent and selects the "all" node
// instead.
QString parentPathOf(const CategoryNode &node)
{
    return CategoryTree::CategoryPath(node.parent());
}

} // namespace

CategoryPanel::CategoryPanel(Session &session, const QVector<QIcon> &icons, Interaction &ui,
                             WindowRequests &window, const AppSettings &settings, ModalRunner runModal,
                             QObject *parent)
    : QObject(parent), m_session(session), m_icons(icons), m_ui(ui), m_window(window), m_settings(settings),
      m_runModal(std::move(runModal))
{
    // The widgets must exist before the connections and filters below refer to them.
    buildWidgets();
    QTreeWidget *tree = TVKat;
    // The session knows the selected category before anything follows the selection.
    connect(tree, &QTreeWidget::currentItemChanged, this, &CategoryPanel::publishCurrentCategory);
    connect(tree, &QTreeWidget::currentItemChanged, this, &CategoryPanel::TVKatChange);
    connect(SpeedButton1, &QToolButton::clicked, this, &CategoryPanel::expandAll);
    connect(SpeedButton2, &QToolButton::clicked, this, &CategoryPanel::collapseAll);
    connect(Edit2, &QLineEdit::textEdited, this, &CategoryPanel::Edit2Change);
    // Searching for the name of the "all" node again makes no sense, so the button is disabled
    // while the field holds exactly that name.
    connect(Edit2, &QLineEdit::textChanged, this,
            [this](const QString &text) { bnFindNext->setEnabled(text != CategoryNames::All); });
    connect(bnFindNext, &QToolButton::clicked, this, &CategoryPanel::bnFindNextClick);
    // The filter selects the field's text on focus and click, and resets it on leaving; see
    // eventFilter.
    Edit2->installEventFilter(this);

    // Drops are taken apart by the panel itself; the tree never moves its items on its own.
    tree->setDragEnabled(true);
    tree->setAcceptDrops(true);
    tree->viewport()->setAcceptDrops(true);
    tree->setDragDropMode(QAbstractItemView::DragDrop);
    // Mouse and drag events reach the viewport, not the tree itself, so the filter sits there.
    tree->viewport()->installEventFilter(this);
    buildPopup();
}

CategoryPanel::~CategoryPanel() = default;

void CategoryPanel::buildWidgets()
{
    using namespace WidgetBuilding;
    Panel1 = panel("Panel1");
    QBoxLayout *rows = tightLayout(new QVBoxLayout(Panel1), Gap);

    QBoxLayout *searchRow = tightLayout(new QHBoxLayout);
    auto *categoryLabel = named(new QLabel(CategoryLabel), "categoryLabel");
    Edit2 = named(new QLineEdit, "Edit2");
    categoryLabel->setBuddy(Edit2);
    bnFindNext = speedButton("bnFindNext", QStyle::SP_ArrowForward, FindNextHint);
    searchRow->addWidget(categoryLabel);
    searchRow->addWidget(Edit2, 1);
    searchRow->addWidget(bnFindNext);
    rows->addLayout(searchRow);

    m_buttonRow = tightLayout(new QHBoxLayout);
    SpeedButton1 = speedButton("SpeedButton1", QStyle::SP_ArrowDown, ExpandHint);
    SpeedButton2 = speedButton("SpeedButton2", QStyle::SP_ArrowUp, CollapseHint);
    // The button's check state and hint are set from outside through showCatchIntoOneNote. Its
    // clicks are only passed on as the signal catchIntoOneNoteToggled.
    sbCatchOne = speedButton("sbCatchOne", QStyle::SP_FileDialogDetailedView, {});
    sbCatchOne->setCheckable(true);
    m_buttonRow->addWidget(SpeedButton1);
    m_buttonRow->addWidget(SpeedButton2);
    m_buttonRow->addWidget(sbCatchOne);
    // Widgets added later through addToButtonRow come after this stretch, so they sit at the right
    // end of the row.
    m_buttonRow->addStretch(1);
    rows->addLayout(m_buttonRow);

    TVKat = named(new QTreeWidget, "TVKat");
    TVKat->setHeaderHidden(true);
    rows->addWidget(TVKat, 1);

    connect(sbCatchOne, &QToolButton::clicked, this, &CategoryPanel::catchIntoOneNoteToggled);
}

void CategoryPanel::readSettings(const AppSettings &settings)
{
    m_showAllInNode = settings.showAllInNode();
}

void CategoryPanel::writeSettings(AppSettings &settings) const
{
    (void)settings.setShowAllInNode(m_showAllInNode);
}

void CategoryPanel::addToButtonRow(QWidget *widget)
{
    // Appended after the stretch, so the widget sits at the right end of the button row.
    m_buttonRow->addWidget(widget);
}

void CategoryPanel::showCatchIntoOneNote(bool on, const QString &hint)
{
    sbCatchOne->setChecked(on);
    SetHint(sbCatchOne, hint);
}

void CategoryPanel::setTreeLocked(bool locked)
{
    TVKat->setEnabled(!locked);
}

void CategoryPanel::setTreeTextColour(const QColor &colour)
{
    QPalette palette = TVKat->palette();
    palette.setColor(QPalette::Text, colour);
    TVKat->setPalette(palette);
    // A palette change alone may leave the visible rows in the old colour until they are
    // repainted.
    TVKat->viewport()->update();
}

void CategoryPanel::showLoadedFile()
{
    NoteStore &store = m_session.store();
    // BuildCategoryTree returns how many paths were too deep and were joined. For example, 3 shows
    // DeepPathsJoined with 3 and CategoryLevels::MaxLevels.
    const int deepPaths = m_tree.BuildCategoryTree(store.categories(), store.notes());
    m_tree.RestoreExpandedCategories(store.expandedCategories());
    fillWidget();
    if (deepPaths > 0)
        m_ui.inform(CategoryTexts::DeepPathsJoined.arg(deepPaths).arg(CategoryLevels::MaxLevels));
    // Taking the pending start category also clears it, so it applies to this load only.
    const QString start = std::exchange(m_pendingStartCategory, QString());
    // A start category missing from the loaded file falls back to the "all" node, as does no start
    // category at all.
    if (start.isEmpty() || !selectPath(start))
        selectPath(CategoryNames::All);
}

void CategoryPanel::clear()
{
    // The flag makes the currentItemChanged caused by clearing the widget skip the view update in
    // TVKatChange.
    const QScopedValueRollback rebuilding(m_rebuilding, true);
    TVKat->clear();
    m_items.clear();
    m_nodes.clear();
    m_tree = CategoryTree();
    m_pendingStartCategory.clear();
    // Tells the session that there is no selection any more.
    publishCurrentCategory();
}

void CategoryPanel::publishCurrentCategory()
{
    m_session.setCurrentCategory(selectedCategoryPath());
}

void CategoryPanel::fillWidget()
{
    // The rollback resets m_rebuilding when the method returns, so selection changes made while
    // rebuilding update the search field but not the view.
    const QScopedValueRollback rebuilding(m_rebuilding, true);
    QTreeWidget *widget = TVKat;
    // One bulk update: the tree is drawn once, not once per node.
    widget->setUpdatesEnabled(false);
    widget->clear();
    // clear() deleted every item, so both maps must be emptied with it or they would point at
    // freed items.
    m_items.clear();
    m_nodes.clear();
    // The items are put together before they join the widget: an item added to a shown tree
    // tells the view about itself, once per item, which a tree of many thousand categories feels.
    QList<QTreeWidgetItem *> roots;
    for (const auto &node : m_tree.roots())
        roots.append(makeItems(*node));
    widget->addTopLevelItems(roots);
    // Expanding works only once the item is in the tree.
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        // The node's expanded flag was set by RestoreExpandedCategories or by
        // SaveExpandedCategories before the rebuild.
        if (it.key()->expanded)
            it.value()->setExpanded(true);
    }
    widget->setUpdatesEnabled(true);
    // The old current item was deleted with the widget, so the session gets the selection the
    // widget has now.
    publishCurrentCategory();
}

QTreeWidgetItem *CategoryPanel::makeItems(CategoryNode &node)
{
    // Depth first: each item gets its whole subtree before its parent adds it, and nothing joins
    // the widget until fillWidget adds the roots.
    QTreeWidgetItem *item = makeItem(node);
    for (const auto &child : node.children())
        item->addChild(makeItems(*child));
    return item;
}

QTreeWidgetItem *CategoryPanel::makeItem(CategoryNode &node)
{
    auto *item = new QTreeWidgetItem({node.name});
    // An icon number outside the list leaves the item without an icon rather than indexing past
    // the end.
    if (node.icon >= 0 && node.icon < m_icons.size())
        item->setIcon(0, m_icons[node.icon]);
    m_items.insert(&node, item);
    m_nodes.insert(item, &node);
    return item;
}

CategoryNode *CategoryPanel::nodeOf(const QTreeWidgetItem *item) const
{
    // An item that is null or belongs to no node, such as one from before a rebuild, gives
    // nullptr.
    return m_nodes.value(item, nullptr);
}

CategoryNode *CategoryPanel::selectedNode() const
{
    return nodeOf(TVKat->currentItem());
}

void CategoryPanel::SetStartView(const QString &text)
{
    // Example: "x/k:Work" upper-cases to "X/K:WORK", so at is 1, and the path is taken from the
    // original text as "Work", at most 255 characters.
    const qsizetype at = text.toUpper().indexOf(CategoryCommand);
    if (at < 0)
        return;
    const QString path = text.mid(at + CategoryCommand.size(), MaxStartCategoryLength);
    // An empty tree means no file is shown yet; the path waits for showLoadedFile.
    if (m_tree.roots().empty())
        m_pendingStartCategory = path;
    else
        selectPath(path);
}

bool CategoryPanel::selectPath(const QString &path)
{
    // An unknown path finds no node, and the null node finds no item, so selectItem returns false.
    return selectItem(m_items.value(m_tree.FindCategoryNode(path), nullptr));
}

bool CategoryPanel::selectItem(QTreeWidgetItem *item)
{
    // No node leaves the selection as it is.
    if (!item)
        return false;
    // Setting the item that is already current emits no currentItemChanged, so the view is
    // refreshed directly instead.
    if (TVKat->currentItem() == item)
        TVKatChange();
    else
        TVKat->setCurrentItem(item);
    TVKat->scrollToItem(item);
    return true;
}

QString CategoryPanel::selectedCategoryPath() const
{
    return CategoryTree::CategoryPath(selectedNode());
}

void CategoryPanel::SaveExpandedCategories()
{
    // The widget knows what the user expanded; the tree takes it over before it lists the paths.
    // "Expand all" expands leaves too, but only a node with children can be shown expanded.
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        it.key()->expanded = it.value()->isExpanded() && it.value()->childCount() > 0;
    // The store's list of expanded paths is rewritten from the flags set above.
    m_tree.SaveExpandedCategories(m_session.store().expandedCategories());
}

bool CategoryPanel::mayMoveFocus() const
{
    // Focus moves only in a shown window, and not while the user types a category name.
    return !m_categorySearch && Panel1->window()->isVisible();
}

void CategoryPanel::TVKatChange()
{
    const CategoryNode *node = selectedNode();
    if (!node)
        return;
    // While the user types, the field keeps the typed text instead of taking the found node's
    // name.
    if (!m_categorySearch)
        Edit2->setText(node->name);
    // During a rebuild the field follows the selection, but the note view is not refiltered.
    if (m_rebuilding)
        return;
    const QString path = CategoryTree::CategoryPath(node);
    if (mayMoveFocus())
        m_window.focusNoteList();
    ViewChoice choice;
    choice.path = path;
    choice.showAllInNode = m_showAllInNode;
    choice.markedOnly = m_session.showsOnlyMarked();
    NoteStore &store = m_session.store();
    // The view is computed from all notes with the path, the "show all in node" setting, the
    // marked-only filter and today's date, and the store then shows it.
    store.showInView(NotesOfView(store.notes(), choice, Clock::today()));
    emit viewChanged(path);
    // A new category starts a new search in the list.
    m_window.restartSearch(m_keepSearchText, mayMoveFocus());
}

void CategoryPanel::lblKatClick()
{
    QTreeWidget *tree = TVKat;
    // Undoes setTreeLocked, so the tree responds again before the "all" node is selected.
    tree->setEnabled(true);
    if (!selectPath(CategoryNames::All))
        return;
    {
        // Selecting the "all" node above has already refreshed the view when the selection
        // changed. This second run repeats it with m_keepSearchText set, which is passed to
        // restartSearch.
        const QScopedValueRollback keep(m_keepSearchText, true);
        TVKatChange();
    }
    tree->viewport()->update();
}

void CategoryPanel::goToCategoryOf(int noteIndex)
{
    const NoteStore &store = m_session.store();
    // An index outside the note list does nothing.
    if (noteIndex < 0 || noteIndex >= store.notes().count())
        return;
    // The keyword and category are copied out of the note first; lblKatClick rebuilds the note
    // view before they are used.
    const TNotiz note = store.notes()[noteIndex];
    lblKatClick();
    // The note's category is searched lower-cased from the "all" node, as the search field does. A
    // category without a node leaves the "all" node selected.
    selectItem(m_items.value(m_tree.FindCategoryByText(m_tree.allNode(), note.Kategorie.toLower()), nullptr));
    m_window.searchFor(note.Stichwort);
}

void CategoryPanel::expandAll()
{
    TVKat->expandAll();
}

void CategoryPanel::collapseAll()
{
    TVKat->collapseAll();
}

// --- editing --------------------------------------------------------------------------------

CategoryEdits CategoryPanel::beginEdit()
{
    // Order matters here. The expansion state reaches the store first, and then the tree's
    // categories are written to the list that CategoryEdits changes, so the rebuild in endEdit
    // restores both.
    SaveExpandedCategories();
    m_tree.StoreCategoryList(m_session.store().categories());
    return CategoryEdits(m_session.store());
}

void CategoryPanel::endEdit(const QString &selectAfter, bool refreshView)
{
    // endEdit always marks the file modified, even when the edit changed nothing.
    rebuildFromList(selectAfter, refreshView);
    m_session.markModified();
}

void CategoryPanel::RebuildCategoryTree()
{
    // Unlike endEdit, this rebuild keeps the same selection and does not mark the file modified.
    const QString selected = selectedCategoryPath();
    SaveExpandedCategories();
    rebuildFromList(selected, false);
}

void CategoryPanel::rebuildFromList(const QString &selectAfter, bool refreshView)
{
    NoteStore &store = m_session.store();
    m_tree.BuildCategoryTree(store.categories(), store.notes());
    m_tree.RestoreExpandedCategories(store.expandedCategories());
    // Writes the freshly built tree back, so the list and the tree agree after every rebuild.
    m_tree.StoreCategoryList(store.categories());
    fillWidget();

    QTreeWidgetItem *item = m_items.value(m_tree.FindCategoryNode(selectAfter), nullptr);
    // When the view need not change, the item becomes current under m_rebuilding. The session and
    // the search field follow, but the note view is not refiltered.
    if (item && !refreshView) {
        const QScopedValueRollback rebuilding(m_rebuilding, true);
        TVKat->setCurrentItem(item);
    } else if (!selectItem(item)) {
        selectPath(CategoryNames::All);
    }
    if (QTreeWidgetItem *current = TVKat->currentItem())
        TVKat->scrollToItem(current);
}

bool CategoryPanel::nodeCommandsAllowed() const
{
    const CategoryNode *node = selectedNode();
    // CategoryMenuState decides from the node's path, whether it is a top-level node, and whether
    // it has children.
    return m_session.hasOpenFile() && node &&
           CategoryMenuState::nodeCommandsEnabled(
               {CategoryTree::CategoryPath(node), !node->parent(), !node->children().empty()});
}

QVector<QIcon> CategoryPanel::dialogIcons() const
{
    // The pictures of the user's own strip are for the note list's marks, not for categories.
    return m_icons.mid(0, BuiltInCategoryIconCount);
}

void CategoryPanel::askNewCategory(const QString &parentPath, const QString &caption, int icon)
{
    Tf_KatNew dialog(dialogIcons(), caption, icon, TVKat->window());
    if (m_runModal(dialog) != QDialog::Accepted)
        return;
    // An accepted dialog with an empty name creates nothing and only informs the user.
    if (dialog.name().isEmpty()) {
        m_ui.inform(CategoryTexts::NameMissing);
        return;
    }
    // An empty parentPath, as given by newMainCategory, makes a top-level category.
    const QString path = CategoryEdits::childPath(parentPath, dialog.name());
    beginEdit().addCategory(path, dialog.icon());
    // refreshView true selects the new category through selectItem and shows its notes.
    endEdit(path, true);
}

void CategoryPanel::newMainCategory()
{
    if (m_session.hasOpenFile())
        askNewCategory({}, CategoryTexts::NewMainCaption, CategoryIcons::Main);
}

void CategoryPanel::newSubCategory()
{
    // The same check that enables the menu entries is made again, since this handler is reached
    // from both the menu and the popup.
    if (nodeCommandsAllowed())
        askNewCategory(selectedCategoryPath(), CategoryTexts::NewSubCaption + selectedNode()->name,
                       CategoryIcons::Sub);
}

void CategoryPanel::renameCategory()
{
    if (!nodeCommandsAllowed())
        return;
    // The reference is only used before beginEdit; the rebuild in endEdit replaces every node.
    const CategoryNode &node = *selectedNode();
    const std::optional<QString> name =
        m_ui.inputText(CategoryTexts::RenameCaption, CategoryTexts::RenamePrompt, node.name);
    if (!name)
        return;
    if (name->isEmpty()) {
        m_ui.inform(CategoryTexts::NameMissing);
        return;
    }
    const QString oldPath = CategoryTree::CategoryPath(&node);
    // The new name stays under the same parent; only the last part of the path changes.
    const QString newPath = CategoryEdits::childPath(parentPathOf(node), *name);
    // relocate returns how many notes had their category changed, and that number is shown below
    // when it is above zero.
    const int changed = beginEdit().relocate(oldPath, newPath);
    endEdit(newPath, false);
    emit noteCategoriesChanged();
    if (changed > 0)
        m_ui.inform(QString::number(changed) + CategoryTexts::RenamedInNotes);
}

void CategoryPanel::deleteCategory()
{
    if (!nodeCommandsAllowed())
        return;
    const CategoryNode &node = *selectedNode();
    if (m_ui.ask(CategoryTexts::DeleteQuestion.arg(node.name), Interaction::Buttons::YesNo,
                 Interaction::Icon::Question, CategoryTexts::DeleteCaption) != Interaction::Answer::Yes)
        return;
    // Taken before the removal, since the node is gone once the tree is rebuilt. For a top-level
    // category it is empty, and the "all" node is selected.
    const QString parentPath = parentPathOf(node);
    beginEdit().removeCategory(CategoryTree::CategoryPath(&node));
    endEdit(parentPath.isEmpty() ? CategoryNames::All : parentPath, true);
}

void CategoryPanel::assignIcon()
{
    const CategoryNode *node = selectedNode();
    if (!m_session.hasOpenFile() || !node)
        return;
    const QString path = CategoryTree::CategoryPath(node);
    if (path == CategoryNames::All) {
        m_ui.inform(CategoryTexts::NoIconForAll);
        return;
    }
    // The dialog opens on the node's current icon number.
    Tf_Icon dialog(dialogIcons(), node->icon, TVKat->window());
    if (m_runModal(dialog) != QDialog::Accepted)
        return;
    beginEdit().setIcon(path, dialog.icon());
    endEdit(path, false);
}

void CategoryPanel::categoriesFromFile()
{
    if (!m_session.hasOpenFile())
        return;
    const QString selected = selectedCategoryPath();
    // The tree is rebuilt only when categories were added, but the count is reported even when it
    // is 0.
    const int added = beginEdit().collectFromNotes();
    if (added > 0)
        endEdit(selected, false);
    m_ui.inform(QString::number(added) + CategoryTexts::CollectedFromFile);
}

void CategoryPanel::categoryTreeAsText()
{
    if (!m_session.hasOpenFile())
        return;
    CategoryEdits edits = beginEdit();
    // createTreeNote returns the index of the new note. The tree itself is unchanged, so the
    // widget is refilled from m_tree without rebuilding from the list.
    const int index = edits.createTreeNote(m_tree);
    fillWidget();
    m_session.markModified();
    selectPath(CategoryNames::Inbox);
    // The new note is announced by ID before the window switches to editing its text.
    emit noteCreated(m_session.store().notes()[index].ID);
    m_window.editNoteText();
}

void CategoryPanel::toggleShowAllInNode()
{
    m_showAllInNode = !m_showAllInNode;
    // Refilters the view at once with the new setting.
    TVKatChange();
}

// --- drag and drop --------------------------------------------------------------------------

void CategoryPanel::dropCategory(const QString &targetPath)
{
    // The dragged category is taken to be the selected node, which is where a drag from the tree
    // starts.
    const CategoryNode *node = selectedNode();
    if (!node)
        return;
    const QString dragged = CategoryTree::CategoryPath(node);
    const CategoryMovePlan plan = CategoryMovePlan::forDrop(dragged, node->name, targetPath);
    // A refused plan informs the user. Any kind other than Move ends here, and only a refused one
    // says why.
    if (plan.kind == CategoryMovePlan::Kind::Refused)
        m_ui.inform(plan.message);
    if (plan.kind != CategoryMovePlan::Kind::Move)
        return;
    // The question is asked only when the askMove setting is on; any answer other than Yes
    // cancels.
    if (m_settings.askMove() &&
        m_ui.ask(CategoryTexts::MoveCategoryQuestion.arg(node->name, plan.shownTarget),
                 Interaction::Buttons::YesNo, Interaction::Icon::Question,
                 CategoryTexts::MoveCategoryCaption) != Interaction::Answer::Yes)
        return;
    const int changed = beginEdit().relocate(dragged, plan.newPath);
    endEdit(plan.newPath, false);
    emit noteCategoriesChanged();
    if (changed > 0)
        m_ui.inform(QString::number(changed) + CategoryTexts::MovedInNotes);
}

void CategoryPanel::dropNotes(int sourceRow, const QString &targetPath)
{
    if (targetPath == CategoryNames::All) {
        m_ui.inform(CategoryTexts::NotesOntoAll);
        return;
    }
    // An empty target path comes from a drop where pathAt found no category.
    if (targetPath.isEmpty()) {
        m_ui.inform(CategoryTexts::NotesOntoNothing);
        return;
    }
    NoteStore &store = m_session.store();
    CategoryEdits edits(store);
    const bool ask = m_settings.askMove();
    if (m_session.markedCount() == 0) {
        // The row comes from the drag's data, so it is checked against the current view before
        // RowToIndex maps it to a note index.
        if (sourceRow < 0 || sourceRow >= store.view().count())
            return;
        const int index = store.RowToIndex(sourceRow);
        // Holding Shift while dropping skips the question even when askMove is on.
        const bool shift = m_ui.keyboardModifiers().testFlag(Qt::ShiftModifier);
        if (!shift && ask &&
            m_ui.ask(CategoryTexts::MoveNoteQuestion.arg(store.notes()[index].Stichwort, targetPath),
                     Interaction::Buttons::YesNo, Interaction::Icon::Question,
                     CategoryTexts::MoveNotesCaption) != Interaction::Answer::Yes)
            return;
        edits.moveNotes({index}, targetPath);
        m_session.markModified();
        // Refilters the view, so a note moved out of the shown category leaves the list.
        TVKatChange();
    } else {
        if (ask && m_ui.ask(CategoryTexts::MoveMarkedQuestion.arg(targetPath), Interaction::Buttons::YesNo,
                            Interaction::Icon::Question,
                            CategoryTexts::MoveNotesCaption) != Interaction::Answer::Yes)
            return;
        // The list keeps showing the moved notes until it is filled anew.
        edits.moveNotes(edits.liveMarkedNotes(), targetPath);
        m_session.markModified();
    }
    // Sent after either kind of move, with the row the drag started from.
    emit notesMoved(sourceRow);
}

QString CategoryPanel::pathAt(const QPoint &position) const
{
    // The position is in viewport coordinates, as the viewport's events give it.
    return CategoryTree::CategoryPath(nodeOf(TVKat->itemAt(position)));
}

bool CategoryPanel::treeDragEvent(QDropEvent *drop)
{
    const QMimeData *data = drop->mimeData();
    // Notes are recognised by the note list's MIME type, and a category only when the drag started
    // from this tree.
    const bool notes = data && data->hasFormat(NoteListPanel::RowMimeType);
    const bool category = drop->source() == TVKat;
    if (!m_session.hasOpenFile() || (!notes && !category)) {
        drop->ignore();
        // Returning true also for ignored drags keeps the tree's own drop handling out.
        return true;
    }
    const QString target = pathAt(drop->position().toPoint());
    // Entering is accepted anywhere; DragMove then refuses the targets that cannot take anything.
    if (drop->type() == QEvent::DragEnter) {
        drop->acceptProposedAction();
        return true;
    }
    if (drop->type() == QEvent::DragMove) {
        // The paper bin and the resubmissions take neither notes nor categories.
        if (target == CategoryNames::PaperBin || target == CategoryNames::Resubmissions)
            drop->ignore();
        else
            drop->acceptProposedAction();
        return true;
    }
    // The drop itself: taken here, so the tree never rearranges its items by itself. The command
    // runs once the drag has ended: it asks questions and rebuilds the tree the drag started from.
    drop->setDropAction(Qt::IgnoreAction);
    drop->accept();
    if (notes) {
        bool ok = false;
        // The row travels as Latin-1 digits. Data that does not parse as a number drops the notes
        // silently.
        const int row = QString::fromLatin1(data->data(NoteListPanel::RowMimeType)).toInt(&ok);
        // The lambda keeps copies of the row and the target, so it does not depend on the event,
        // which is gone once the timer fires.
        if (ok)
            QTimer::singleShot(0, this, [this, row, target] { dropNotes(row, target); });
    } else {
        QTimer::singleShot(0, this, [this, target] { dropCategory(target); });
    }
    return true;
}

bool CategoryPanel::treeMouseEvent(QMouseEvent *press)
{
    // Without an open file the press is left to the tree.
    if (!m_session.hasOpenFile())
        return false;
    QTreeWidgetItem *item = TVKat->itemAt(press->position().toPoint());
    // A right click makes the item under the cursor current and opens the popup, and is consumed.
    // On an empty spot the popup shows for the previous selection.
    if (press->button() == Qt::RightButton) {
        if (item)
            TVKat->setCurrentItem(item);
        if (selectedNode())
            preparedPopup()->popup(press->globalPosition().toPoint());
        return true;
    }
    // A left click on any node except the "all" node queues the pause after the click is handled;
    // returning false lets the tree select the item first.
    if (press->button() == Qt::LeftButton && item && nodeOf(item) != m_tree.allNode())
        QTimer::singleShot(0, this, [] { WaitMilliseconds(ClickPause, true); });
    return false;
}

bool CategoryPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TVKat->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            return treeMouseEvent(static_cast<QMouseEvent *>(event));
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return treeDragEvent(static_cast<QDropEvent *>(event));
        default:
            return false;
        }
    }
    if (watched == Edit2) {
        QLineEdit *edit = Edit2;
        switch (event->type()) {
        case QEvent::FocusIn:
            // Queued: a click that brought the focus would place the caret over the selection.
            if (!m_categorySearch)
                QTimer::singleShot(0, edit, &QLineEdit::selectAll);
            break;
        case QEvent::MouseButtonRelease:
            // The mouse release would move the caret after the selection, so the selection is
            // queued behind it.
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
            break;
        case QEvent::FocusOut:
            // Leaving the field drops any unfinished search text in favour of the selected
            // category's name.
            if (const CategoryNode *node = selectedNode())
                edit->setText(node->name);
            break;
        default:
            break;
        }
    }
    return false;
}

// --- category search ------------------------------------------------------------------------

void CategoryPanel::Edit2Change(const QString &text)
{
    // textEdited fires only for typing, not for setText. With the flag set, TVKatChange keeps the
    // typed text and does not move the focus.
    const QScopedValueRollback searching(m_categorySearch, true);
    // No match leaves the selection where it was.
    selectItem(m_items.value(m_tree.FindCategoryByText(m_tree.allNode(), text.toLower()), nullptr));
}

void CategoryPanel::bnFindNextClick()
{
    const QScopedValueRollback searching(m_categorySearch, true);
    // The search starts after the current node, so repeated clicks walk through later categories
    // with the same name.
    const CategoryNode *start = m_tree.nodeAfter(selectedNode());
    CategoryNode *found = start ? m_tree.FindNextCategoryByName(start, Edit2->text().toLower()) : nullptr;
    if (found)
        TVKat->setCurrentItem(m_items.value(found));
    else
        bnFindNext->setEnabled(false);
}

// --- menus ----------------------------------------------------------------------------------

void CategoryPanel::buildPopup()
{
    // Parented to the tree, so the menu is deleted with it.
    popTV = new QMenu(TVKat);
    popTV->setObjectName(QStringLiteral("popTV"));
    // The entries that repeat a command of the menu "&Kategorie" get it in bindCategoryMenu.
    const auto add = [this](const char *name, const QString &caption = {}) {
        // Each action is recorded by object name; preparedPopup and bindCategoryMenu look the
        // actions up by these names.
        QAction *action = popTV->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        m_popupActions.insert(action->objectName(), action);
        return action;
    };
    // This entry has no command; preparedPopup gives it the node's caption as a heading.
    add("Kategorie1");
    popTV->addSeparator();
    add("NeueHauptkategorie1");
    add("BearbeiteUnterkategorie1");
    add("LscheUnterkategorie1");
    popTV->addSeparator();
    add("NeueUnterkategorie1");
    popTV->addSeparator();
    add("mnu_AssignIcon", QStringLiteral("Icon zuweisen"));
    popTV->addSeparator();
    // Only these two entries are connected here. They are passed on as signals, while the others
    // get their commands in bindCategoryMenu.
    connect(add("mnu_CatchFromClipboard", QStringLiteral("Einfangen aus Zwischenablage")),
            &QAction::triggered, this, &CategoryPanel::catchFromClipboardRequested);
    popTV->addSeparator();
    add("mnu_ShowAllInNode", QStringLiteral("Unterkategorie-Stichwörter zeigen"))->setCheckable(true);
    connect(add("mnu_delPaperbin", QStringLiteral("Papierkorb leeren")), &QAction::triggered, this,
            &CategoryPanel::emptyPaperBinRequested);
}

QMenu *CategoryPanel::preparedPopup()
{
    const CategoryNode *node = selectedNode();
    // Without a selected node the popup is returned unchanged.
    if (!node)
        return popTV;
    const CategoryMenuState state = CategoryMenuState::forPopup(
        {CategoryTree::CategoryPath(node), !node->parent(), !node->children().empty()}, m_showAllInNode);
    const auto show = [this](const char *name, bool visible, const QString &caption = {}) {
        // Every name used below was added in buildPopup, so the lookup always finds an action.
        QAction *action = m_popupActions.value(QString::fromLatin1(name));
        action->setVisible(visible);
        // A null caption keeps the entry's current text; an empty but non-null caption would clear
        // it.
        if (!caption.isNull())
            action->setText(caption);
        return action;
    };
    show("Kategorie1", true, state.nodeCaption);
    show("NeueHauptkategorie1", state.newMainVisible, state.newMainCaption);
    show("BearbeiteUnterkategorie1", state.renameVisible, state.renameCaption);
    show("LscheUnterkategorie1", state.deleteVisible, state.deleteCaption);
    show("NeueUnterkategorie1", state.newSubVisible, state.newSubCaption);
    show("mnu_AssignIcon", state.assignIconVisible);
    show("mnu_CatchFromClipboard", state.catchFromClipboardVisible);
    show("mnu_ShowAllInNode", state.showAllInNodeVisible)->setChecked(state.showAllInNodeChecked);
    show("mnu_delPaperbin", state.emptyPaperBinVisible);
    return popTV;
}

void CategoryPanel::bindCategoryMenu(MainMenu &menu)
{
    // Stored for updateCategoryMenu and the lambdas below, so this must run before those menus are
    // shown.
    m_menu = &menu;
    // The tree's popup repeats some of the menu's commands.
    menu.attach(Command::newMainCategory, m_popupActions.value(QStringLiteral("NeueHauptkategorie1")));
    menu.attach(Command::renameCategory, m_popupActions.value(QStringLiteral("BearbeiteUnterkategorie1")));
    menu.attach(Command::deleteCategory, m_popupActions.value(QStringLiteral("LscheUnterkategorie1")));
    menu.attach(Command::newSubCategory, m_popupActions.value(QStringLiteral("NeueUnterkategorie1")));
    menu.attach(Command::assignCategoryIcon, m_popupActions.value(QStringLiteral("mnu_AssignIcon")));
    menu.attach(Command::mnu_ShowSubKat, m_popupActions.value(QStringLiteral("mnu_ShowAllInNode")));
    menu.bind(Command::newMainCategory, this, &CategoryPanel::newMainCategory);
    menu.bind(Command::newSubCategory, this, &CategoryPanel::newSubCategory);
    menu.bind(Command::renameCategory, this, &CategoryPanel::renameCategory);
    menu.bind(Command::deleteCategory, this, &CategoryPanel::deleteCategory);
    menu.bind(Command::assignCategoryIcon, this, &CategoryPanel::assignIcon);
    menu.bind(Command::mnu_KatFromFile, this, &CategoryPanel::categoriesFromFile);
    menu.bind(Command::Alleanzeigen1, this, &CategoryPanel::lblKatClick);
    menu.bind(Command::mnu_ShowSubKat, this, &CategoryPanel::toggleShowAllInNode);
    menu.bind(Command::mnu_KatTree, this, &CategoryPanel::categoryTreeAsText);

    connect(menu.menu(QStringLiteral("mnu_Kategorie")), &QMenu::aboutToShow, this,
            &CategoryPanel::updateCategoryMenu);
    // The check mark of "show all in node" is set again each time the view menu opens, since the
    // popup can toggle it too.
    connect(menu.menu(QStringLiteral("Ansicht1")), &QMenu::aboutToShow, this,
            [this] { m_menu->action(Command::mnu_ShowSubKat)->setChecked(m_showAllInNode); });
    // The menu has nothing to work on without an open file.
    const auto followFile = [this] {
        m_menu->menu(QStringLiteral("mnu_Kategorie"))->menuAction()->setEnabled(m_session.hasOpenFile());
    };
    connect(&m_session, &Session::currentFileNameChanged, this, followFile);
    connect(&m_session, &Session::fileChanged, this, followFile);
    // Called once now so the menu matches the file before either signal fires.
    followFile();
}

void CategoryPanel::updateCategoryMenu()
{
    // New sub-category, rename, delete and assign icon share the rule of nodeCommandsAllowed; a
    // new main category needs only an open file.
    const bool nodeCommands = nodeCommandsAllowed();
    for (const Command command : {Command::newSubCategory, Command::renameCategory, Command::deleteCategory,
                                  Command::assignCategoryIcon})
        m_menu->action(command)->setEnabled(nodeCommands);
    m_menu->action(Command::newMainCategory)->setEnabled(m_session.hasOpenFile());
    // Collecting categories needs at least one note counted by LiveNoteCount.
    m_menu->action(Command::mnu_KatFromFile)->setEnabled(m_session.store().LiveNoteCount() > 0);
}
