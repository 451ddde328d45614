/*
 * Serves the current date and time from the system clock, unless setFixed has frozen them at one
 * moment that reset later drops.
 */
#include "platform/core/clock.h"

#include <optional>

namespace platform {

namespace {
// This holds the state shared by all four methods; when it is empty, the system clock is used.
std::optional<QDateTime>& fixedMoment()
{
    static std::optional<QDateTime> moment;
    return moment;
}
} // namespace

QDate Clock::today()
{
    // Going through now() means a frozen moment fixes the date as well.
    return now().date();
}

QDateTime Clock::now()
{
    return fixedMoment() ? *fixedMoment() : QDateTime::currentDateTime();
}

void Clock::setFixed(const QDateTime& moment)
{
    fixedMoment() = moment;
}

void Clock::reset()
{
    fixedMoment().reset();
}

} // namespace platform
