#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

// Where the toolbar's items go: from left to right as the layout list names them, buttons of the
// chosen size three pixels apart, a separator line with a little room on both sides. Names that
// are no item take no room.
namespace ToolbarLayout {

// The button sizes of the two modes.
inline constexpr QSize LargeButton(69, 45);
inline constexpr QSize SmallButton(27, 26);

struct Placement
{
    QString item; // the item's own name, whatever letter case the layout list used
    bool separator;
    QRect geometry;
};

struct Result
{
    int panelHeight;
    std::vector<Placement> placements; // in the order of the layout list
};

// The layout list's entries are item names, each possibly followed by ";" and a comment.
Result arrange(const QStringList &layoutList, bool large, QSize buttonSize);

// The item name of one line of the layout list: the text before its first ";", without blanks.
QString entryName(const QString &line);

} // namespace ToolbarLayout
