#pragma once

#include <QDateTime>
#include <optional>

// The one source of "now" in the program. Tests pin it to a fixed moment.
class Clock
{
public:
    static QDateTime now();
    static QDate today() { return now().date(); }

    static void pinTo(const QDateTime &moment);
    static void release();

private:
    static std::optional<QDateTime> s_pinned;
};
