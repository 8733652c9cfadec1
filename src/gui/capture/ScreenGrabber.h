#pragma once

#include "app/Result.h"

#include <QImage>

// Copies the whole screen: the desktop's way in the program, a generated picture in tests.
class ScreenGrabber
{
public:
    virtual ~ScreenGrabber() = default;
    // The screen as it is now, or the German reason why it could not be copied.
    virtual Result<QImage> grabScreen() = 0;
};
