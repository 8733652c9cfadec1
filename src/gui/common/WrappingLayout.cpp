/*
 * Implements the wrapping row layout: Qt asks it for sizes and heights, and setGeometry places the
 * items. heightForWidth and setGeometry run the same arrange pass, the first only measuring and
 * the second also placing, so the height Qt reserves matches the rows that are laid out. Empty
 * (hidden) items take no place and do not count toward the row height.
 */
#include "WrappingLayout.h"

#include <QWidget>

#include <algorithm>

WrappingLayout::WrappingLayout(QWidget *parent) : QLayout(parent)
{
}

WrappingLayout::~WrappingLayout()
{
    // The layout owns the items that Qt passes in through addItem.
    qDeleteAll(m_items);
}

void WrappingLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int WrappingLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *WrappingLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem *WrappingLayout::takeAt(int index)
{
    // An index out of range gives nullptr, as QLayout expects; itemAt's value() does the same.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations WrappingLayout::expandingDirections() const
{
    return {};
}

bool WrappingLayout::hasHeightForWidth() const
{
    return true;
}

int WrappingLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QList<QLayoutItem *> WrappingLayout::visibleItems() const
{
    QList<QLayoutItem *> visible;
    std::copy_if(m_items.begin(), m_items.end(), std::back_inserter(visible),
                 [](const QLayoutItem *item) { return !item->isEmpty(); });
    return visible;
}

int WrappingLayout::rowHeight() const
{
    int height = 0;
    for (const QLayoutItem *item : visibleItems())
        height = std::max(height, item->sizeHint().height());
    return height;
}

QSize WrappingLayout::minimumSize() const
{
    // As narrow as the widest widget; the height then follows heightForWidth.
    QSize size(0, rowHeight());
    for (const QLayoutItem *item : visibleItems())
        size.setWidth(std::max(size.width(), item->minimumSize().width()));
    const QMargins margins = contentsMargins();
    return size.grownBy(margins);
}

QSize WrappingLayout::sizeHint() const
{
    // Everything on one row.
    const QList<QLayoutItem *> items = visibleItems();
    // For example, three visible items with hints 40, 40 and 30 and a spacing of 4 give 40+40+30+8
    // = 118.
    int width = items.isEmpty() ? 0 : spacing() * int(items.size() - 1);
    for (const QLayoutItem *item : items)
        width += item->sizeHint().width();
    return QSize(width, rowHeight()).grownBy(contentsMargins());
}

void WrappingLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrappingLayout::arrange(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const QList<QLayoutItem *> items = visibleItems();
    const int height = rowHeight();
    int x = area.left();
    int y = area.top();
    for (qsizetype i = 0; i < items.size(); ++i) {
        QLayoutItem *item = items[i];
        // For example, with area 0..99, spacing 4, hints 40 and 40 and a filler minimum of 30: the
        // first two sit at x 0 and 44, and the filler would end at 117, so it starts a second row
        // at x 0 and widens to 100.
        const bool filler = i == items.size() - 1;
        const int wanted = filler ? item->minimumSize().width() : item->sizeHint().width();
        // A widget that does not fit behind others starts the next row.
        if (x > area.left() && x + wanted - 1 > area.right()) {
            x = area.left();
            y += height + spacing();
        }
        const int width = filler ? std::max(wanted, area.right() + 1 - x) : wanted;
        if (apply)
            item->setGeometry(QRect(x, y, width, height));
        x += width + spacing();
    }
    // The height is counted from rect's top, so it includes the top margin through area; with no
    // visible items it is just the two margins.
    return y + height - rect.top() + contentsMargins().bottom();
}
