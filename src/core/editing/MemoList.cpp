#include "MemoList.h"

#include "app/WindowPlacement.h"
#include "store/NoteStore.h"

#include <QHash>
#include <QSet>

namespace MemoList {

namespace {

// The ID a closed memo is written with; a damaged file might give a note this ID, too.
constexpr qint32 ClosedMemoId = -1;

// A window too small to be seen or grabbed, from a damaged or hand-edited file, opens this large.
constexpr QSize MinimumSize(120, 80);

bool canBeShownAsMemo(const TNotiz &note)
{
    return note.ID != ClosedMemoId && note.Deleted != TNotiz::RemovedForGood;
}

// The collection index of each note of the file by its ID; the first note wins should a damaged
// file give an ID twice, as noteIndexOfId's search from the front does.
QHash<qint32, int> indicesById(const NoteStore &store)
{
    QHash<qint32, int> indices;
    const NoteCollection &notes = store.notes();
    for (int index = notes.count() - 1; index >= 0; --index) {
        if (canBeShownAsMemo(notes[index]))
            indices.insert(notes[index].ID, index);
    }
    return indices;
}

} // namespace

std::vector<ToOpen> takeForReopening(NoteStore &store, const QList<QRect> &screens, const QRect &primaryArea)
{
    std::vector<ToOpen> toOpen;
    if (!store.memos().isEmpty()) {
        const QHash<qint32, int> indices = indicesById(store);
        QSet<int> opened;
        for (const QString &line : std::as_const(store.memos())) {
            const std::optional<MemoEntry> memo = MemoEntry::fromLine(line);
            if (!memo)
                continue;
            const int index = indices.value(memo->noteId, -1);
            if (index < 0 || opened.contains(index))
                continue;
            opened.insert(index);
            const QRect geometry(memo->geometry.topLeft(), memo->geometry.size().expandedTo(MinimumSize));
            toOpen.push_back({index, FitOntoScreens(geometry, screens, primaryArea)});
        }
    }
    store.memos().clear();
    return toOpen;
}

void storeForSaving(NoteStore &store, const std::vector<MemoEntry> &memos)
{
    QStringList &lines = store.memos();
    lines.clear();
    for (const MemoEntry &memo : memos)
        lines << memo.toLine();
}

int noteIndexOfId(const NoteStore &store, qint32 id)
{
    const NoteCollection &notes = store.notes();
    for (int index = 0; index < notes.count(); ++index) {
        if (notes[index].ID == id && canBeShownAsMemo(notes[index]))
            return index;
    }
    return -1;
}

} // namespace MemoList
