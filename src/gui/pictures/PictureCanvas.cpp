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
    m_picture = picture;
    m_paintBox = paintBox;
    m_optimized = optimized;
    m_work = optimized && !picture.isNull() && paintBox.size() != picture.size()
                 ? picture.scaled(paintBox.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 : QImage();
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
