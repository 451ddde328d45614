/*
 * Checks zone names before they reach libical's built-in zone look-up, counts the filled entries
 * of libical's recurrence BY arrays, and turns a wall-clock time in a zone into the user's local
 * calendar day. knownZone only queries libical once plausibleZoneName accepts the text. localDay
 * goes through UTC and then Qt's local time, and returns an invalid date rather than a day Qt
 * cannot hold.
 */
#include "cwl/repeat/zones.h"

#include <QByteArray>
#include <QDateTime>

namespace repeat {

namespace {

// Accepts 1 to 128 characters of letters, digits and _ + - . /, with no segment equal to "..":
// "Europe/Berlin" passes, "../x" fails.
bool plausibleZoneName(const QByteArray& name)
{
    if (name.isEmpty() || name.size() > 128)
        return false;
    for (const char c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '+' || c == '-' || c == '.' || c == '/';
        if (!plain)
            return false;
    }
    for (const QByteArray& part : name.split('/')) {
        if (part == "..")
            return false;
    }
    return true;
}

} // namespace

int listed(const short* list, int size)
{
    int count = 0;
    // Stops at the first ICAL_RECURRENCE_ARRAY_MAX marker, or at size when the list is full.
    while (count < size && list[count] != ICAL_RECURRENCE_ARRAY_MAX)
        ++count;
    return count;
}

icaltimezone* knownZone(const char* tzid)
{
    if (!tzid || !plausibleZoneName(QByteArray(tzid)))
        return nullptr;
    // Tries the name as a TZID first, then as a plain location name.
    if (icaltimezone* zone = icaltimezone_get_builtin_timezone_from_tzid(tzid))
        return zone;
    return icaltimezone_get_builtin_timezone(tzid);
}

QDate localDay(icaltimetype time, icaltimezone* zone)
{
    time.zone = zone;
    const icaltimetype utc = icaltime_convert_to_zone(time, icaltimezone_get_utc_timezone());
    const QDate day(utc.year, utc.month, utc.day);
    // Seconds are capped at 59, since QTime rejects a leap second of 60.
    const QTime clock(utc.hour, utc.minute, qMin(utc.second, 59));
    if (!day.isValid() || !clock.isValid())
        return {};
    const QDate local = QDateTime(day, clock, Qt::UTC).toLocalTime().date();
    return local.isValid() && local.year() >= 1 && local.year() <= 9999 ? local : QDate();
}

} // namespace repeat
