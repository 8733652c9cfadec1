/*
 * Paints each thumbnail cell entirely by hand: a white background, the thumbnail from the
 * decoration role centred, the display text in the top left corner, and a red frame on the row set
 * as current. The painter state is saved and restored around the drawing.
 */
#include "MiniPicDelegate.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int NumberMargin = 4;
constexpr int FrameWidth = 2;

} // namespace

void MiniPicDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const QRect cell = option.rect;
    painter->fillRect(cell, Qt::white);
    const QPixmap thumbnail = index.data(Qt::DecorationRole).value<QPixmap>();
    if (!thumbnail.isNull()) {
        QRect placed(QPoint(), thumbnail.size());
        placed.moveCenter(cell.center());
        painter->drawPixmap(placed.topLeft(), thumbnail);
    }
    QFont numberFont(QStringLiteral("Arial"));
    numberFont.setPixelSize(14);
    painter->setFont(numberFont);
    painter->setPen(Qt::black);
    painter->drawText(cell.adjusted(NumberMargin, NumberMargin, -NumberMargin, -NumberMargin),
                      Qt::AlignLeft | Qt::AlignTop, index.data(Qt::DisplayRole).toString());
    if (index.row() == m_currentRow) {
        painter->setPen(QPen(Qt::red, FrameWidth));
        painter->setBrush(Qt::NoBrush);
        // The frame is inset by half the pen width, so the 2-pixel line lies wholly inside the
        // cell.
        painter->drawRect(cell.adjusted(FrameWidth / 2, FrameWidth / 2, -FrameWidth / 2, -FrameWidth / 2));
    }
    painter->restore();
}
