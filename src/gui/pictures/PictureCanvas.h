#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

// The scrolled surface of the picture viewer: the picture drawn into its paint box.
class PictureCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit PictureCanvas(QWidget *parent = nullptr);

    // Shows the picture in `paintBox` on a canvas of `canvasSize`. Optimised, the picture is
    // scaled smoothly once into a work bitmap (sharper, slower to prepare); otherwise it is
    // stretched into the box at every paint (at once, coarser).
    void showPicture(const QImage &picture, const QRect &paintBox, const QSize &canvasSize, bool optimized);

    const QRect &paintBox() const { return m_paintBox; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    QImage m_work;
    QRect m_paintBox;
};
