#pragma once

#include "FileGrid.h"

#include <QString>

#include <vector>

class TNotiz;

// What the "Dateien" page shows of the current note, worked out without widgets.
struct FilePageState
{
    std::vector<FileGridRow> rows;
    int pictureCount = 0;
    QString linkCountText; // the note page's "%d Datei(en), …"; empty = hidden

    // The grid and the commands that need a link are shown and enabled only then.
    bool hasFiles() const { return !rows.empty(); }
};

// The status line under the grid for the selected row.
struct FileRowStatus
{
    QString count;  // lbFileCount
    QString status; // lbFileStatusInfo
    QString size;   // lbFileSize; empty when the file is not found
};

// The current note's links in the grid order, and its link counts.
FilePageState CheckFiles(const TNotiz &note, FileGridSort sort);

// The status line for row `selected` (0-based) of `rows`; the empty line without rows.
FileRowStatus SelectedFileStatus(const std::vector<FileGridRow> &rows, int selected);
