#pragma once

#include "ScreenGrabber.h"

// The screen copy of the desktop we run on. On X the screen is read directly. A Wayland desktop
// lets no program read it: running there natively, or through XWayland where the copy comes out
// black, the desktop portal is asked for a screenshot instead. When neither gives a picture the
// reason is given rather than a black copy.
class DesktopScreenGrabber : public ScreenGrabber
{
public:
    Result<QImage> grabScreen() override;
};
