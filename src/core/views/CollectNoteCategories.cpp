#include "CollectNoteCategories.h"

#include "CategoryNames.h"
#include "store/CategoryList.h"
#include "store/NoteCollection.h"

#include <QSet>

bool CollectNoteCategories(CategoryList &list, const NoteCollection &notes)
{
    // A file holds many notes per category: look paths up in a set rather than walking the list
    // once per note.
    QSet<QString> known;
    for (const CategoryEntry &entry : list.entries())
        known.insert(entry.path);
    known.insert(CategoryNames::All);

    bool added = false;
    for (const TNotiz &note : notes) {
        const QString &path = note.Kategorie;
        if (note.Deleted != 0 || path.isEmpty() || known.contains(path))
            continue;
        const int icon = path.contains(u'\\') ? CategoryIcons::Sub : CategoryIcons::Main;
        list.add({path, icon, {}});
        known.insert(path);
        added = true;
    }
    return added;
}
