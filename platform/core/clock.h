#pragma once

#include <QDate>
#include <QDateTime>

namespace platform {

// The one source of "today" and "now", so tests can stand on a fixed day.
class Clock {
public:
    static QDate today();
    static QDateTime now();

    // Tests: freeze the clock at this moment; reset() returns to the system clock.
    static void setFixed(const QDateTime& moment);
    static void reset();
};

} // namespace platform
