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
std::optional<Next> next(const QString& rrule, From from, const QDate& taskDay, const QDate& today);

} // namespace repeat
