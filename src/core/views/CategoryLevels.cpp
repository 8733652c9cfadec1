/*
 * Splits a category path into views of its levels by walking from one "\" to the next. Once only
 * the last allowed level is left, the search stops and the rest of the path becomes that last name
 * whole.
 */
#include "CategoryLevels.h"

namespace {
constexpr QChar PathSeparator(u'\\');
}

CategoryLevels CategoryLevels::of(QStringView path)
{
    CategoryLevels levels;
    if (path.endsWith(PathSeparator))
        path.chop(1);
    qsizetype start = 0;
    for (;;) {
        // With MaxLevels 256, this turns true after 255 names. So a path of 300 levels gives 256
        // names, the last still holding 45 levels and their separators, and joined becomes true.
        const bool lastAllowed = levels.names.size() + 1 == std::size_t(MaxLevels);
        const qsizetype end = lastAllowed ? -1 : path.indexOf(PathSeparator, start);
        if (end < 0) {
            const QStringView last = path.sliced(start);
            levels.joined = lastAllowed && last.contains(PathSeparator);
            levels.names.push_back(last);
            return levels;
        }
        levels.names.push_back(path.sliced(start, end - start));
        start = end + 1;
    }
}
