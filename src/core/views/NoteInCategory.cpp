/*
 * Checks one note's category, passing the "or below" case to IsCategoryOrBelow and otherwise
 * comparing the exact path.
 */
#include "NoteInCategory.h"

#include "CategoryNames.h"
#include "store/TNotiz.h"

bool NoteInCategory(const TNotiz &note, QStringView categoryPath, bool showAllInNode)
{
    return showAllInNode ? IsCategoryOrBelow(note.Kategorie, categoryPath) : note.Kategorie == categoryPath;
}
