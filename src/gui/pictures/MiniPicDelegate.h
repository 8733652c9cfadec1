#pragma once

#include <QStyledItemDelegate>

// Draws a cell of the viewer's thumbnail column: the thumbnail (once loaded) centred, the
// picture's number in the top left corner, and a red frame round the picture shown.
class MiniPicDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setCurrentRow(int row) { m_currentRow = row; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_currentRow = -1;
};
