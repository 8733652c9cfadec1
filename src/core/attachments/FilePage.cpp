/*
 * Works out, without widgets, what the files page shows for a note. That is the grid rows of its
 * file links in the chosen sort, the count of its picture links and the count text built from
 * both. It also gives the status line for a selected row, asking the file's size from the disk
 * each time.
 */
#include "FilePage.h"

#include "AttachmentTexts.h"
#include "LinkedFileInfo.h"
#include "app/FormatFileSize.h"
#include "store/TNotiz.h"

FilePageState CheckFiles(const TNotiz &note, FileGridSort sort)
{
    FilePageState state;
    state.rows = FillFileGrid(LinkList::fromField(note.Dateiliste), sort);
    // Picture links are only counted here; the grid rows come from Dateiliste alone.
    state.pictureCount = int(LinkList::fromField(note.PicturePath).links.size());
    state.linkCountText = AttachmentTexts::linkCount(int(state.rows.size()), state.pictureCount);
    return state;
}

FileRowStatus SelectedFileStatus(const std::vector<FileGridRow> &rows, int selected)
{
    // A negative index, such as a grid with no selection, or one past the end gives the empty
    // line.
    if (selected < 0 || std::size_t(selected) >= rows.size())
        return {AttachmentTexts::NoFiles, AttachmentTexts::FileFound, {}};
    const qint64 size = GetFileSize(rows[std::size_t(selected)].path);
    // A missing file has no size; "0,00 kb" would tell of an empty file that is there.
    return {AttachmentTexts::fileOfFiles(selected + 1, int(rows.size())),
            size >= 0 ? AttachmentTexts::FileFound : AttachmentTexts::FileNotFound,
            size >= 0 ? FormatFileSize(size) : QString()};
}
