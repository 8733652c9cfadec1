#pragma once

#include <QLayout>
#include <QList>

// Lays its widgets out left to right at their preferred widths and starts a new row wherever the
// next one would not fit, so that a narrow parent shows every widget whole instead of squeezing
// or cutting them. The last widget is the row's filler: it takes the rest of its row (a row of its
// own when less than its minimum is left). The rows are as high as the highest widget.
class WrappingLayout : public QLayout
{
public:
    explicit WrappingLayout(QWidget *parent = nullptr);
    ~WrappingLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in `rect` (only when `apply`) and gives the height they take.
    int arrange(const QRect &rect, bool apply) const;
    int rowHeight() const;
    QList<QLayoutItem *> visibleItems() const;

    QList<QLayoutItem *> m_items;
};
