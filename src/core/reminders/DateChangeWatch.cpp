#include "DateChangeWatch.h"

bool DateChangeWatch::tick(const QDateTime &now)
{
    if (!m_day.isValid() || now.date() == m_day)
        return false;
    // A clock set back counts as a change too: the check then simply runs for that day.
    m_day = now.date();
    return true;
}
