#include "CategoryMovePlan.h"

#include "CategoryEdits.h"
#include "CategoryNames.h"
#include "CategoryTexts.h"

namespace {
constexpr QChar PathSeparator(u'\\');

CategoryMovePlan refused(const QString &message)
{
    CategoryMovePlan plan;
    plan.kind = CategoryMovePlan::Kind::Refused;
    plan.message = message;
    return plan;
}
} // namespace

CategoryMovePlan CategoryMovePlan::forDrop(const QString &dragged, const QString &draggedName, const QString &target)
{
    // Dropping on the empty part of the tree is no command: the user let go of the node.
    if (dragged.isEmpty() || target.isEmpty() || target == dragged)
        return {};
    if (IsCategoryOrBelow(target, dragged))
        return refused(CategoryTexts::CategoryBelowItself);
    if (dragged == CategoryNames::All)
        return refused(CategoryTexts::AllNotMovable);

    const bool toMain = target == CategoryNames::All;
    CategoryMovePlan plan;
    plan.newPath = CategoryEdits::childPath(toMain ? QString() : target, draggedName);
    // A category dropped onto its own parent stays where it is; moving it would only claim to
    // have rewritten its notes.
    if (plan.newPath == dragged)
        return {};
    plan.kind = Kind::Move;
    plan.shownTarget = toMain ? CategoryTexts::AsMainCategory : target + PathSeparator;
    return plan;
}
