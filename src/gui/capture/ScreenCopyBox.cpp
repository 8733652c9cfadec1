/*
 * Shows the screen copy and follows a left-button drag over it. A press sets both corners, each
 * move sets the end corner, and a release ends the drag. Without Shift the release reports both
 * corners.
 */
#include "ScreenCopyBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int FrameWidth = 2;

} // namespace

ScreenCopyBox::ScreenCopyBox(const QImage &screen, QWidget *parent) : QWidget(parent), m_screen(screen)
{
    setCursor(Qt::CrossCursor);
    // The size is fixed to the copy's device-independent size, so a 3840×2160 copy at ratio 2
    // takes 1920×1080 and a surrounding scroll area scrolls it instead of scaling it.
    setFixedSize(sizeHint());
}

QSize ScreenCopyBox::sizeHint() const
{
    return m_screen.deviceIndependentSize().toSize();
}

void ScreenCopyBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_screen);
    // Equal corners, as before the first press, draw no frame.
    if (m_start == m_end)
        return;
    // XOR inverts the pixels under the frame, so it stays visible on light and dark parts.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, FrameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(m_start, m_end).normalized());
}

void ScreenCopyBox::mousePressEvent(QMouseEvent *event)
{
    // Only a plain left press starts a rectangle; any other button or key held leaves it alone.
    if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton ||
        event->modifiers() != Qt::NoModifier)
        return;
    m_start = m_end = event->position().toPoint();
    m_dragging = true;
    update();
}

void ScreenCopyBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    m_end = event->position().toPoint();
    update();
}

void ScreenCopyBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    update();
    // A release with Shift held ends the drag silently; the next press starts a new rectangle.
    if (!(event->modifiers() & Qt::ShiftModifier))
        emit dragEnded(m_start, m_end);
}
