/*
 * Counts the notes of the store's current view and their links for the confirmation texts, and
 * empties the bin. empty() first gathers the paths that notes with Deleted 0 link, then walks the
 * view. For each note in the bin it deletes the unshared linked files when asked and marks the
 * note RemovedForGood, and it reports one change to the store if any note was marked.
 */
#include "PaperBinEmptying.h"

#include "attachments/LinkList.h"
#include "store/NoteStore.h"

#include <QFile>
#include <QStringList>

namespace {

bool inBin(const TNotiz &note)
{
    // A note is in the bin when Deleted is set but not yet RemovedForGood, so notes already
    // removed for good are passed over by empty().
    return note.Deleted != 0 && note.Deleted != TNotiz::RemovedForGood;
}

int linkCount(const QString &links)
{
    return int(LinkList::fromField(links).links.size());
}

// The paths of the note's file and picture links.
QStringList linkedPaths(const TNotiz &note)
{
    QStringList paths;
    // File links are read first, then picture links; entries with an empty path are left out, and
    // a path named in both fields is listed twice.
    for (const QString *field : {&note.Dateiliste, &note.PicturePath}) {
        for (const LinkEntry &link : LinkList::fromField(*field).links) {
            if (!link.path.isEmpty())
                paths << link.path;
        }
    }
    return paths;
}

} // namespace

int PaperBinEmptying::noteCount() const
{
    return m_store.view().count();
}

PaperBinEmptying::LinkCounts PaperBinEmptying::linkCounts() const
{
    LinkCounts counts;
    const ViewList &view = m_store.view();
    // Counts every note of the view, mapping each view position to the note's index in the store.
    for (int position = 0; position < view.count(); ++position) {
        const TNotiz &note = m_store.notes()[view.index(position)];
        counts.files += linkCount(note.Dateiliste);
        counts.pictures += linkCount(note.PicturePath);
    }
    return counts;
}

QString PaperBinEmptying::infoText() const
{
    return QStringLiteral("Wollen Sie alle (") + QString::number(noteCount()) +
           QStringLiteral(") im Papierkorb liegenden Notizen ") +
           QStringLiteral("wirklich ENDGÜLTIG löschen?") + QStringLiteral("\r\r") +
           QStringLiteral("Löschen kann NICHT rückgängig gemacht werden!!!");
}

QString PaperBinEmptying::filesInfoText(const LinkCounts &counts)
{
    return QStringLiteral("(Allg. Dateien: ") + QString::number(counts.files) +
           QStringLiteral(", Bilddateien: ") + QString::number(counts.pictures) + QLatin1Char(')');
}

QSet<QString> PaperBinEmptying::pathsKeptByOtherNotes() const
{
    QSet<QString> kept;
    // The whole store is scanned, not just the view, so a note outside the view still protects its
    // files; notes in the bin or removed for good protect none.
    for (const TNotiz &note : m_store.notes()) {
        if (note.Deleted == 0) {
            for (const QString &path : linkedPaths(note))
                kept.insert(path);
        }
    }
    return kept;
}

QStringList PaperBinEmptying::empty(bool deleteFiles)
{
    const QSet<QString> kept = deleteFiles ? pathsKeptByOtherNotes() : QSet<QString>();
    QStringList deleted;
    const ViewList &view = m_store.view();
    bool changed = false;
    for (int position = 0; position < view.count(); ++position) {
        TNotiz &note = m_store.notes()[view.index(position)];
        if (!inBin(note))
            continue;
        if (deleteFiles) {
            // A file shared by two notes in the bin is deleted at the first one; at the second
            // QFile::exists fails, so the path is returned once.
            for (const QString &path : linkedPaths(note)) {
                // Straight through the file system, never a shell: the path is data.
                if (!kept.contains(path) && QFile::exists(path) && QFile::remove(path))
                    deleted << path;
            }
        }
        note.Deleted = TNotiz::RemovedForGood;
        changed = true;
    }
    // With no note of the bin in the view nothing is marked and the store hears of no change.
    if (changed)
        m_store.reportChange();
    return deleted;
}
