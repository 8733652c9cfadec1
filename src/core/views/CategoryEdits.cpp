/*
 * Applies category edits to a NoteStore: adding, moving and removing categories, setting icons,
 * gathering categories from notes, moving notes into a category, and building a note that lists
 * the category tree. Each edit changes the store's category list, its expanded categories or its
 * notes. Most edits then call reportChange even when nothing changed. Category paths join names
 * with a backslash.
 */
#include "CategoryEdits.h"

#include "CategoryNames.h"
#include "CategoryTexts.h"
#include "CategoryTree.h"
#include "CollectNoteCategories.h"
#include "store/NoteStore.h"
#include "store/NotesFileFormat.h"

#include <QSet>

#include <optional>

namespace {
constexpr QChar PathSeparator(u'\\');
constexpr int IndentPerLevel = 4;

// `path` with its leading `oldPath` replaced by `newPath`, when it is that category or one of its
// sub-categories; nullopt otherwise.
std::optional<QString> relocated(const QString &path, const QString &oldPath, const QString &newPath)
{
    if (!IsCategoryOrBelow(path, oldPath))
        return std::nullopt;
    // The rest of path after oldPath keeps its leading separator, so "A\B\C" moved from "A\B" to
    // "X" becomes "X\C".
    return newPath + path.mid(oldPath.size());
}
} // namespace

CategoryEdits::CategoryEdits(NoteStore &store) : m_store(store) {}

QString CategoryEdits::childPath(const QString &parentPath, const QString &name)
{
    return parentPath.isEmpty() ? name : parentPath + PathSeparator + name;
}

void CategoryEdits::addCategory(const QString &path, int icon)
{
    // An existing path is not added a second time, but the change is still reported.
    if (m_store.categories().indexOf(path) < 0)
        m_store.categories().add({path, icon, {}});
    m_store.reportChange();
}

int CategoryEdits::relocate(const QString &oldPath, const QString &newPath)
{
    // Moving a category onto itself changes nothing and counts no notes, yet it is still reported.
    if (oldPath == newPath) {
        m_store.reportChange();
        return 0;
    }

    // The entries are taken out and put back in one pass each: a category with thousands of
    // sub-categories must not move the rest of the list once per entry.
    CategoryList &list = m_store.categories();
    std::vector<CategoryEntry> moved;
    list.removeIf([&](const CategoryEntry &entry) {
        const auto path = relocated(entry.path, oldPath, newPath);
        if (path)
            moved.push_back({*path, entry.icon, entry.rest});
        return path.has_value();
    });
    // A path that is there already keeps its entry; decided before the list takes any of them.
    QSet<QString> taken;
    // When several moved entries land on the same path, only the first is kept, because taken is
    // filled after the check.
    std::erase_if(moved, [&](const CategoryEntry &entry) {
        const bool there = list.indexOf(entry.path) >= 0 || taken.contains(entry.path);
        taken.insert(entry.path);
        return there;
    });
    for (CategoryEntry &entry : moved)
        list.add(std::move(entry));

    // Expanded paths follow the move, so they still name the moved categories.
    for (QString &expanded : m_store.expandedCategories()) {
        if (const auto path = relocated(expanded, oldPath, newPath))
            expanded = *path;
    }

    int changed = 0;
    NoteCollection &notes = m_store.notes();
    // Only notes whose category changed are counted; that count is returned.
    for (int i = 0; i < notes.count(); ++i) {
        if (const auto path = relocated(notes[i].Kategorie, oldPath, newPath)) {
            notes[i].Kategorie = *path;
            ++changed;
        }
    }
    m_store.reportChange();
    return changed;
}

void CategoryEdits::removeCategory(const QString &path)
{
    m_store.categories().removeIf(
        [&path](const CategoryEntry &entry) { return IsCategoryOrBelow(entry.path, path); });
    m_store.expandedCategories().removeIf(
        [&path](const QString &expanded) { return IsCategoryOrBelow(expanded, path); });
    m_store.reportChange();
}

bool CategoryEdits::setIcon(const QString &path, int icon)
{
    CategoryList &list = m_store.categories();
    const int at = list.indexOf(path);
    if (at < 0)
        return false;
    list.setIcon(at, icon);
    m_store.reportChange();
    return true;
}

int CategoryEdits::collectFromNotes()
{
    const int before = m_store.categories().count();
    // When CollectNoteCategories returns false, no change is reported and 0 is returned. Otherwise
    // the result is how much the list grew.
    if (!CollectNoteCategories(m_store.categories(), m_store.notes()))
        return 0;
    m_store.reportChange();
    return m_store.categories().count() - before;
}

int CategoryEdits::moveNotes(const std::vector<int> &indices, const QString &targetPath)
{
    int changed = 0;
    // Each index is used directly as a collection index. Notes already in targetPath are left
    // alone and not counted.
    for (const int index : indices) {
        TNotiz &note = m_store.notes()[index];
        if (note.Kategorie != targetPath) {
            note.Kategorie = targetPath;
            ++changed;
        }
    }
    m_store.reportChange();
    return changed;
}

std::vector<int> CategoryEdits::liveMarkedNotes() const
{
    std::vector<int> indices;
    const NoteCollection &notes = m_store.notes();
    for (int i = 0; i < notes.count(); ++i) {
        // Only notes with Deleted equal to 0 and with Marked set are returned, in collection
        // order.
        if (notes[i].Deleted == 0 && notes[i].Marked)
            indices.push_back(i);
    }
    return indices;
}

int CategoryEdits::createTreeNote(CategoryTree &tree)
{
    // The note's category must exist, so Inbox is created first and the tree rebuilt to show it.
    if (m_store.categories().indexOf(CategoryNames::Inbox) < 0) {
        m_store.categories().add({CategoryNames::Inbox, CategoryIcons::Inbox, {}});
        tree.RebuildCategoryTree(m_store);
    }
    // Filled before it enters the view, so that it is listed under its title.
    TNotiz note = NoteStore::newNote();
    note.Stichwort = CategoryTexts::TreeNoteTitle;
    note.Kategorie = CategoryNames::Inbox;
    note.Notiz = treeText(tree);
    const int index = m_store.addNewNote(std::move(note));
    m_store.reportChange();
    return index;
}

QString CategoryEdits::treeText(const CategoryTree &tree)
{
    QStringList lines;
    for (const CategoryNode *node : tree.nodesInTreeOrder()) {
        if (node == tree.allNode())
            continue;
        // Depth is the number of ancestors, so a node with two ancestors is indented by 8 spaces.
        int depth = 0;
        for (const CategoryNode *ancestor = node->parent(); ancestor; ancestor = ancestor->parent())
            ++depth;
        lines << QString(depth * IndentPerLevel, u' ') + node->name;
    }
    // The lines are joined with the notes file's line break, with none after the last.
    return lines.join(NotesFileFormat::LineBreak);
}
