#pragma once

#include <QSize>

// Scales a picture size up or down, keeping its proportions, so that it fills the box on one side
// and fits on the other. A size without area is returned as it is.
QSize FitIntoBox(double maxWidth, double maxHeight, double width, double height);
