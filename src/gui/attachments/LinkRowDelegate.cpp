/*
 * Paints each row of the link lists itself: the cell's ground first, then the item's display text
 * as one left-aligned, vertically centred line, shortened by FitText in every column but the file
 * grid's date column.
 */
#include "LinkRowDelegate.h"

#include "app/WindowUtilities.h"
#include "attachments/FileGrid.h"

#include <QPainter>

namespace {

const QColor SelectedRowGround(128, 128, 128);
constexpr int TextIndent = 2;

} // namespace

void LinkRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    // The painter is saved here and restored at the end, so the pen and font set for this cell do
    // not carry over to the next one.
    painter->save();
    painter->fillRect(option.rect, option.state & QStyle::State_Selected
                                       ? SelectedRowGround
                                       : option.palette.color(QPalette::Base));
    const QRect textRect = option.rect.adjusted(TextIndent, 0, 0, 0);
    QString text = index.data().toString();
    if (index.column() != FileGridSort::Date)
        text = FitText(option.rect.width() - TextIndent, option.fontMetrics, text);
    painter->setPen(option.palette.color(QPalette::WindowText));
    painter->setFont(option.font);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter->restore();
}
