#pragma once

#include "PrintPageGeometry.h"

#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

// Where the picture printout puts a picture, in drawing units: scaled up or down to fill the
// printable area on one side (`fitIn`) or the whole sheet (not `fitIn`, the printer cutting what
// it cannot reach), centred across and standing at the top of that area.
QRect PictureRectOnPage(const QSize &picture, const PrintPageGeometry &geometry, bool fitIn);

// Draws the picture printout's one page; a picture that could not be loaded leaves it empty.
void PrintPicture(QPainter &painter, const QImage &picture, const PrintPageGeometry &geometry, bool fitIn);
