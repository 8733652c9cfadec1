/*
 * Static helpers over the open file's filter lines: renaming old field names for editing,
 * inserting in sorted order, looking a line up by its name and ordering the lines for the menu.
 */
#include "FilterList.h"

#include "FilterLine.h"
#include "app/FieldHelpers.h"

#include <algorithm>

QString FilterList::forEditing(const QString &line)
{
    QString edited = ReplaceAll(line, QStringLiteral("PicturePath"), QStringLiteral("[Bild]"));
    // Without this guard, a line that already holds "[Dateiliste]" would become "[[Dateiliste]]".
    if (!edited.contains(QStringLiteral("[Dateiliste]")))
        edited = ReplaceAll(edited, QStringLiteral("Dateiliste"), QStringLiteral("[Dateiliste]"));
    return edited;
}

int FilterList::insertSorted(QStringList &lines, const QString &line)
{
    const auto before = [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    };
    // upper_bound with the same case-insensitive order places the line after any equal names. It
    // expects the list to be sorted that way already.
    const auto at = std::upper_bound(lines.begin(), lines.end(), line, before);
    const int position = int(at - lines.begin());
    lines.insert(position, line);
    return position;
}

int FilterList::indexOfName(const QStringList &lines, const QString &name)
{
    const QString wanted = name.toUpper();
    for (int i = 0; i < lines.size(); ++i) {
        // Every line is parsed to get its name, and the first line whose name matches wins.
        if (FilterLine::parse(lines[i]).name.toUpper() == wanted)
            return i;
    }
    return -1;
}

QStringList FilterList::menuOrder(const QStringList &lines)
{
    QStringList ordered;
    // Walks backwards, so the last line comes first; empty lines are skipped.
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (!it->isEmpty())
            ordered << *it;
    }
    return ordered;
}
