/*
 * Edits one note's picture-link field by round-tripping it. Each edit parses `PicturePath` into a
 * LinkList, changes that copy and passes it to store(), which writes the field back only when its
 * text differs. The note is looked up afresh through the store and index on every call, so each
 * edit starts from the current field text. A place out of range, or a reorder list of the wrong
 * size or with a bad place, leaves the field untouched.
 */
#include "NotePictureLinks.h"

#include "NoteFileLinks.h"
#include "store/CurrentTimeStamp.h"
#include "store/NoteStore.h"

NotePictureLinks::NotePictureLinks(NoteStore &store, int index) : m_store(store), m_index(index) {}

TNotiz &NotePictureLinks::note() const
{
    return m_store.notes()[m_index];
}

LinkList NotePictureLinks::links() const
{
    return LinkList::fromField(note().PicturePath);
}

void NotePictureLinks::store(const LinkList &links, bool touch)
{
    const QString field = links.toField();
    // An edit that yields the same field text, such as reordering two links as [0, 1], neither
    // stamps LastTime nor reports a change.
    if (field == note().PicturePath)
        return;
    note().PicturePath = field;
    if (touch)
        note().LastTime = CurrentTimeStamp();
    m_store.reportChange();
}

QStringList NotePictureLinks::paths() const
{
    QStringList result;
    for (const LinkEntry &link : links().links)
        result << link.path;
    return result;
}

void NotePictureLinks::addPictures(const QStringList &paths)
{
    LinkList list = links();
    for (const QString &path : paths)
        list.links.push_back({path, {}, {}});
    store(list, true);
}

int NotePictureLinks::addUnlessLinked(const QString &path)
{
    const QStringList linked = paths();
    for (int place = 0; place < linked.size(); ++place)
        if (linked[place].compare(path, Qt::CaseInsensitive) == 0)
            return place;
    // Not linked yet, so the link is appended and its place is the old count: with three links
    // before, the result is 3.
    addPictures({path});
    return int(linked.size());
}

Status NotePictureLinks::relink(int place, const QString &newPath, bool moveFile)
{
    LinkList list = links();
    // An empty new path returns success without changing the link.
    if (place < 0 || std::size_t(place) >= list.links.size() || newPath.isEmpty())
        return {};
    const QString oldPath = list.links[std::size_t(place)].path;
    // Re-pointing a link to its own path moves no file, but the link is still rewritten without
    // its later fields.
    if (moveFile && newPath != oldPath) {
        if (Status moved = MoveLinkedFile(oldPath, newPath); !moved)
            return moved;
    }
    list.links[std::size_t(place)] = {newPath, {}, {}};
    store(list, true);
    return {};
}

void NotePictureLinks::remove(int place)
{
    LinkList list = links();
    if (place < 0 || std::size_t(place) >= list.links.size())
        return;
    list.links.erase(list.links.begin() + place);
    store(list, true);
}

void NotePictureLinks::reorder(const std::vector<int> &oldPlaces)
{
    const LinkList list = links();
    // The list must hold one old place per link; any other size changes nothing.
    if (oldPlaces.size() != list.links.size())
        return;
    LinkList ordered;
    for (const int place : oldPlaces) {
        if (place < 0 || std::size_t(place) >= list.links.size())
            return;
        ordered.links.push_back(list.links[std::size_t(place)]);
    }
    // Reordering passes touch false, so LastTime stays.
    store(ordered, false);
}
