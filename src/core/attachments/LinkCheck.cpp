/*
 * Walks every link of every note in a collection, file links first and then picture links of each
 * note. A caller's callback is reported to every thousand notes. On this walk it finds links whose
 * file is missing, marks the notes that have them, and adds up the bytes the linked files of live
 * notes take. Both walks ask the disk once per link.
 */
#include "LinkCheck.h"

#include "AttachmentTexts.h"
#include "LinkList.h"
#include "LinkedFileInfo.h"
#include "app/FormatFileSize.h"
#include "store/NoteCollection.h"

namespace {

// Often enough for a responsive window, rarely enough to cost nothing: a few milliseconds of stats.
constexpr int NotesPerProgressReport = 1000;

// Calls `visit(index, path, picture)` for every link of every note (of the live ones only with
// `liveOnly`), reporting progress.
template <typename Visit>
void walkLinks(const NoteCollection &notes, bool liveOnly, const LinkWalkProgress &progress, Visit visit)
{
    const int count = notes.count();
    for (int index = 0; index < count; ++index) {
        // Progress comes at notes 0, 1000, 2000 and so on, plus a final report of count out of
        // count. That last report comes even for an empty collection, so a window always sees the
        // walk finish.
        if (progress && index % NotesPerProgressReport == 0)
            progress(index, count);
        const TNotiz &note = notes[index];
        // Any value of Deleted other than 0 skips the note.
        if (liveOnly && note.Deleted != 0)
            continue;
        for (const LinkEntry &link : LinkList::fromField(note.Dateiliste).links)
            visit(index, link.path, false);
        for (const LinkEntry &link : LinkList::fromField(note.PicturePath).links)
            visit(index, link.path, true);
    }
    if (progress)
        progress(count, count);
}

} // namespace

std::vector<LostLink> FindLostLinks(const NoteCollection &notes, const LinkWalkProgress &progress)
{
    std::vector<LostLink> lost;
    // Deleted notes are searched as well, since their links can still be restored with them.
    walkLinks(notes, false, progress, [&lost](int index, const QString &path, bool picture) {
        if (!LinkedFileExists(path))
            lost.push_back({index, path, picture});
    });
    return lost;
}

void MarkNotesWithLostLinks(NoteCollection &notes, const std::vector<LostLink> &lost)
{
    // Clearing first leaves only the notes of this search marked, not those of an earlier one.
    for (int index = 0; index < notes.count(); ++index)
        notes[index].Marked = false;
    for (const LostLink &link : lost)
        notes[link.index].Marked = true;
}

LinkedSpace MeasureLinkedSpace(const NoteCollection &notes, const LinkWalkProgress &progress)
{
    LinkedSpace space;
    walkLinks(notes, true, progress, [&space](int, const QString &path, bool picture) {
        const qint64 size = GetFileSize(path);
        // A missing file (-1) and an empty one (0) add nothing.
        if (size > 0)
            (picture ? space.pictures : space.files) += size;
    });
    return space;
}

QString LinkedSpaceText(const LinkedSpace &space)
{
    // The total is the sum of both figures, formatted like them.
    return AttachmentTexts::linkedSpace(FormatFileSize(space.files), FormatFileSize(space.pictures),
                                        FormatFileSize(space.files + space.pictures));
}
