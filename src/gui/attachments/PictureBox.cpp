/*
 * Holds one picture file's path and its image, read at the box's size in device pixels. showFile
 * reads it, a box that grows past the image reads it again, and fullImage reads the whole file
 * anew when the held image was read at the box's size.
 */
#include "PictureBox.h"

#include "attachments/PictureFit.h"
#include "attachments/PictureLoader.h"

#include <QPainter>
#include <QResizeEvent>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pbBild"));
    setMinimumSize(16, 16);
    setAutoFillBackground(true);
}

bool PictureBox::showFile(const QString &path)
{
    m_path = path;
    const bool loaded = load();
    update();
    return loaded;
}

void PictureBox::clear()
{
    m_path.clear();
    m_image = QImage();
    m_reducedRead = false;
    update();
}

QImage PictureBox::fullImage() const
{
    if (!m_reducedRead)
        return m_image;
    return LoadPicture(m_path).image;
}

QSize PictureBox::neededSize() const
{
    // Measured in device pixels: a 300×200 box at ratio 2 needs 600×400.
    return size() * devicePixelRatioF();
}

bool PictureBox::load()
{
    if (m_path.isEmpty()) {
        m_image = QImage();
        return false;
    }
    const LoadedPicture picture = LoadPictureToFit(m_path, neededSize());
    m_image = picture.image;
    // A picture read at the box's size is smaller than the box only when the file is.
    const QSize needed = neededSize();
    m_reducedRead =
        picture.ok() && (m_image.width() == needed.width() || m_image.height() == needed.height());
    return picture.ok();
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A larger box needs more of a picture that was read smaller than it is.
    const QSize needed = neededSize();
    // Both sides must exceed the held image: a box needing 800×600 that holds a 400×200 picture
    // reads it again.
    if (m_reducedRead && (needed.width() > m_image.width() && needed.height() > m_image.height()))
        load();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The image is in device pixels, so it is fitted at its logical size: 600×400 at ratio 2
    // counts as 300×200.
    const QSize imageSize = (QSizeF(m_image.size()) / devicePixelRatioF()).toSize();
    painter.drawImage(FitPictureIntoBox(imageSize, size()), m_image);
}
