#pragma once

#include <QDate>

#include <libical/ical.h>

// What the repeat rules and the calendar files both need of libical: the time zones of rules and due times that come
// from calendar files and servers (libical's zone data), and the length of a recurrence rule's BY lists.
namespace repeat {

// How many entries of one of a libical recurrence rule's BY lists (rule.by_day and ICAL_BY_DAY_SIZE, ...) are set.
int listed(const short* list, int size);

// The zone libical knows under tzid (an Olson name such as "Europe/Berlin", also with libical's own TZID prefix),
// or null. Names reach libical's look-up in the system's zone files, so only plain names are tried, never a path
// that climbs out.
icaltimezone* knownZone(const char* tzid);

// The user's local day of a moment: time is a wall-clock time in zone. None when it falls off the calendar.
QDate localDay(icaltimetype time, icaltimezone* zone);

} // namespace repeat
