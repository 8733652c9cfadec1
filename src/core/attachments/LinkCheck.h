#pragma once

#include <QString>

#include <functional>
#include <vector>

class NoteCollection;

// The walks over every link of the notes file: the search for links whose file is gone and the
// disk space the linked files take. Both stat one file per link, 100,000 of them in a big file, so
// they report their progress now and then; the window shows it and serves its events meanwhile.
using LinkWalkProgress = std::function<void(int notesDone, int noteCount)>;

struct LostLink
{
    int index = 0; // the note's collection index
    QString path;
    bool picture = false;
};

// Every file and picture link, of every note whatever its `Deleted`, whose file is not there.
std::vector<LostLink> FindLostLinks(const NoteCollection &notes, const LinkWalkProgress &progress = {});

// Clears every mark, then marks the notes that have a lost link.
void MarkNotesWithLostLinks(NoteCollection &notes, const std::vector<LostLink> &lost);

// The bytes of the existing linked files and pictures of the live notes. A file linked twice counts
// twice.
struct LinkedSpace
{
    qint64 files = 0;
    qint64 pictures = 0;
};
LinkedSpace MeasureLinkedSpace(const NoteCollection &notes, const LinkWalkProgress &progress = {});

// The message that shows the figures.
QString LinkedSpaceText(const LinkedSpace &space);
