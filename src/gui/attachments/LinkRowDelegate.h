#pragma once

#include <QStyledItemDelegate>

// Draws the rows of the lists of linked files and pictures: the text 2 pixels in from the cell's
// left edge, shortened to fit (the file grid's date column excepted, which is always wide enough),
// the selected row on a grey ground.
class LinkRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
