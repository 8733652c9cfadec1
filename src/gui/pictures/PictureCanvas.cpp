#include "PictureCanvas.h"

#include <QPaintEvent>
#include <QPainter>

PictureCanvas::PictureCanvas(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureCanvas::showPicture(const QImage &picture, const QRect &paintBox, const QSize &canvasSize,
                                bool optimized)
{
    // Smooth scaling of a large photo takes a while: a window that only moves the picture (a
    // centred one while the window is resized) keeps the work bitmap it has.
    const bool workStillFits = picture.cacheKey() == m_picture.cacheKey() && m_work.size() == paintBox.size();
    m_picture = picture;
    m_paintBox = paintBox;
    if (!optimized || picture.isNull() || paintBox.size() == picture.size())
        m_work = QImage();
    else if (!workStillFits)
        m_work = picture.scaled(paintBox.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    resize(canvasSize);
    update();
}

void PictureCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    if (m_picture.isNull())
        return;
    if (!m_work.isNull())
        painter.drawImage(m_paintBox.topLeft(), m_work);
    else
        painter.drawImage(m_paintBox, m_picture);
}
