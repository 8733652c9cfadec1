#pragma once

#include <QStyledItemDelegate>

// Draws the cells of the file grid: the text 2 pixels in from the cell's left edge, shortened to fit
// (the date column excepted, which is always wide enough), the selected row on a grey ground.
class FileGridDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
