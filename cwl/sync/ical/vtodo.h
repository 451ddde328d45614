#pragma once

#include "cwl/store/task.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct icalcomponent_impl;
using icalcomponent = struct icalcomponent_impl;
struct _icaltimezone;
using icaltimezone = struct _icaltimezone;

namespace ical {

// Frees a libical component (and everything under it) when it goes out of scope.
struct ComponentDeleter {
    void operator()(icalcomponent* component) const;
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentDeleter>;

// How one task (with its repeat rule) and one VTODO map onto each other. File import and export use it, and so
// does sync with a calendar server, which writes a task back into the VTODO it came from: only the properties a
// task holds are touched and everything else (alarms, categories, X- properties) stays as it was.
namespace Vtodo {

// The time zone a calendar file defines under a TZID, or null.
using ZoneFinder = std::function<icaltimezone*(const char* tzid)>;

// A new VTODO for task with the given UID, stamped now; with rule, an RRULE and a DTSTART on the due day.
ComponentPtr create(const store::Task& task, const std::optional<store::RepeatRule>& rule, const QString& uid,
                    const QDateTime& now);

// Writes task into an existing VTODO: SUMMARY, DESCRIPTION, DUE, STATUS and COMPLETED, PRIORITY (1 for a special
// task; a high priority is dropped from an open task that is not special), the repeat rule. A task on another
// day moves DUE and DTSTART by the same number of days, each keeping its time of day and zone (a DUE that cannot
// be read is written afresh as a DATE). The rule is written only where it reads differently (see readRule): an
// RRULE that libical cannot read stays as it is. When anything changed, LAST-MODIFIED becomes now and SEQUENCE
// goes up by one; DTSTAMP is always now. Every other property and every sub-component is left alone. Returns
// whether the task's fields or rule changed anything.
bool update(icalcomponent* vtodo, const store::Task& task, const std::optional<store::RepeatRule>& rule,
            const QDateTime& now);

// The task a VTODO stands for (id 0): SUMMARY is the title, DESCRIPTION the description, the day is DUE's
// (a DATE-TIME in any time zone gives its local date), else DTSTART's, else today. STATUS COMPLETED makes it
// complete, otherwise PRIORITY 1 to 4 makes it special. Time zones are looked up with zones when given, else in
// the VTODO's enclosing VCALENDAR, then among the system's zones; an unknown zone, or a definition whose rules
// would generate more changes than any real zone has, is read as floating time.
// Throws IcalError for a day that does not exist (month 13, year 0).
store::Task read(icalcomponent* vtodo, const QDate& today, const ZoneFinder& zones = {});

// The VTODO's repeat rule: its (first) RRULE as libical writes it, counted from completion when the VTODO has
// X-CHOREWELL-REPEAT-FROM:DONE (a property other clients ignore). None without an RRULE libical can read.
std::optional<store::RepeatRule> readRule(icalcomponent* vtodo);

// Where the VTODO's day comes from (DUE, else DTSTART) as the start of its series, for a repeating task whose
// time of day is in a zone: "DTSTART;TZID=Europe/Berlin:20240108T233000", or one in UTC. The empty text for a
// DATE, a floating time, or a zone libical does not know by its name (the rule then steps through days).
QString readStart(icalcomponent* vtodo);

// The VTODO's UID, or the empty text when it has none.
QString uid(icalcomponent* vtodo);

// Text used as the title of a VTODO that has no SUMMARY (a task always has a title).
QString untitled();

} // namespace Vtodo
} // namespace ical
