#pragma once

#include "app/Clock.h"

#include <QDateTime>

// Pins the program's clock to a moment while the object lives; held by a fixture or a test, it
// releases the clock however the test ends.
class PinnedClock
{
public:
    explicit PinnedClock(const QDateTime &moment) { Clock::pinTo(moment); }
    ~PinnedClock() { Clock::release(); }
    PinnedClock(const PinnedClock &) = delete;
    PinnedClock &operator=(const PinnedClock &) = delete;

    // Moves the pinned clock to another moment.
    void moveTo(const QDateTime &moment) { Clock::pinTo(moment); }
};
