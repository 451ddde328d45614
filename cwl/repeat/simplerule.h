#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace repeat {

// A rule in the terms the windows offer: every N days, weeks (on chosen weekdays), months (on a day of the month,
// or on the Nth weekday) or years, or every weekday; ending never, after N times, or on a day. Many rules libical
// reads have no such form; the windows then show the rule's text.
struct SimpleRule {
    enum class Unit { Days, Weeks, Months, Years, Weekdays };
    enum class MonthBy { DueDay, DayOfMonth, NthWeekday };
    enum class End { Never, After, On };

    Unit unit = Unit::Days;
    int interval = 1;
    // Weeks: 1 = Monday ... 7 = Sunday, as QDate::dayOfWeek; empty means the task's own weekday.
    QList<int> weekdays;
    // Months: the task's own day, a day of the month (1..31, -1 the last), or the nth (1..4, -1 the last)
    // weekday (1..7).
    MonthBy monthBy = MonthBy::DueDay;
    int monthDay = 1;
    int nth = 1;
    int nthWeekday = 1;
    End end = End::Never;
    int count = 1;
    QDate until;

    bool operator==(const SimpleRule&) const = default;
};

// The rule in simple terms, or none when it has parts those terms cannot hold (or does not read).
std::optional<SimpleRule> simpleTerms(const QString& rrule);

// The RRULE value for simple terms.
QString ruleOf(const SimpleRule& simple);

// The rule in words: "every 3 days", "every week on Monday and Thursday", "every month on the last Friday",
// "every weekday", with "from when done" and an end ("3 times", "until 6/1/2024") after it; a rule with no simple
// form is its own text.
QString describe(const QString& rrule, bool fromDone);

// What a user types for a rule: an RRULE value ("FREQ=WEEKLY;BYDAY=WE", "RRULE:" before it allowed) or words:
// "daily", "weekly", "monthly", "yearly", "weekdays", "every 3 days", "every 2 weeks on mon,thu",
// "every month on the last friday", "every month on day 15". Gives the RRULE value, or the empty text.
QString ruleFromText(const QString& text);

} // namespace repeat
