#pragma once

#include <QDate>
#include <QDateTime>

// Notices that the date changed while a notes file stays open, so that resubmissions falling due
// on the new day are found without loading the file again: a user may keep the program in the
// tray for weeks. Asked on every tick of a timer; remembers the last day it saw.
class DateChangeWatch
{
public:
    // Watches from the day of `now` (the file was loaded and checked then).
    void start(const QDateTime &now) { m_day = now.date(); }
    // No file is open: nothing to watch.
    void stop() { m_day = QDate(); }

    // True once for each change of the day since the last tick; false while not watching.
    bool tick(const QDateTime &now);

private:
    QDate m_day;
};
