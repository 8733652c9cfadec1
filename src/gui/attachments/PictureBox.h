#pragma once

#include <QImage>
#include <QWidget>

// `pbBild`: one picture, shown whole in the box, scaled down when it does not fit, centred. The
// box reads the file itself, only as large as it is shown, and again when it grows.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Shows the picture of the file; false when it is not there or not a picture (the box is
    // empty then). An empty path clears the box.
    bool showFile(const QString &path);
    void clear();
    const QImage &image() const { return m_image; }
    // The whole picture as the file holds it, upright: for copying and saving.
    QImage fullImage() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool load();
    QSize neededSize() const;

    QString m_path;
    QImage m_image;
    // The picture's whole size when it was read smaller than that.
    bool m_reducedRead = false;
};
