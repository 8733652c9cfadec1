#pragma once

#include <QRect>
#include <QSize>

// Where a picture is drawn inside a box (coordinates relative to the box's top left corner).
// Both place the picture centred, (box - picture) / 2 rounded on each axis.

// A picture that fits keeps its size; a wider or higher one is scaled down by
// max(width / box width, height / box height), both sides rounded. Pictures are never enlarged,
// so a small icon stays crisp. A picture without area gives an empty rectangle.
QRect FitPictureIntoBox(const QSize &picture, const QSize &box);

// Like FitPictureIntoBox, but a smaller picture is enlarged too, until it touches the box on one
// side (the viewer's "Ganze Seite").
QRect FillBoxWithPicture(const QSize &picture, const QSize &box);
