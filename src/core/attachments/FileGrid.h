#pragma once

#include "LinkList.h"

#include <QString>

#include <vector>

// The sort state of the file grid: the column (0 file name, 1 type, 2 directory, 3 link date) and
// the direction ("SortDown" true = ascending, as the settings store it).
struct FileGridSort
{
    enum Column { FileName = 0, Type = 1, Directory = 2, Date = 3 };

    int column = FileName;
    bool down = true;

    // A click on a column title sorts by that column; a click on the sorting column turns the
    // direction round.
    FileGridSort afterTitleClick(int clicked) const;
};

// One row of the file grid, with the cells as they are shown.
struct FileGridRow
{
    QString path;      // the link's path; commands act on it
    QString fileName;  // the path's last part
    QString type;      // the extension with its dot, in lower case; empty when there is none
    QString directory; // the path up to its last slash (kept), in lower case
    QString date;      // the link date as stored
};

// The directory part of a link's path, up to and with its last slash; empty when it has none.
QString LinkDirectory(const QString &path);

// The grid rows of a note's file links in the given order. By name, type or directory the links are
// sorted by that key, case-insensitively, equal keys by the whole link; by date oldest first, links
// of the same date in stored order. Descending shows the same order reversed.
std::vector<FileGridRow> FillFileGrid(const LinkList &links, FileGridSort sort);
