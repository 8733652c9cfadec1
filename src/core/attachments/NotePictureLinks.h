#pragma once

#include "LinkList.h"
#include "app/Result.h"

#include <QString>
#include <QStringList>

class NoteStore;
class TNotiz;

// The edits of one note's picture links (`PicturePath`), addressed by their place in display order.
// Every edit reports the change to the store (modified flag); adding, re-pointing and removing also
// mark the note as changed now, reordering does not.
class NotePictureLinks
{
public:
    NotePictureLinks(NoteStore &store, int index);

    QStringList paths() const;

    void addPictures(const QStringList &paths);
    // Adds the picture unless a link with the same path (in any letter case) is there already;
    // the place of the picture's link either way.
    int addUnlessLinked(const QString &path);

    // Points the link at `place` to `newPath`; fields after the path are dropped. With `moveFile`
    // the file moves there first; when that fails the link stays and the failure says why.
    Status relink(int place, const QString &newPath, bool moveFile);
    void remove(int place);
    // The links in the order of their old places.
    void reorder(const std::vector<int> &oldPlaces);

private:
    TNotiz &note() const;
    LinkList links() const;
    void store(const LinkList &links, bool touch);

    NoteStore &m_store;
    int m_index;
};
