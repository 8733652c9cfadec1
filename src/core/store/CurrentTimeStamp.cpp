/*
 * Formats Clock::now() with GermanDates::stamp.
 */
#include "CurrentTimeStamp.h"

#include "app/Clock.h"
#include "app/GermanDates.h"

QString CurrentTimeStamp()
{
    return GermanDates::stamp(Clock::now());
}
