#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

// The screen copy at its own size under a cross-hair, with the rectangle the user drags over it.
// The rectangle is drawn inverting, so it shows on any picture. A drag ends by releasing the left
// button; with Shift held the user may drag again instead.
class ScreenCopyBox : public QWidget
{
    Q_OBJECT

public:
    explicit ScreenCopyBox(const QImage &screen, QWidget *parent = nullptr);

    QSize sizeHint() const override;

signals:
    // The left button was released without Shift after a drag from `start` to `end`.
    void dragEnded(QPoint start, QPoint end);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_screen;
    QPoint m_start;
    QPoint m_end;
    bool m_dragging = false;
};
