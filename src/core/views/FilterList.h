#pragma once

#include <QString>
#include <QStringList>

// Operations on the filter list of the open file (filter lines, see FilterLine).
class FilterList
{
public:
    // A line as the query dialog edits it: the field names of older lines "PicturePath" and
    // "Dateiliste" become "[Bild]" and "[Dateiliste]".
    static QString forEditing(const QString &line);
    // Inserts the line in name order (the order of the selection dialog's sorted list) and returns
    // its position.
    static int insertSorted(QStringList &lines, const QString &line);
    // The first line whose name equals `name`, both upper-cased; -1 when there is none.
    static int indexOfName(const QStringList &lines, const QString &name);
    // The lines the filter button's menu lists above its fixed items: the non-empty ones, last first.
    static QStringList menuOrder(const QStringList &lines);
};
