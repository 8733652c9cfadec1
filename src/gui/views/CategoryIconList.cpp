/*
 * An icon picker built as a QListWidget in static icon mode. Rows wrap left to right in a fixed
 * grid of 22-pixel cells, so row n holds icon n. Its own delegate paints each cell as a background
 * fill plus a 16-pixel icon at a fixed offset, without text. The widget's width is fixed to fit
 * exactly ten columns, and selection falls back to icon 0 both when it is read and when it is set.
 */
#include "CategoryIconList.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {
// Ten cells per row, each Cell pixels square; the same value is used for the grid size and the
// delegate's size hint.
constexpr int Columns = 10;
constexpr int Cell = 22;
// The icon's top-left corner within its cell, so a 16-pixel icon leaves 4 pixels to the right and
// 3 below in a 22-pixel cell.
constexpr QPoint IconOffset(2, 3);
constexpr int IconSize = 16;

// Draws each cell as the icon at its fixed offset on the cell's background; a selected cell has
// the selection's colour behind the icon.
class IconCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QPalette &palette = option.palette;
        // Filling the whole cell covers whatever the style would draw, so a selected cell shows
        // only the highlight behind the icon.
        painter->fillRect(option.rect, option.state & QStyle::State_Selected ? palette.highlight() : palette.base());
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        icon.paint(painter, QRect(option.rect.topLeft() + IconOffset, QSize(IconSize, IconSize)));
    }

    // Every cell reports the same size, which fits setUniformItemSizes in the constructor.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return {Cell, Cell}; }
};
} // namespace

CategoryIconList::CategoryIconList(const QVector<QIcon> &icons, QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("cbIcon"));
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Fixed);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setGridSize(QSize(Cell, Cell));
    setSpacing(0);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new IconCellDelegate(this));
    for (int i = 0; i < icons.size(); ++i) {
        // Items have no text; the tooltip shows the icon's number, which is its row.
        auto *item = new QListWidgetItem(icons[i], QString(), this);
        item->setToolTip(QString::number(i));
    }
    // Exactly ten cells per row, whatever the style's frame and scroll bar take.
    setFixedWidth(Columns * Cell + 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + 1);
    // Six rows of cells are visible; further rows are reached with the scroll bar, which is always
    // shown.
    setFixedHeight(6 * Cell + 2 * frameWidth());
}

int CategoryIconList::selectedIcon() const
{
    // currentRow() is -1 without a current item, which becomes icon 0.
    return std::max(currentRow(), 0);
}

void CategoryIconList::selectIcon(int icon)
{
    // For example, in a list of 40 icons, 40 or -1 selects row 0.
    setCurrentRow(icon >= 0 && icon < count() ? icon : 0);
    scrollToItem(currentItem());
}
