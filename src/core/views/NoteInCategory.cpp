#include "NoteInCategory.h"

#include "store/TNotiz.h"

bool NoteInCategory(const TNotiz &note, QStringView categoryPath, bool showAllInNode)
{
    const QString &category = note.Kategorie;
    if (showAllInNode && category.contains(u'\\')) {
        return category.startsWith(categoryPath) &&
               (category.size() == categoryPath.size() || category.at(categoryPath.size()) == u'\\');
    }
    return category == categoryPath;
}
