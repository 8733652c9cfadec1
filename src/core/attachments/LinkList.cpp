/*
 * Parses a note's link field into entries and writes it back. Entries are separated by the list
 * separator, and within an entry the path, the optional date and any further fields are separated
 * by the field separator. Everything after the date is kept as one untouched string, so writing
 * back reproduces what was read.
 */
#include "LinkList.h"

#include "store/NotesFileFormat.h"

#include <QStringList>

using NotesFileFormat::LinkFieldSeparator;
using NotesFileFormat::ListSeparator;

LinkEntry LinkEntry::fromText(QStringView text)
{
    LinkEntry link;
    const qsizetype pathEnd = text.indexOf(LinkFieldSeparator);
    // Without a separator, pathEnd is -1 and left() yields the whole text as the path.
    link.path = text.left(pathEnd).toString();
    if (pathEnd < 0)
        return link;
    const QStringView afterPath = text.sliced(pathEnd + 1);
    const qsizetype dateEnd = afterPath.indexOf(LinkFieldSeparator);
    // A text such as "p\x03" gives an empty date that is still present, so toText writes the
    // separator back.
    link.date = afterPath.left(dateEnd).toString();
    if (dateEnd >= 0)
        link.rest = afterPath.sliced(dateEnd).toString();
    return link;
}

QString LinkEntry::toText() const
{
    return date ? path + LinkFieldSeparator + *date + rest : path;
}

LinkList LinkList::fromField(QStringView field)
{
    LinkList list;
    // Stopping when start reaches the size means a separator after the last link starts no empty
    // one. Two separators in a row, however, give an empty link between them.
    for (qsizetype start = 0; start < field.size();) {
        qsizetype end = field.indexOf(ListSeparator, start);
        if (end < 0)
            end = field.size();
        list.links.push_back(LinkEntry::fromText(field.sliced(start, end - start)));
        start = end + 1;
    }
    return list;
}

QString LinkList::toField() const
{
    QStringList texts;
    texts.reserve(qsizetype(links.size()));
    for (const LinkEntry &link : links)
        texts << link.toText();
    // An empty list gives an empty field, matching fromField of an empty field.
    return texts.join(ListSeparator);
}
