/*
 * Returns the pinned moment while one is set, else the system clock.
 */
#include "Clock.h"

std::optional<QDateTime> Clock::s_pinned;

QDateTime Clock::now()
{
    return s_pinned ? *s_pinned : QDateTime::currentDateTime();
}

void Clock::pinTo(const QDateTime &moment)
{
    s_pinned = moment;
}

void Clock::release()
{
    s_pinned.reset();
}
