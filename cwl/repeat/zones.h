#pragma once

#include <QDate>

#include <libical/ical.h>

// Time zones of rules and due times that come from calendar files and servers, through libical's zone data.
namespace repeat {

// The zone libical knows under tzid (an Olson name such as "Europe/Berlin", also with libical's own TZID prefix),
// or null. Names reach libical's look-up in the system's zone files, so only plain names are tried, never a path
// that climbs out.
icaltimezone* knownZone(const char* tzid);

// The user's local day of a moment: time is a wall-clock time in zone. None when it falls off the calendar.
QDate localDay(icaltimetype time, icaltimezone* zone);

} // namespace repeat
