#include "cwl/sync/ical/vtodo.h"

#include "cwl/repeat/recurrence.h"
#include "cwl/repeat/zones.h"
#include "cwl/sync/ical/icalerror.h"

#include <libical/ical.h>

#include <QCoreApplication>
#include <QTimeZone>

namespace ical {

void ComponentDeleter::operator()(icalcomponent* component) const
{
    icalcomponent_free(component);
}

namespace Vtodo {

namespace {

QString text(const char* value)
{
    return value ? QString::fromUtf8(value) : QString();
}

icaltimetype utcTime(const QDateTime& moment)
{
    const QDateTime utc = moment.toUTC();
    icaltimetype time = icaltime_null_time();
    time.year = utc.date().year();
    time.month = utc.date().month();
    time.day = utc.date().day();
    time.hour = utc.time().hour();
    time.minute = utc.time().minute();
    time.second = utc.time().second();
    time.is_date = 0;
    time.zone = icaltimezone_get_utc_timezone();
    return time;
}

// DUE;VALUE=DATE for a day. Made from its text: libical's own date setter writes a null time for years past 3000
// and drops VALUE=DATE before year 100.
icalproperty* dueProperty(const QDate& day)
{
    icalproperty* due = icalproperty_new(ICAL_DUE_PROPERTY);
    icalproperty_set_value(due, icalvalue_new_from_string(
                                    ICAL_DATE_VALUE, day.toString(QStringLiteral("yyyyMMdd")).toLatin1().constData()));
    icalproperty_add_parameter(due, icalparameter_new_value(ICAL_VALUE_DATE));
    return due;
}

// The most offset changes a zone definition may generate from its first year to the calendar's last: the whole
// history of a real zone, rule by rule, stays far below it.
constexpr qint64 MaxZoneChanges = 100000;

// How many changes rule generates at most from start on, or -1 for a rule no real zone has: real zones change
// offset once a year per rule, on a day given by a month and a weekday (or up to seven days of a month), never
// every hour or minute, which expanded over centuries would take minutes and gigabytes.
qint64 ruleChanges(const icalrecurrencetype& rule, const icaltimetype& start)
{
    if (rule.freq != ICAL_YEARLY_RECURRENCE || rule.interval > 1)
        return -1;
    if (repeat::listed(rule.by_second, ICAL_BY_SECOND_SIZE) || repeat::listed(rule.by_minute, ICAL_BY_MINUTE_SIZE) ||
        repeat::listed(rule.by_hour, ICAL_BY_HOUR_SIZE) || repeat::listed(rule.by_year_day, ICAL_BY_YEARDAY_SIZE) ||
        repeat::listed(rule.by_week_no, ICAL_BY_WEEKNO_SIZE))
        return -1;
    const int months = repeat::listed(rule.by_month, ICAL_BY_MONTH_SIZE);
    const int monthDays = repeat::listed(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE);
    const int weekDays = repeat::listed(rule.by_day, ICAL_BY_DAY_SIZE);
    if (months > 1 || monthDays > 7 || weekDays > 7 || repeat::listed(rule.by_set_pos, ICAL_BY_SETPOS_SIZE) > 1)
        return -1;
    const int first = icaltime_is_null_time(start) ? 1 : qBound(1, start.year, 9999);
    const int last = icaltime_is_null_time(rule.until) ? 9999 : qBound(first, rule.until.year, 9999);
    qint64 changes = qint64(last - first + 1) * qMax(1, qMax(monthDays, weekDays));
    if (rule.count > 0)
        changes = qMin<qint64>(changes, rule.count);
    return changes;
}

bool plausibleZoneDefinition(icaltimezone* zone)
{
    icalcomponent* definition = icaltimezone_get_component(zone);
    if (!definition)
        return true;
    qint64 changes = 0;
    for (icalcomponent* part = icalcomponent_get_first_component(definition, ICAL_ANY_COMPONENT); part;
         part = icalcomponent_get_next_component(definition, ICAL_ANY_COMPONENT)) {
        const icaltimetype start = icalcomponent_get_dtstart(part);
        for (icalproperty* rule = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY); rule;
             rule = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
            const qint64 more = ruleChanges(icalproperty_get_rrule(rule), start);
            if (more < 0)
                return false;
            changes += more;
        }
        changes += icalcomponent_count_properties(part, ICAL_RDATE_PROPERTY) + 1;
        if (changes > MaxZoneChanges)
            return false;
    }
    return true;
}

icalcomponent* enclosingCalendar(icalcomponent* component)
{
    for (icalcomponent* c = icalcomponent_get_parent(component); c; c = icalcomponent_get_parent(c)) {
        if (icalcomponent_isa(c) == ICAL_VCALENDAR_COMPONENT)
            return c;
    }
    return nullptr;
}

icaltimezone* findZone(icalcomponent* vtodo, const char* tzid, const ZoneFinder& zones)
{
    if (zones) {
        if (icaltimezone* zone = zones(tzid))
            return plausibleZoneDefinition(zone) ? zone : nullptr;
    } else if (icalcomponent* calendar = enclosingCalendar(vtodo)) {
        if (icaltimezone* zone = icalcomponent_get_timezone(calendar, tzid))
            return plausibleZoneDefinition(zone) ? zone : nullptr;
    }
    return repeat::knownZone(tzid);
}

// The local calendar day of a DUE or DTSTART property.
QDate localDay(icalcomponent* vtodo, icalproperty* property, const ZoneFinder& zones)
{
    icaltimetype time = icalvalue_get_datetime(icalproperty_get_value(property));
    const QDate written(time.year, time.month, time.day);
    const QTime clock(time.hour, time.minute, qMin(time.second, 59));
    if (!written.isValid() || written.year() < 1 || (!time.is_date && !clock.isValid())) {
        throw IcalError(
            //: %1 is a property name (DUE or DTSTART), %2 its value.
            QCoreApplication::translate("CalendarFiles", "%1 %2 is not a day on the calendar")
                .arg(text(icalproperty_get_property_name(property)), text(icalproperty_get_value_as_string(property))));
    }
    if (time.is_date)
        return written;

    icaltimezone* zone = nullptr;
    if (icaltime_is_utc(time)) {
        zone = icaltimezone_get_utc_timezone();
    } else if (icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER)) {
        if (const char* name = icalparameter_get_tzid(tzid))
            zone = findZone(vtodo, name, zones);
    }
    if (!zone)
        return written; // floating time (or a zone nobody knows): the day as written
    const QDate local = repeat::localDay(time, zone);
    // A moment at the very edge of the calendar may convert past year 9999: keep the written day then.
    return local.isValid() ? local : written;
}

// libical writes a TEXT value without its carriage returns and form feeds (iCalendar has no escape for them), so
// a text holding one also goes out exactly, percent-encoded, in an X- property of ours beside it. It is read back
// only while the TEXT value still says the same: a change made by another program holds.
const char* const ExactSummary = "X-CHOREWELL-EXACT-SUMMARY";
const char* const ExactDescription = "X-CHOREWELL-EXACT-DESCRIPTION";

QString withoutUnwritable(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\f'));
    return text;
}

icalproperty* exactProperty(icalcomponent* vtodo, const char* name)
{
    for (icalproperty* property = icalcomponent_get_first_property(vtodo, ICAL_X_PROPERTY); property;
         property = icalcomponent_get_next_property(vtodo, ICAL_X_PROPERTY)) {
        if (qstricmp(icalproperty_get_x_name(property), name) == 0)
            return property;
    }
    return nullptr;
}

QString exactText(icalcomponent* vtodo, const char* name, const QString& written)
{
    icalproperty* property = exactProperty(vtodo, name);
    const char* value = property ? icalproperty_get_x(property) : nullptr;
    if (!value)
        return written;
    const QString exact = QString::fromUtf8(QByteArray::fromPercentEncoding(value));
    return withoutUnwritable(exact) == withoutUnwritable(written) ? exact : written;
}

void writeExact(icalcomponent* vtodo, const char* name, const QString& text)
{
    while (icalproperty* old = exactProperty(vtodo, name)) {
        icalcomponent_remove_property(vtodo, old);
        icalproperty_free(old);
    }
    if (withoutUnwritable(text) == text)
        return;
    icalproperty* exact = icalproperty_new_x(text.toUtf8().toPercentEncoding().constData());
    icalproperty_set_x_name(exact, name);
    icalcomponent_add_property(vtodo, exact);
}

QString readTitle(icalcomponent* vtodo)
{
    const QString title = exactText(vtodo, ExactSummary, text(icalcomponent_get_summary(vtodo)));
    return title.isEmpty() ? untitled() : title;
}

QString readDescription(icalcomponent* vtodo)
{
    icalproperty* property = icalcomponent_get_first_property(vtodo, ICAL_DESCRIPTION_PROPERTY);
    return property ? exactText(vtodo, ExactDescription, text(icalproperty_get_description(property))) : QString();
}

QDate readDay(icalcomponent* vtodo, const QDate& today, const ZoneFinder& zones = {})
{
    if (icalproperty* due = icalcomponent_get_first_property(vtodo, ICAL_DUE_PROPERTY))
        return localDay(vtodo, due, zones);
    if (icalproperty* start = icalcomponent_get_first_property(vtodo, ICAL_DTSTART_PROPERTY))
        return localDay(vtodo, start, zones);
    return today;
}

bool isCompleted(icalcomponent* vtodo)
{
    icalproperty* status = icalcomponent_get_first_property(vtodo, ICAL_STATUS_PROPERTY);
    return status && icalproperty_get_status(status) == ICAL_STATUS_COMPLETED;
}

bool isHighPriority(icalcomponent* vtodo)
{
    icalproperty* priority = icalcomponent_get_first_property(vtodo, ICAL_PRIORITY_PROPERTY);
    if (!priority)
        return false;
    const int value = icalproperty_get_priority(priority);
    return value >= 1 && value <= 4;
}

QString readStatus(icalcomponent* vtodo)
{
    if (isCompleted(vtodo))
        return store::StatusComplete;
    return isHighPriority(vtodo) ? store::StatusSpecial : store::StatusIncomplete;
}

void removeAll(icalcomponent* vtodo, icalproperty_kind kind)
{
    while (icalproperty* property = icalcomponent_get_first_property(vtodo, kind)) {
        icalcomponent_remove_property(vtodo, property);
        icalproperty_free(property);
    }
}

void replace(icalcomponent* vtodo, icalproperty_kind kind, icalproperty* property)
{
    removeAll(vtodo, kind);
    icalcomponent_add_property(vtodo, property);
}

void setStatus(icalcomponent* vtodo, icalproperty_status status)
{
    replace(vtodo, ICAL_STATUS_PROPERTY, icalproperty_new_status(status));
}

// Where a repeating task counts from, for the clients that know: other clients ignore an X- property.
const char* const RepeatFromProperty = "X-CHOREWELL-REPEAT-FROM";

QList<icalproperty*> repeatFromProperties(icalcomponent* vtodo)
{
    QList<icalproperty*> found;
    for (icalproperty* property = icalcomponent_get_first_property(vtodo, ICAL_X_PROPERTY); property;
         property = icalcomponent_get_next_property(vtodo, ICAL_X_PROPERTY)) {
        if (qstricmp(icalproperty_get_x_name(property), RepeatFromProperty) == 0)
            found.append(property);
    }
    return found;
}

// A DATE or DATE-TIME value made from its text (see dueProperty); none outside the years libical writes well.
icalvalue* timeValue(const icaltimetype& time)
{
    const QDate day(time.year, time.month, time.day);
    if (!day.isValid() || day.year() < 100 || day.year() > 2999)
        return nullptr;
    QString text = day.toString(QStringLiteral("yyyyMMdd"));
    if (!time.is_date) {
        text += QStringLiteral("T%1%2%3")
                    .arg(time.hour, 2, 10, QLatin1Char('0'))
                    .arg(time.minute, 2, 10, QLatin1Char('0'))
                    .arg(time.second, 2, 10, QLatin1Char('0'));
        if (icaltime_is_utc(time))
            text += QLatin1Char('Z');
    }
    return icalvalue_new_from_string(time.is_date ? ICAL_DATE_VALUE : ICAL_DATETIME_VALUE, text.toLatin1().constData());
}

// A time in a zone whose clocks change on other dates than local ones may fall on another local day than the
// same time a number of days earlier: 0, or the day more or less that brings the VTODO's day (DUE, else DTSTART)
// moved by days onto day here.
int zoneShift(icalcomponent* vtodo, int days, const QDate& day)
{
    icalproperty* property = icalcomponent_get_first_property(vtodo, ICAL_DUE_PROPERTY);
    if (!property)
        property = icalcomponent_get_first_property(vtodo, ICAL_DTSTART_PROPERTY);
    if (!property || icalvalue_get_datetime(icalproperty_get_value(property)).is_date)
        return 0;
    for (const int shift : {0, -1, 1}) {
        icaltimetype time = icalvalue_get_datetime(icalproperty_get_value(property));
        icaltime_adjust(&time, days + shift, 0, 0, 0);
        icalvalue* value = timeValue(time);
        if (!value)
            return 0;
        icalproperty* moved = icalproperty_new_clone(property);
        icalproperty_set_value(moved, value);
        QDate local;
        try {
            local = localDay(vtodo, moved, {});
        } catch (const IcalError&) {
        }
        icalproperty_free(moved);
        if (local == day)
            return shift;
    }
    return 0;
}

// Moves DUE and DTSTART by the days between the VTODO's day and day, each keeping its time of day, zone and
// parameters, so a due time set elsewhere survives and DTSTART never ends up after DUE. False, changing nothing,
// when the VTODO has no day that reads as one or a moved time would leave the calendar.
bool moveDays(icalcomponent* vtodo, const QDate& day)
{
    QDate current;
    try {
        if (!icalcomponent_get_first_property(vtodo, ICAL_DUE_PROPERTY) &&
            !icalcomponent_get_first_property(vtodo, ICAL_DTSTART_PROPERTY))
            return false;
        current = readDay(vtodo, QDate());
    } catch (const IcalError&) {
        return false;
    }
    if (!current.isValid())
        return false;
    const auto days = int(current.daysTo(day)) + zoneShift(vtodo, int(current.daysTo(day)), day);
    QList<QPair<icalproperty*, icalvalue*>> moved;
    for (const icalproperty_kind kind : {ICAL_DUE_PROPERTY, ICAL_DTSTART_PROPERTY}) {
        for (icalproperty* property = icalcomponent_get_first_property(vtodo, kind); property;
             property = icalcomponent_get_next_property(vtodo, kind)) {
            icaltimetype time = icalvalue_get_datetime(icalproperty_get_value(property));
            icaltime_adjust(&time, days, 0, 0, 0);
            icalvalue* value = timeValue(time);
            if (!value) {
                for (const auto& [unused, made] : std::as_const(moved))
                    icalvalue_free(made);
                return false;
            }
            moved.append({property, value});
        }
    }
    for (const auto& [property, value] : std::as_const(moved))
        icalproperty_set_value(property, value);
    return true;
}

// Gives a VTODO that is given a rule a DTSTART where it has none, as DUE says: recurrence counts from DTSTART.
void addStart(icalcomponent* vtodo)
{
    icalproperty* due = icalcomponent_get_first_property(vtodo, ICAL_DUE_PROPERTY);
    if (!due || icalcomponent_get_first_property(vtodo, ICAL_DTSTART_PROPERTY))
        return;
    char* line = icalproperty_as_ical_string_r(due);
    const QByteArray start = "DTSTART" + QByteArray(line).mid(3).trimmed();
    icalmemory_free_buffer(line);
    if (icalproperty* dtstart = icalproperty_new_from_string(start.constData()))
        icalcomponent_add_property(vtodo, dtstart);
}

// Writes rule where the VTODO reads differently (see readRule); returns whether anything was written.
bool writeRule(icalcomponent* vtodo, const std::optional<store::RepeatRule>& rule)
{
    const std::optional<store::RepeatRule> current = readRule(vtodo);
    const QString wanted = rule ? repeat::normalized(rule->rrule) : QString();
    bool changed = false;
    if ((current ? current->rrule : QString()) != wanted && (current || !wanted.isEmpty())) {
        removeAll(vtodo, ICAL_RRULE_PROPERTY);
        if (!wanted.isEmpty()) {
            icalcomponent_add_property(
                vtodo, icalproperty_new_rrule(icalrecurrencetype_from_string(wanted.toUtf8().constData())));
            addStart(vtodo);
        }
        changed = true;
    }
    const bool fromDone = !wanted.isEmpty() && rule->fromDone;
    const QList<icalproperty*> marks = repeatFromProperties(vtodo);
    const bool markedDone = current ? current->fromDone : false;
    if (fromDone != markedDone || (!fromDone && !marks.isEmpty())) {
        for (icalproperty* mark : marks) {
            icalcomponent_remove_property(vtodo, mark);
            icalproperty_free(mark);
        }
        if (fromDone) {
            icalproperty* mark = icalproperty_new_x("DONE");
            icalproperty_set_x_name(mark, RepeatFromProperty);
            icalcomponent_add_property(vtodo, mark);
        }
        changed = true;
    }
    return changed;
}

// Writes the task's fields where the VTODO reads differently; returns whether anything was written.
bool writeFields(icalcomponent* vtodo, const store::Task& task, const QDateTime& now, bool fresh)
{
    bool changed = false;
    if (fresh || readTitle(vtodo) != task.title) {
        replace(vtodo, ICAL_SUMMARY_PROPERTY, icalproperty_new_summary(task.title.toUtf8().constData()));
        writeExact(vtodo, ExactSummary, task.title);
        changed = true;
    }
    if (fresh || readDescription(vtodo) != task.description) {
        removeAll(vtodo, ICAL_DESCRIPTION_PROPERTY);
        if (!task.description.isEmpty())
            icalcomponent_add_property(vtodo, icalproperty_new_description(task.description.toUtf8().constData()));
        writeExact(vtodo, ExactDescription, task.description);
        changed = true;
    }
    bool sameDay = false;
    if (!fresh) {
        try {
            const bool hasDay = icalcomponent_get_first_property(vtodo, ICAL_DUE_PROPERTY) ||
                                icalcomponent_get_first_property(vtodo, ICAL_DTSTART_PROPERTY);
            sameDay = hasDay && readDay(vtodo, QDate()) == task.date;
        } catch (const IcalError&) {
            sameDay = false; // a day that does not exist is replaced by the task's
        }
    }
    if (!sameDay && task.date.isValid() && task.date.year() >= 1 && task.date.year() <= 9999) {
        if (fresh || !moveDays(vtodo, task.date))
            replace(vtodo, ICAL_DUE_PROPERTY, dueProperty(task.date));
        changed = true;
    }

    const bool complete = task.status == store::StatusComplete;
    const bool special = task.status == store::StatusSpecial;
    if (fresh || readStatus(vtodo) != task.status) {
        if (complete) {
            setStatus(vtodo, ICAL_STATUS_COMPLETED);
            if (!icalcomponent_get_first_property(vtodo, ICAL_COMPLETED_PROPERTY))
                icalcomponent_add_property(vtodo, icalproperty_new_completed(utcTime(now)));
        } else {
            if (fresh || isCompleted(vtodo) || !icalcomponent_get_first_property(vtodo, ICAL_STATUS_PROPERTY))
                setStatus(vtodo, ICAL_STATUS_NEEDSACTION);
            removeAll(vtodo, ICAL_COMPLETED_PROPERTY);
            if (special && !isHighPriority(vtodo))
                replace(vtodo, ICAL_PRIORITY_PROPERTY, icalproperty_new_priority(1));
            else if (!special && isHighPriority(vtodo))
                removeAll(vtodo, ICAL_PRIORITY_PROPERTY);
        }
        changed = true;
    }
    if (!fresh)
        replace(vtodo, ICAL_DTSTAMP_PROPERTY, icalproperty_new_dtstamp(utcTime(now)));
    return changed;
}

} // namespace

ComponentPtr create(const store::Task& task, const std::optional<store::RepeatRule>& rule, const QString& uid,
                    const QDateTime& now)
{
    ComponentPtr vtodo(icalcomponent_new(ICAL_VTODO_COMPONENT));
    icalcomponent_add_property(vtodo.get(), icalproperty_new_uid(uid.toUtf8().constData()));
    icalcomponent_add_property(vtodo.get(), icalproperty_new_dtstamp(utcTime(now)));
    writeFields(vtodo.get(), task, now, true);
    writeRule(vtodo.get(), rule);
    return vtodo;
}

bool update(icalcomponent* vtodo, const store::Task& task, const std::optional<store::RepeatRule>& rule,
            const QDateTime& now)
{
    const bool fields = writeFields(vtodo, task, now, false);
    if (!writeRule(vtodo, rule) && !fields)
        return false;
    replace(vtodo, ICAL_LASTMODIFIED_PROPERTY, icalproperty_new_lastmodified(utcTime(now)));
    icalproperty* sequence = icalcomponent_get_first_property(vtodo, ICAL_SEQUENCE_PROPERTY);
    const int next = sequence ? icalproperty_get_sequence(sequence) + 1 : 1;
    replace(vtodo, ICAL_SEQUENCE_PROPERTY, icalproperty_new_sequence(next));
    return true;
}

store::Task read(icalcomponent* vtodo, const QDate& today, const ZoneFinder& zones)
{
    store::Task task;
    task.title = readTitle(vtodo);
    task.description = readDescription(vtodo);
    task.date = readDay(vtodo, today, zones);
    task.status = readStatus(vtodo);
    return task;
}

std::optional<store::RepeatRule> readRule(icalcomponent* vtodo)
{
    icalproperty* property = icalcomponent_get_first_property(vtodo, ICAL_RRULE_PROPERTY);
    if (!property)
        return std::nullopt;
    const QString rrule = repeat::normalized(text(icalproperty_get_value_as_string(property)));
    if (rrule.isEmpty())
        return std::nullopt;
    bool fromDone = false;
    for (icalproperty* mark : repeatFromProperties(vtodo))
        fromDone = fromDone ||
                   text(icalproperty_get_x(mark)).trimmed().compare(QLatin1String("DONE"), Qt::CaseInsensitive) == 0;
    return store::RepeatRule{rrule, fromDone};
}

QString readStart(icalcomponent* vtodo)
{
    icalproperty* day = icalcomponent_get_first_property(vtodo, ICAL_DUE_PROPERTY);
    if (!day)
        day = icalcomponent_get_first_property(vtodo, ICAL_DTSTART_PROPERTY);
    if (!day)
        return {};
    const icaltimetype time = icalvalue_get_datetime(icalproperty_get_value(day));
    if (time.is_date || icaltime_is_null_time(time))
        return {};
    const QString value = text(icalproperty_get_value_as_string(day));
    if (icaltime_is_utc(time))
        return QStringLiteral("DTSTART:") + value;
    icalparameter* tzid = icalproperty_get_first_parameter(day, ICAL_TZID_PARAMETER);
    const char* name = tzid ? icalparameter_get_tzid(tzid) : nullptr;
    if (!name || !repeat::knownZone(name))
        return {};
    return QStringLiteral("DTSTART;TZID=%1:%2").arg(QString::fromUtf8(name), value);
}

QString uid(icalcomponent* vtodo)
{
    return text(icalcomponent_get_uid(vtodo));
}

QString untitled()
{
    //: The title of a task read from a calendar file or a server without one.
    return QCoreApplication::translate("CalendarFiles", "(no title)");
}

} // namespace Vtodo
} // namespace ical
