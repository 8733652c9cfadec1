/*
 * Proposes a file name for a new capture of a note. It starts from the note's last non-empty
 * picture link or, failing that, its title with characters unfit for file names blanked out. A
 * number is appended until no file of that name exists in the directory.
 */
#include "CaptureName.h"

#include "LinkList.h"
#include "app/FieldHelpers.h"
#include "store/TNotiz.h"

#include <QFileInfo>

#include <algorithm>

QString CleanedCaptureTitle(const QString &title)
{
    static const QString unfit = QStringLiteral("\"./:<>\\|");
    QString cleaned = title;
    for (QChar &c : cleaned) {
        if (unfit.contains(c))
            c = u' ';
    }
    return cleaned.trimmed();
}

QString ProposedCaptureName(const TNotiz &note, const QString &directory, const QString &extension)
{
    const LinkList pictures = LinkList::fromField(note.PicturePath);
    // An empty link left in the list names no file to follow.
    const auto last = std::find_if(pictures.links.rbegin(), pictures.links.rend(),
                                   [](const LinkEntry &link) { return !link.path.isEmpty(); });
    const QString base = last == pictures.links.rend() ? CleanedCaptureTitle(note.Stichwort)
                                                       : QFileInfo(last->path).completeBaseName();
    const QString stem = WithTrailingSlash(directory);
    QString name = base;
    // The number goes after the base, not after the last try. With "Plan" and ".jpg", if Plan.jpg
    // and Plan1.jpg exist, the result is "Plan2".
    for (int number = 1; QFileInfo::exists(stem + name + extension); ++number)
        name = base + QString::number(number);
    return name;
}
