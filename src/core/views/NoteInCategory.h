#pragma once

#include <QStringView>

class TNotiz;

// Whether a note belongs to the category with this path. With `showAllInNode` a category also
// holds the notes of its sub-categories: "Arbeit" holds "Arbeit\Kunden", but never "Arbeitsplatz"
// (a level ends only at "\"). Without it only the exact path counts.
bool NoteInCategory(const TNotiz &note, QStringView categoryPath, bool showAllInNode);
