#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>

class Interaction;
class ScreenCopyBox;

// "Grafik vom Bildschirm kopieren...": the screen copy in a maximised window on top of everything,
// in which the user drags a rectangle around the part to keep. OK once a rectangle was dragged to
// the lower right; Esc cancels.
class Tf_ScrCopy : public QDialog
{
    Q_OBJECT

public:
    Tf_ScrCopy(const QImage &screen, Interaction &ui, QWidget *parent = nullptr);

    // The chosen part of the screen copy, after OK.
    const QImage &picture() const { return m_picture; }

private:
    void PaintBox1DragEnded(QPoint start, QPoint end);

    Interaction &m_ui;
    QImage m_screen;
    QImage m_picture;
};
