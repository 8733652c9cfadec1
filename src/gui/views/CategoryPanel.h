#pragma once

#include "app/ModalRunner.h"
#include "views/CategoryTree.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class AppSettings;
class CategoryEdits;
class Interaction;
class MainMenu;
class QAction;
class QBoxLayout;
class QColor;
class QDialog;
class QLineEdit;
class QDropEvent;
class QMenu;
class QMimeData;
class QMouseEvent;
class QPoint;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class Session;
class WindowRequests;

// The category panel `Panel1` at the left of the main window: shows the open file's category tree
// in `TVKat`, fills the view list with the notes of the selected node, and carries the commands
// that change categories (menu "&Kategorie", the tree's popup menu, drag and drop, the category
// search field `Edit2`).
class CategoryPanel : public QObject
{
    Q_OBJECT

public:
    // `icons` are the category icons by number.
    // Our own dialogs run through `runModal`; moving by drag and drop asks first as `settings` say.
    CategoryPanel(Session &session, const QVector<QIcon> &icons, Interaction &ui, WindowRequests &window,
                  const AppSettings &settings, ModalRunner runModal, QObject *parent = nullptr);
    ~CategoryPanel() override;

    // The panel, to be put into the window's frame.
    QWidget *widget() const { return Panel1; }
    // A switch of another part that sits at the right end of the row of tree buttons.
    void addToButtonRow(QWidget *widget);
    // The switch `sbCatchOne`: whether clipboard captures go into one note, and its hint.
    void showCatchIntoOneNote(bool on, const QString &hint);
    // While the enlarged view is on, the tree cannot change the note under the editor.
    void setTreeLocked(bool locked);
    // The colour of the tree's text: grey while the note list does not follow the tree.
    void setTreeTextColour(const QColor &colour);

    // Whether a category also shows the notes of its sub-categories; kept in the settings.
    bool showsAllInNode() const { return m_showAllInNode; }
    void setShowAllInNode(bool on) { m_showAllInNode = on; }
    void readSettings(const AppSettings &settings);
    void writeSettings(AppSettings &settings) const;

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
    // Builds the tree anew from the category list after others changed the list or gave notes
    // new categories; expansion and selection stay.
    void RebuildCategoryTree();

    // The selection handler: fills the view list for the selected node.
    void TVKatChange();
    // Shows all notes: selects "*.* Alle" and keeps what the incremental search field holds.
    void lblKatClick();
    // Shows all notes and selects the category of this note (collection index); the note's title
    // goes into the incremental search field, which finds it in the list.
    void goToCategoryOf(int noteIndex);

    // Connects the menu "&Kategorie", "Alle Notizen a&nzeigen", the sub-category option of the
    // menu "Ansicht" and "Kategorienbaum als Text erzeugen".
    void bindCategoryMenu(MainMenu &menu);

    // The category commands.
    void newMainCategory();
    void newSubCategory();
    void renameCategory();
    void deleteCategory();
    void assignIcon();
    void categoriesFromFile();
    void categoryTreeAsText();
    void toggleShowAllInNode();

    // A drop onto the node of this path (empty: onto no node) of the selected category, or of
    // the note list's notes whose drag started in `sourceRow`.
    void dropCategory(const QString &targetPath);
    void dropNotes(int sourceRow, const QString &targetPath);

    // The tree's popup menu `popTV`, made ready for the selected node.
    QMenu *preparedPopup();

    const CategoryTree &tree() const { return m_tree; }

signals:
    // The view list was refilled with the notes of this category.
    void viewChanged(const QString &categoryPath);
    // Notes' category paths were rewritten: the current note and the status panels must be shown
    // anew.
    void noteCategoriesChanged();
    // Notes dropped from the note list were moved; the row where the drag started.
    void notesMoved(int sourceRow);
    // A note was created and belongs in the view: the note list makes it the current row.
    void noteCreated(int noteId);
    // The popup's commands that other parts of the program carry out.
    void catchFromClipboardRequested();
    // `sbCatchOne` was switched by the user.
    void catchIntoOneNoteToggled(bool on);
    void emptyPaperBinRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWidgets();
    void publishCurrentCategory();
    void fillWidget();
    // The node's item with the items of everything below it.
    QTreeWidgetItem *makeItems(CategoryNode &node);
    QTreeWidgetItem *makeItem(CategoryNode &node);
    CategoryNode *nodeOf(const QTreeWidgetItem *item) const;
    CategoryNode *selectedNode() const;
    bool selectPath(const QString &path);
    bool selectItem(QTreeWidgetItem *item);
    void expandAll();
    void collapseAll();

    // Brings the list up to the tree before an edit, and the tree and the widget up to the list
    // after it. The node of `selectAfter` is selected; `refreshView` fills the note list for it,
    // otherwise the list keeps what it shows (the notes did not change their category's node).
    CategoryEdits beginEdit();
    void endEdit(const QString &selectAfter, bool refreshView);
    void rebuildFromList(const QString &selectAfter, bool refreshView);
    void askNewCategory(const QString &parentPath, const QString &caption, int icon);
    bool nodeCommandsAllowed() const;
    QVector<QIcon> dialogIcons() const;

    void buildPopup();
    void updateCategoryMenu();
    void Edit2Change(const QString &text);
    void bnFindNextClick();
    bool treeMouseEvent(QMouseEvent *press);
    bool treeDragEvent(QDropEvent *drop);
    QString pathAt(const QPoint &position) const;
    bool mayMoveFocus() const;

    Session &m_session;
    const QVector<QIcon> &m_icons;
    Interaction &m_ui;
    WindowRequests &m_window;
    const AppSettings &m_settings;
    ModalRunner m_runModal;
    bool m_showAllInNode = true;
    QWidget *Panel1;
    QLineEdit *Edit2;
    QToolButton *bnFindNext;
    QToolButton *SpeedButton1;
    QToolButton *SpeedButton2;
    QToolButton *sbCatchOne;
    QBoxLayout *m_buttonRow;
    QTreeWidget *TVKat;
    CategoryTree m_tree;
    QHash<CategoryNode *, QTreeWidgetItem *> m_items;
    QHash<const QTreeWidgetItem *, CategoryNode *> m_nodes;
    // Set while the program itself fills or changes the tree, so the selection handler keeps still.
    bool m_rebuilding = false;
    // Set while the category search moves the selection: the search field keeps its text and the
    // focus stays where the user types.
    bool m_categorySearch = false;
    // Set while "Alle Notizen anzeigen" shows all notes: the search field keeps its text.
    bool m_keepSearchText = false;
    QString m_pendingStartCategory;

    QMenu *popTV = nullptr;
    QHash<QString, QAction *> m_popupActions;
    const MainMenu *m_menu = nullptr;
};
