/*
 * Computes rectangles for toolbar items in one left-to-right pass that advances x after each
 * placement.
 */
#include "ToolbarLayout.h"

#include "ToolbarItems.h"

namespace ToolbarLayout {

namespace {
constexpr int FirstLeft = 1;
constexpr int ButtonGap = 3;
constexpr int SeparatorLead = 3;
constexpr int SeparatorWidth = 3;
// A separator takes 3 pixels before it, 3 for its line and 2 after: 8 in all before the next item.
constexpr int SeparatorAdvance = 5;
} // namespace

QString entryName(const QString &line)
{
    // "bnSave ; Speichern" gives "bnSave"; a line without ";" is the whole line, trimmed.
    return line.section(QLatin1Char(';'), 0, 0).trimmed();
}

Result arrange(const QStringList &layoutList, bool large, QSize buttonSize)
{
    const int w = buttonSize.width();
    const int h = buttonSize.height();
    // Small buttons sit a little lower in a bar that leaves room above and below them.
    const int top = large ? 1 : 3;
    const int separatorHeight = large ? h - 3 : h - 2;
    // With LargeButton's height 45: top 1, separators at y 2 and 42 high, panel 47; with
    // SmallButton's 26: top 3, separators 24 high, panel 30.
    Result result{large ? h + 2 : h + 4, {}};

    int x = FirstLeft;
    for (const QString &line : layoutList) {
        const ToolbarItems::Item *item = ToolbarItems::find(entryName(line));
        if (!item)
            continue;
        const QString name = QString::fromLatin1(item->name);
        if (ToolbarItems::isSeparatorName(name)) {
            x += SeparatorLead;
            result.placements.push_back({name, true, QRect(x, top + 1, SeparatorWidth, separatorHeight)});
            x += SeparatorAdvance;
        } else {
            result.placements.push_back({name, false, QRect(x, top, w, h)});
            x += w + ButtonGap;
        }
    }
    return result;
}

} // namespace ToolbarLayout
