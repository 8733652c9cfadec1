/*
 * Edits a note's file links. NoteFileLinks reads the note's Dateiliste afresh for each operation,
 * changes the parsed list and writes it back only when its text changed, reporting that to the
 * store. Deleting also disposes of the linked files through the given disposer, and relinking can
 * move the file first. Two free functions move a linked file and collect the distinct link
 * directories over all notes.
 */
#include "NoteFileLinks.h"

#include "AttachmentTexts.h"
#include "FileGrid.h"
#include "LinkedFileInfo.h"
#include "app/FileErrorText.h"
#include "app/FileOperations.h"
#include "app/GermanDates.h"
#include "store/NoteStore.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>

namespace {

using Links = std::vector<LinkEntry>;

// The comparison is exact, letter case included, and finds only the first of several equal links.
Links::iterator firstWithPath(Links &links, const QString &path)
{
    return std::find_if(links.begin(), links.end(),
                        [&path](const LinkEntry &link) { return link.path == path; });
}

void dropEmptyLinks(Links &links)
{
    // A link is empty only when it has neither a path nor a date.
    std::erase_if(links, [](const LinkEntry &link) { return link.toText().isEmpty(); });
}

// Something is at the path, even a link that points nowhere, which deleting would take away.
bool somethingAt(const QString &path)
{
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

} // namespace

NoteFileLinks::NoteFileLinks(NoteStore &store, int index) : m_store(store), m_index(index) {}

TNotiz &NoteFileLinks::note() const
{
    // The note is looked up by index on each call, so the store's notes must not be reordered
    // while the object is in use.
    return m_store.notes()[m_index];
}

LinkList NoteFileLinks::links() const
{
    return LinkList::fromField(note().Dateiliste);
}

void NoteFileLinks::store(const LinkList &links)
{
    const QString field = links.toField();
    // Storing unchanged text neither writes nor marks the file as changed.
    if (field == note().Dateiliste)
        return;
    note().Dateiliste = field;
    m_store.reportChange();
}

void NoteFileLinks::addFiles(const QStringList &paths)
{
    LinkList list = links();
    for (const QString &path : paths)
        list.links.push_back({path, GermanDates::formatDate(FileModificationDate(path).date()), {}});
    store(list);
}

int NoteFileLinks::removeLinks(const QStringList &rowPaths)
{
    LinkList list = links();
    int removed = 0;
    for (const QString &path : rowPaths) {
        // Each row path removes one link, so two rows with the same path remove two equal links.
        if (const auto link = firstWithPath(list.links, path); link != list.links.end()) {
            list.links.erase(link);
            ++removed;
        }
    }
    dropEmptyLinks(list.links);
    store(list);
    return removed;
}

Status NoteFileLinks::relink(const QString &oldPath, const QString &newPath, bool moveFile)
{
    LinkList list = links();
    const auto link = firstWithPath(list.links, oldPath);
    // An unknown link, an empty new path or an unchanged path does nothing and counts as success.
    if (link == list.links.end() || newPath.isEmpty() || newPath == oldPath)
        return {};
    if (moveFile) {
        // The file is moved before the link changes, so a failed move leaves the link pointing at
        // the file it still names.
        if (Status moved = MoveLinkedFile(oldPath, newPath); !moved)
            return moved;
    }
    link->path = newPath;
    store(list);
    return {};
}

Status NoteFileLinks::deleteFiles(const QStringList &rowPaths, const FileDisposer &dispose)
{
    LinkList list = links();
    QSet<QString> kept;
    QStringList failures;
    for (const QString &path : rowPaths) {
        // Once a path fails to dispose, further rows with it are skipped and their links stay.
        if (kept.contains(path))
            continue;
        const auto link = firstWithPath(list.links, path);
        if (link == list.links.end())
            continue;
        // With nothing at the path, the link alone is removed.
        if (somethingAt(path)) {
            if (const Status disposed = dispose(path); !disposed) {
                kept.insert(path);
                failures << path + QStringLiteral(": ") + disposed.error();
                continue;
            }
        }
        list.links.erase(link);
    }
    dropEmptyLinks(list.links);
    store(list);
    if (failures.isEmpty())
        return {};
    // Each failure is one "path: reason" line, joined with carriage returns.
    return Status::failure(AttachmentTexts::deleteFailed(failures.join(u'\r')));
}

Status MoveLinkedFile(const QString &oldPath, const QString &newPath)
{
    // A link pointing nowhere still counts as something to move here.
    if (!somethingAt(oldPath))
        return Status::failure(AttachmentTexts::moveFailed(oldPath, newPath, fileErrorReason(ENOENT, oldPath)));
    // Moving over another file would destroy it, and the old link would point nowhere.
    if (somethingAt(newPath))
        return Status::failure(AttachmentTexts::moveFailed(oldPath, newPath, AttachmentTexts::TargetExists));
    if (Status moved = MoveFileTo(oldPath, newPath); !moved)
        return Status::failure(AttachmentTexts::moveFailed(oldPath, newPath, moved.error()));
    return {};
}

// Directories are kept in the order first met, and compared with letter case. Paths without a
// slash add none.
QStringList LinkDirectories(const NoteCollection &notes, QString TNotiz::*field)
{
    QStringList directories;
    QSet<QString> seen;
    for (const TNotiz &note : notes) {
        for (const LinkEntry &link : LinkList::fromField(note.*field).links) {
            const QString directory = LinkDirectory(link.path);
            if (!directory.isEmpty() && !seen.contains(directory)) {
                seen.insert(directory);
                directories << directory;
            }
        }
    }
    return directories;
}
