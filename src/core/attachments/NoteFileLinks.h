#pragma once

#include "FileDisposal.h"
#include "LinkList.h"
#include "app/Result.h"

#include <QString>
#include <QStringList>

class NoteCollection;
class NoteStore;
class TNotiz;

// The edits of one note's file links (`Dateiliste`). Every edit that changes the links reports the
// change to the store (modified flag); the note's `LastTime` stays. Rows are named by their paths,
// the way the grid hands them over: each row stands for the first link with its path.
class NoteFileLinks
{
public:
    NoteFileLinks(NoteStore &store, int index);

    // Appends one link per file in the given order, dated with the file's modification date (empty
    // for a file that is not there). The same path may be linked twice.
    void addFiles(const QStringList &paths);

    // For each row in order: the first link with its path goes; links that are empty altogether go
    // too. The files stay on disk. Returns the number of links removed.
    int removeLinks(const QStringList &rowPaths);

    // Points the first link with `oldPath` to `newPath`, its date kept. With `moveFile` the file is
    // moved there first (missing directories are created); when that fails, or a file is already at
    // `newPath`, the link stays as it was and the failure names the file and the reason.
    Status relink(const QString &oldPath, const QString &newPath, bool moveFile);

    // As removeLinks, and each removed link's file is disposed of (trash, else deleted). A file that
    // cannot be disposed of keeps its links, and the failure names every such file with its reason;
    // the other links are removed all the same. A file that is already gone just loses its link.
    Status deleteFiles(const QStringList &rowPaths, const FileDisposer &dispose = DisposeOfFile);

private:
    TNotiz &note() const;
    LinkList links() const;
    void store(const LinkList &links);

    NoteStore &m_store;
    int m_index;
};

// Moves a linked file to the link's new path (missing directories are created). Nothing is moved
// over another file; the failure names the file and the reason.
Status MoveLinkedFile(const QString &oldPath, const QString &newPath);

// Every distinct directory (with its final slash) of the links in one link field (`Dateiliste` or
// `PicturePath`) of all notes, in the order of first appearance: the choice of directories when a
// link is re-pointed.
QStringList LinkDirectories(const NoteCollection &notes, QString TNotiz::*field);
