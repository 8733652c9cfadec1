/*
 * Checks two pure capture helpers. One turns a drag between two corners into the rectangle
 * strictly inside it. The other tells whether a screen copy has no lit pixel.
 */
#include "attachments/CaptureArea.h"

#include <gtest/gtest.h>

namespace {

TEST(CaptureAreaTest, AreaIsTheInsideOfADragToTheLowerRight)
{
    // The frame's own edge pixels are left out. A drag from x 10 to x 110 gives x 11 and width 110
    // − 10 − 2 = 98.
    EXPECT_EQ(CaptureArea({10, 20}, {110, 70}), QRect(11, 21, 98, 48));
    // Reversed, flat or too small to leave a pixel inside the frame.
    for (QPoint end : {QPoint(5, 10), QPoint(110, 10), QPoint(10, 70), QPoint(110, 20), QPoint(12, 22)})
        EXPECT_EQ(CaptureArea({10, 20}, end), std::nullopt) << end.x() << "," << end.y();
}

TEST(CaptureAreaTest, BlankScreenCopyIsOneWithoutAnyLitPixel)
{
    QImage black(40, 30, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_TRUE(IsBlankScreenCopy(black));
    // A null image counts as blank too.
    EXPECT_TRUE(IsBlankScreenCopy(QImage()));
    black.setPixel(39, 29, qRgb(0, 0, 1));
    EXPECT_FALSE(IsBlankScreenCopy(black));
}

} // namespace
