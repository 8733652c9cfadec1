#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

// The part of the screen copy a drag from `start` to `end` chose: the inside of the frame drawn
// around it, (end - start - 2) pixels on each side. None unless the drag went to the right and
// down far enough to leave at least one pixel inside the frame.
std::optional<QRect> CaptureArea(QPoint start, QPoint end);

// True for a screen copy without a picture: none at all, or every pixel black, which is what
// a grab of a desktop that does not let us see it gives.
bool IsBlankScreenCopy(const QImage &image);
