#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// Repeating tasks: a rule is an RFC 5545 RRULE value ("FREQ=WEEKLY;BYDAY=WE"), read and stepped through with
// libical's recurrence iterator. Nothing here counts calendar days itself.
namespace repeat {

// Where the next occurrence counts from: the task's own day (a fixed schedule) or the day it is done.
enum class From { Due, Done };

// The rule as libical writes it back, or the empty text when libical cannot read it (or it has no FREQ).
QString normalized(const QString& rrule);

// The next time a task repeats, and the rule it carries on with (a COUNT lowered by the occurrences used up).
struct Next {
    QDate day;
    QString rrule;
    bool operator==(const Next&) const = default;
};

// The next occurrence of a task due on taskDay that is completed or skipped today. On a fixed schedule: the first
// occurrence of the rule, counted from taskDay, after the later of taskDay and today (missed occurrences are
// passed over, not piled up). From completion: today plus the rule's interval. None when the rule's COUNT or
// UNTIL has no further occurrence, or libical cannot read the rule. A task without a readable day counts from
// today.
//
// start is the series' DTSTART (an iCalendar line such as "DTSTART;TZID=America/New_York:20240108T233000", or
// one in UTC) kept with a rule that came from a calendar file or a server with a time of day in a zone. A fixed
// schedule then steps through the rule in that zone, from its time on the task's day, and each occurrence falls
// on its local day here. Without one (every rule set here), or with a zone libical does not know, days are
// stepped as dates.
std::optional<Next> next(const QString& rrule, From from, const QDate& taskDay, const QDate& today,
                         const QString& start = {});

} // namespace repeat
