#include "cwl/repeat/recurrence.h"

#include "cwl/repeat/zones.h"

#include <libical/ical.h>

#include <cstdlib>
#include <memory>

namespace repeat {

namespace {

struct IteratorFree {
    void operator()(icalrecur_iterator* iterator) const { icalrecur_iterator_free(iterator); }
};
using Iterator = std::unique_ptr<icalrecur_iterator, IteratorFree>;

std::optional<icalrecurrencetype> parse(const QString& rrule)
{
    QString text = rrule.trimmed();
    if (text.startsWith(QLatin1String("RRULE:"), Qt::CaseInsensitive))
        text = text.mid(6);
    if (text.isEmpty())
        return std::nullopt;
    icalerror_clear_errno();
    const icalrecurrencetype rule = icalrecurrencetype_from_string(text.toUtf8().constData());
    if (rule.freq == ICAL_NO_RECURRENCE || rule.interval < 1)
        return std::nullopt;
    return rule;
}

QString write(icalrecurrencetype rule)
{
    char* text = icalrecurrencetype_as_string_r(&rule);
    const QString written = text ? QString::fromUtf8(text) : QString();
    std::free(text);
    return written;
}

bool subDaily(const icalrecurrencetype& rule)
{
    return rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE ||
           rule.freq == ICAL_HOURLY_RECURRENCE;
}

// A day as the start of a series: a DATE, or midnight for rules that step within a day.
icaltimetype start(const QDate& day, bool withTime)
{
    icaltimetype time = icaltime_null_time();
    time.year = day.year();
    time.month = day.month();
    time.day = day.day();
    time.is_date = withTime ? 0 : 1;
    return time;
}

QDate dayOf(const icaltimetype& time)
{
    return QDate(time.year, time.month, time.day);
}

// An UNTIL given as a date-time while the series starts on a DATE (or the other way round) is read as its day, so
// libical compares like with like.
void matchUntil(icalrecurrencetype& rule, bool withTime)
{
    if (icaltime_is_null_time(rule.until))
        return;
    if (rule.until.is_date && withTime) {
        rule.until.is_date = 0;
        rule.until.hour = 23;
        rule.until.minute = 59;
        rule.until.second = 59;
    } else if (!rule.until.is_date && !withTime) {
        rule.until = icaltime_convert_to_zone(rule.until, nullptr);
        rule.until.is_date = 1;
        rule.until.hour = rule.until.minute = rule.until.second = 0;
    }
    rule.until.zone = nullptr;
}

// The days after which a rule's occurrences repeat exactly, or 0. Only rules that step by days or weeks and pick
// at most weekdays (without an ordinal such as "2nd Tuesday") repeat so; months, years and their days do not.
int periodDays(const icalrecurrencetype& rule)
{
    if (rule.freq != ICAL_DAILY_RECURRENCE && rule.freq != ICAL_WEEKLY_RECURRENCE)
        return 0;
    if (listed(rule.by_second, ICAL_BY_SECOND_SIZE) || listed(rule.by_minute, ICAL_BY_MINUTE_SIZE) ||
        listed(rule.by_hour, ICAL_BY_HOUR_SIZE) || listed(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE) ||
        listed(rule.by_year_day, ICAL_BY_YEARDAY_SIZE) || listed(rule.by_week_no, ICAL_BY_WEEKNO_SIZE) ||
        listed(rule.by_month, ICAL_BY_MONTH_SIZE) || listed(rule.by_set_pos, ICAL_BY_SETPOS_SIZE) ||
        (rule.rscale && *rule.rscale))
        return 0;
    const int weekdays = listed(rule.by_day, ICAL_BY_DAY_SIZE);
    for (int i = 0; i < weekdays; ++i) {
        if (icalrecurrencetype_day_position(rule.by_day[i]) != 0)
            return 0;
    }
    return rule.freq == ICAL_WEEKLY_RECURRENCE || weekdays > 0 ? 7 * rule.interval : rule.interval;
}

// A COUNT is used up by every occurrence passed over, so the series is counted from its start, and libical counts
// one occurrence at a time (about 2 us each, in ICU's calendar). A rule that repeats every few days is counted
// over one such period instead and passed over whole periods: start moves to the first occurrence after the
// whole periods that end by limit, and the occurrences passed over are given (0 when none are).
qint64 passWholePeriods(icalrecurrencetype rule, icaltimetype& start, const QDate& limit)
{
    const int period = periodDays(rule);
    if (rule.count == 0 || period == 0)
        return 0;
    rule.count = 0;
    Iterator iterator(icalrecur_iterator_new(rule, start));
    if (!iterator)
        return 0;
    const icaltimetype first = icalrecur_iterator_next(iterator.get());
    // libical's seconds since 1970 (which count the days here) begin in 1902.
    if (icaltime_is_null_time(first) || first.year < 1902)
        return 0;
    icaltimetype last = first;
    last.year = limit.year();
    last.month = limit.month();
    last.day = limit.day();
    const qint64 periods = (icaltime_as_timet(last) - icaltime_as_timet(first)) / (86400 * qint64(period));
    if (periods < 2)
        return 0;
    icaltimetype end = first;
    icaltime_adjust(&end, period, 0, 0, 0);
    qint64 perPeriod = 0;
    for (icaltimetype occurrence = first; !icaltime_is_null_time(occurrence) && icaltime_compare(occurrence, end) < 0;
         occurrence = icalrecur_iterator_next(iterator.get()))
        ++perPeriod;
    start = first;
    icaltime_adjust(&start, int(periods * period), 0, 0, 0);
    return periods * perPeriod;
}

// An iterator over rule from start on, past the whole periods that end by limit (passWholePeriods moves start): the
// occurrences passed over are counted in passed and taken off the rule's COUNT. None when they use the COUNT up, or
// libical cannot step through the rule.
Iterator pastWholePeriods(icalrecurrencetype& rule, icaltimetype& start, const QDate& limit, int& passed)
{
    const qint64 skipped = passWholePeriods(rule, start, limit);
    if (rule.count > 0 && skipped >= rule.count)
        return Iterator();
    rule.count -= int(skipped);
    passed = int(skipped);
    return Iterator(icalrecur_iterator_new(rule, start));
}

// The first occurrence of rule from dtstart whose day is after threshold, and how many occurrences came before it.
std::optional<QDate> firstAfter(icalrecurrencetype rule, const QDate& dtstart, const QDate& threshold, int& passed)
{
    const bool withTime = subDaily(rule);
    matchUntil(rule, withTime);
    icaltimetype first = start(dtstart, withTime);
    const Iterator iterator = pastWholePeriods(rule, first, threshold, passed);
    if (!iterator)
        return std::nullopt;
    // Without a COUNT nothing needs counting: jump straight to the day after the threshold.
    if (rule.count == 0 && threshold >= dtstart)
        icalrecur_iterator_set_start(iterator.get(), start(threshold.addDays(1), withTime));
    for (;;) {
        const icaltimetype occurrence = icalrecur_iterator_next(iterator.get());
        if (icaltime_is_null_time(occurrence))
            return std::nullopt;
        const QDate day = dayOf(occurrence);
        if (!day.isValid())
            return std::nullopt;
        if (day > threshold)
            return day;
        ++passed;
    }
}

// A series' time of day in its zone, read from the DTSTART line kept with its rule.
struct Anchor {
    icaltimetype time; // wall-clock time in zone
    icaltimezone* zone;
};

std::optional<Anchor> anchorOf(const QString& start)
{
    if (start.isEmpty())
        return std::nullopt;
    icalerror_clear_errno();
    icalproperty* property = icalproperty_new_from_string(start.toUtf8().constData());
    if (!property)
        return std::nullopt;
    std::optional<Anchor> anchor;
    if (icalproperty_isa(property) == ICAL_DTSTART_PROPERTY) {
        icaltimetype time = icalproperty_get_dtstart(property);
        icaltimezone* zone = nullptr;
        if (icaltime_is_utc(time)) {
            zone = icaltimezone_get_utc_timezone();
        } else if (icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER)) {
            zone = knownZone(icalparameter_get_tzid(tzid));
        }
        time.zone = nullptr;
        if (zone && !time.is_date && !icaltime_is_null_time(time))
            anchor = Anchor{time, zone};
    }
    icalproperty_free(property);
    return anchor;
}

icaltimetype onDay(icaltimetype time, const QDate& day)
{
    time.year = day.year();
    time.month = day.month();
    time.day = day.day();
    return time;
}

// The first occurrence of rule whose local day is after threshold, and how many occurrences came before it,
// stepping in the anchor's zone from its time on the zone's day that falls on taskDay here.
std::optional<QDate> firstAfterInZone(icalrecurrencetype rule, const Anchor& anchor, const QDate& taskDay,
                                      const QDate& threshold, int& passed)
{
    // Zones lie less than two days apart: the series' time on one of the days around taskDay falls on it here.
    icaltimetype dtstart = onDay(anchor.time, taskDay);
    for (const int offset : {0, -1, 1, -2, 2}) {
        icaltimetype candidate = onDay(anchor.time, taskDay);
        icaltime_adjust(&candidate, offset, 0, 0, 0);
        if (localDay(candidate, anchor.zone) == taskDay) {
            dtstart = candidate;
            break;
        }
    }
    // UNTIL is compared in the zone's wall-clock time, like the occurrences.
    if (!icaltime_is_null_time(rule.until)) {
        if (rule.until.is_date) {
            rule.until.is_date = 0;
            rule.until.hour = 23;
            rule.until.minute = 59;
            rule.until.second = 59;
        } else if (rule.until.zone) {
            rule.until = icaltime_convert_to_zone(rule.until, anchor.zone);
        }
        rule.until.zone = nullptr;
    }
    // Nothing two days or more before the threshold in the zone falls after it here.
    const QDate surelyPassed = threshold.addDays(-2);
    const Iterator iterator = pastWholePeriods(rule, dtstart, surelyPassed, passed);
    if (!iterator)
        return std::nullopt;
    if (rule.count == 0) {
        // Jump to two days before the threshold in the zone.
        icaltimetype from = onDay(anchor.time, threshold);
        icaltime_adjust(&from, -2, 0, 0, 0);
        if (icaltime_compare(from, dtstart) > 0)
            icalrecur_iterator_set_start(iterator.get(), from);
    }
    for (;;) {
        const icaltimetype occurrence = icalrecur_iterator_next(iterator.get());
        if (icaltime_is_null_time(occurrence))
            return std::nullopt;
        if (dayOf(occurrence) <= surelyPassed) {
            ++passed;
            continue;
        }
        const QDate day = localDay(occurrence, anchor.zone);
        if (!day.isValid())
            return std::nullopt;
        if (day > threshold)
            return day;
        ++passed;
    }
}

// The rule that steps from the day a task is done: the same frequency and interval, the month's or year's day
// held to the last day of a shorter month (done on January 31, monthly: February 28 or 29), the end kept.
icalrecurrencetype fromDoneRule(const icalrecurrencetype& rule, const QDate& today)
{
    icalrecurrencetype step;
    icalrecurrencetype_clear(&step);
    step.freq = rule.freq;
    step.interval = rule.interval;
    step.until = rule.until;
    step.week_start = rule.week_start;
    const bool monthly = rule.freq == ICAL_MONTHLY_RECURRENCE;
    const bool yearly = rule.freq == ICAL_YEARLY_RECURRENCE;
    if ((monthly || yearly) && today.day() > 28) {
        // This day where the month has it, else the month's last day: the first of {day, last day} in each month.
        step.by_month_day[0] = short(today.day());
        step.by_month_day[1] = -1;
        step.by_month_day[2] = ICAL_RECURRENCE_ARRAY_MAX;
        step.by_set_pos[0] = 1;
        step.by_set_pos[1] = ICAL_RECURRENCE_ARRAY_MAX;
        if (yearly) {
            step.by_month[0] = short(today.month());
            step.by_month[1] = ICAL_RECURRENCE_ARRAY_MAX;
        }
    }
    return step;
}

} // namespace

QString normalized(const QString& rrule)
{
    const std::optional<icalrecurrencetype> rule = parse(rrule);
    return rule ? write(*rule) : QString();
}

std::optional<Next> next(const QString& rrule, From from, const QDate& taskDay, const QDate& today,
                         const QString& start)
{
    std::optional<icalrecurrencetype> rule = parse(rrule);
    if (!rule || !today.isValid())
        return std::nullopt;
    const QDate day = taskDay.isValid() ? taskDay : today;
    int passed = 0;
    std::optional<QDate> found;
    if (from == From::Due) {
        if (const std::optional<Anchor> anchor = anchorOf(start))
            found = firstAfterInZone(*rule, *anchor, day, std::max(day, today), passed);
        else
            found = firstAfter(*rule, day, std::max(day, today), passed);
    } else {
        // Today is the occurrence just done; the rule's COUNT is used up by one.
        found = firstAfter(fromDoneRule(*rule, today), today, today, passed);
        passed = 1;
        if (rule->count > 0 && rule->count <= passed)
            found.reset();
    }
    if (!found)
        return std::nullopt;
    if (rule->count > 0)
        rule->count -= passed;
    return Next{*found, write(*rule)};
}

} // namespace repeat
