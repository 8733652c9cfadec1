#include "FitIntoBox.h"

#include <algorithm>
#include <cmath>

QSize FitIntoBox(double maxWidth, double maxHeight, double width, double height)
{
    const double factor = std::max(width / maxWidth, height / maxHeight);
    // A broken picture reports no size; dividing by its factor would give nonsense.
    if (!(factor > 0) || !std::isfinite(factor))
        return QSize(int(std::lround(width)), int(std::lround(height)));
    return QSize(int(std::lround(width / factor)), int(std::lround(height / factor)));
}
