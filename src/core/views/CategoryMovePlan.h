#pragma once

#include <QString>

// What dropping one category onto another comes to, decided from the two paths alone.
struct CategoryMovePlan
{
    enum class Kind {
        Nothing, // onto itself, onto its own parent, or onto no category at all
        Refused, // `message` says why
        Move,    // the category becomes `newPath`; the question names `shownTarget`
    };
    Kind kind = Kind::Nothing;
    QString message;
    QString newPath;
    QString shownTarget;

    // `dragged` is the path of the category being moved and `draggedName` its node's name (which,
    // at the deepest level the tree shows, holds the levels below it), `target` the path of the
    // node it was dropped on (empty: no node there). Onto "*.* Alle" it becomes a main category,
    // onto any other node that node's sub-category.
    static CategoryMovePlan forDrop(const QString &dragged, const QString &draggedName, const QString &target);
};
