#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The items the main window's toolbar can show: command buttons and separator lines, in the
// toolbar's own order (the order in which the toolbar dialog offers the items a layout lacks).
namespace ToolbarItems {

struct Item
{
    const char *name;
    const char *caption; // shown under a large button; for a separator its name in the dialog
    bool separator;
};

// All items, in the toolbar's order.
const std::vector<Item> &all();

// The item of that name, compared without regard to letter case; nullptr when there is none.
const Item *find(const QString &name);

// The caption a large button shows (for a separator its name in the dialog), empty for names that
// are no item.
QString ButtonCaption(const QString &name);

// A layout entry names a separator when it begins with "Bevel".
bool isSeparatorName(const QString &name);

// The item names of the layout written at first start.
QStringList defaultLayout();

} // namespace ToolbarItems
