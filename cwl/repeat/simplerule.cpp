/*
 * Converts between RRULE text and the SimpleRule form that typed phrases and shown words use.
 * simpleTerms() reads a rule through libical and accepts only the shapes the form can hold: every
 * N days, every N weeks on listed weekdays, Monday to Friday, months on a day or on an nth
 * weekday, and years, each with an optional COUNT or UNTIL. ruleOf() writes the form back through
 * normalized(), and describe() turns a rule into translated words. ruleFromText() reads English
 * phrases such as "every 2 weeks on mon and thu", or takes text containing '=' as a rule.
 */
#include "cwl/repeat/simplerule.h"

#include "cwl/repeat/recurrence.h"
#include "platform/core/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <libical/ical.h>

namespace repeat {

namespace {

// Indexed by the QDate weekday minus one (Monday = 1), like DayNames; these are the RRULE BYDAY
// codes that ruleOf writes.
const char* const DayCodes[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
// English, as typed rules are read; the words shown are translated where they are put together (shown()).
const char* const DayNames[] = {
    QT_TRANSLATE_NOOP("RepeatWords", "Monday"),    QT_TRANSLATE_NOOP("RepeatWords", "Tuesday"),
    QT_TRANSLATE_NOOP("RepeatWords", "Wednesday"), QT_TRANSLATE_NOOP("RepeatWords", "Thursday"),
    QT_TRANSLATE_NOOP("RepeatWords", "Friday"),    QT_TRANSLATE_NOOP("RepeatWords", "Saturday"),
    QT_TRANSLATE_NOOP("RepeatWords", "Sunday"),
};
//: Which weekday of the month, as in "every month on the first Monday".
const char* const Ordinals[] = {
    QT_TRANSLATE_NOOP("RepeatWords", "first"),
    QT_TRANSLATE_NOOP("RepeatWords", "second"),
    QT_TRANSLATE_NOOP("RepeatWords", "third"),
    QT_TRANSLATE_NOOP("RepeatWords", "fourth"),
};

// A word of the tables above in the user's language.
QString shown(const char* source)
{
    return QCoreApplication::translate("RepeatWords", source);
}

// libical numbers weekdays from Sunday = 1; QDate from Monday = 1.
int qtWeekday(icalrecurrencetype_weekday day)
{
    // Monday, which libical numbers 2, gives 1, and Saturday, 7, gives 6; Sunday, 1, is handled on
    // its own and gives 7.
    return day == ICAL_SUNDAY_WEEKDAY ? 7 : int(day) - 1;
}

// Counts the entries of a libical BY array before its ICAL_RECURRENCE_ARRAY_MAX end marker, or N
// when no marker is found. Zero means the part is absent, so callers also use the result as a
// truth test.
template <typename T, std::size_t N> int used(const T (&values)[N])
{
    int count = 0;
    while (count < int(N) && values[count] != ICAL_RECURRENCE_ARRAY_MAX)
        ++count;
    return count;
}

std::optional<icalrecurrencetype> parse(const QString& rrule)
{
    // normalized() gives the empty text for a rule libical cannot read or one without FREQ, so
    // such a rule gives none before its fields are parsed.
    const QString text = normalized(rrule);
    if (text.isEmpty())
        return std::nullopt;
    return icalrecurrencetype_from_string(text.toUtf8().constData());
}

QString listWords(const QStringList& words)
{
    // No words give the empty text and one word gives itself. A longer list joins all but the last
    // with the translated comma and adds the last with "and", e.g. "Monday, Tuesday and Friday".
    if (words.size() <= 1)
        return words.join(QString());
    //: Between the weekdays of a list, as in "Monday, Tuesday and Friday".
    const QString head = QStringList(words.mid(0, words.size() - 1))
                             .join(QCoreApplication::translate("RepeatWords", ", ", "between listed days"));
    //: The end of a list of weekdays, as in "Monday, Tuesday and Friday": %1 is all but the last, %2 the last.
    return QCoreApplication::translate("RepeatWords", "%1 and %2").arg(head, words.last());
}

QString every(int interval, SimpleRule::Unit unit)
{
    // The %n forms let each translation pick its own plural for the interval. Weekdays breaks out
    // to the single phrase below, whatever its interval.
    switch (unit) {
    case SimpleRule::Unit::Days:
        return interval == 1 ? QCoreApplication::translate("RepeatWords", "every day")
                             : QCoreApplication::translate("RepeatWords", "every %n days", nullptr, interval);
    case SimpleRule::Unit::Weeks:
        return interval == 1 ? QCoreApplication::translate("RepeatWords", "every week")
                             : QCoreApplication::translate("RepeatWords", "every %n weeks", nullptr, interval);
    case SimpleRule::Unit::Months:
        return interval == 1 ? QCoreApplication::translate("RepeatWords", "every month")
                             : QCoreApplication::translate("RepeatWords", "every %n months", nullptr, interval);
    case SimpleRule::Unit::Years:
        return interval == 1 ? QCoreApplication::translate("RepeatWords", "every year")
                             : QCoreApplication::translate("RepeatWords", "every %n years", nullptr, interval);
    case SimpleRule::Unit::Weekdays:
        break;
    }
    //: Repeats Monday to Friday.
    return QCoreApplication::translate("RepeatWords", "every weekday");
}

QString nthWords(int nth)
{
    //: Which weekday of the month, as in "every month on the last Friday".
    return nth == -1 ? QCoreApplication::translate("RepeatWords", "last") : shown(Ordinals[nth - 1]);
}

// A weekday by its name or the name's first two or more letters ("th", "thu", "thursday").
int weekdayNamed(const QString& word)
{
    // A single letter cannot tell Tuesday from Thursday or Saturday from Sunday, so it is refused.
    // Two letters already pick one day, and the scan returns the first day in week order whose
    // English name starts with the word. A word longer than the name, such as "mondays", matches
    // no day.
    if (word.size() < 2)
        return 0;
    for (int day = 1; day <= 7; ++day) {
        if (QString::fromLatin1(DayNames[day - 1]).startsWith(word, Qt::CaseInsensitive))
            return day;
    }
    return 0;
}

int ordinalNamed(const QString& word)
{
    // Accepts the English word or its numeric short form for one to four, and "last" as -1.
    // Anything else gives 0, which callers treat as not understood. The match is exact, so the
    // caller's text must already be in lower case.
    static const QStringList short_{QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("3rd"),
                                    QStringLiteral("4th")};
    for (int n = 1; n <= 4; ++n) {
        if (word == QLatin1String(Ordinals[n - 1]) || word == short_[n - 1])
            return n;
    }
    return word == QLatin1String("last") ? -1 : 0;
}

// "every [N] days|weeks|months|years|weekdays [on ...]" in lower case.
std::optional<SimpleRule> everyWords(const QString& text)
{
    // Example: "every 2 weeks on mon and thu" captures 2, "week" and "mon and thu". The optional s
    // lets "day" and "days" both match, and a missing number means an interval of one.
    static const QRegularExpression pattern(
        QStringLiteral("^every\\s+(?:(\\d+)\\s+)?(day|week|month|year|weekday)s?(?:\\s+on\\s+(.+))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    SimpleRule rule;
    bool ok = true;
    // toInt fails on a number too large for int, and zero is refused, so "every 0 days" gives
    // none.
    rule.interval = match.captured(1).isEmpty() ? 1 : match.captured(1).toInt(&ok);
    if (!ok || rule.interval < 1)
        return std::nullopt;
    const QString unit = match.captured(2);
    const QString on = match.captured(3).trimmed();
    // Monday to Friday takes neither a count nor an on part, so "every 2 weekdays" gives none.
    if (unit == QLatin1String("weekday")) {
        rule.unit = SimpleRule::Unit::Weekdays;
        return rule.interval == 1 && on.isEmpty() ? std::optional(rule) : std::nullopt;
    }
    if (unit == QLatin1String("day") || unit == QLatin1String("year")) {
        rule.unit = unit == QLatin1String("day") ? SimpleRule::Unit::Days : SimpleRule::Unit::Years;
        return on.isEmpty() ? std::optional(rule) : std::nullopt;
    }
    if (unit == QLatin1String("week")) {
        rule.unit = SimpleRule::Unit::Weeks;
        if (on.isEmpty())
            return rule;
        // Commas, the word "and" and spaces all separate day names, so "mon, thu and fri" gives
        // three words. Repeated days are dropped and the list is sorted, so ruleOf writes BYDAY in
        // week order.
        static const QRegularExpression separators(QStringLiteral("\\s*(?:,|\\band\\b|\\s)\\s*"));
        for (const QString& word : on.split(separators, Qt::SkipEmptyParts)) {
            const int day = weekdayNamed(word);
            if (day == 0)
                return std::nullopt;
            if (!rule.weekdays.contains(day))
                rule.weekdays.append(day);
        }
        std::sort(rule.weekdays.begin(), rule.weekdays.end());
        return rule;
    }
    // The only unit left after the cases above is month.
    rule.unit = SimpleRule::Unit::Months;
    if (on.isEmpty())
        return rule;
    static const QRegularExpression dayOf(QStringLiteral("^(?:the\\s+)?day\\s+(\\d+)$"));
    static const QRegularExpression nthOf(QStringLiteral("^the\\s+(\\w+)\\s+(\\w+)$"));
    // "on day 15" and "on the day 15" set a day of the month, which is kept only when it lies
    // within 1 to 31.
    if (const QRegularExpressionMatch day = dayOf.match(on); day.hasMatch()) {
        rule.monthBy = SimpleRule::MonthBy::DayOfMonth;
        rule.monthDay = day.captured(1).toInt();
        return rule.monthDay >= 1 && rule.monthDay <= 31 ? std::optional(rule) : std::nullopt;
    }
    if (const QRegularExpressionMatch nth = nthOf.match(on); nth.hasMatch()) {
        const int position = ordinalNamed(nth.captured(1));
        if (position == 0)
            return std::nullopt;
        // "on the last day" is the one nth phrase that names no weekday, and it becomes
        // BYMONTHDAY=-1. "the first day" falls through to weekdayNamed, which knows no "day" and
        // so gives none.
        if (nth.captured(2) == QLatin1String("day") && position == -1) {
            rule.monthBy = SimpleRule::MonthBy::DayOfMonth;
            rule.monthDay = -1;
            return rule;
        }
        const int weekday = weekdayNamed(nth.captured(2));
        if (weekday == 0)
            return std::nullopt;
        rule.monthBy = SimpleRule::MonthBy::NthWeekday;
        rule.nth = position;
        rule.nthWeekday = weekday;
        return rule;
    }
    return std::nullopt;
}

} // namespace

std::optional<SimpleRule> simpleTerms(const QString& rrule)
{
    const std::optional<icalrecurrencetype> parsed = parse(rrule);
    if (!parsed)
        return std::nullopt;
    const icalrecurrencetype& rule = *parsed;
    // A BY part the form has no field for, or an RSCALE, makes the rule too complex for the form.
    // describe() then shows the rule text instead of words.
    if (used(rule.by_second) || used(rule.by_minute) || used(rule.by_hour) || used(rule.by_year_day) ||
        used(rule.by_week_no) || used(rule.by_set_pos) || used(rule.by_month) || rule.rscale)
        return std::nullopt;
    // The form has no field for a week start, so only Monday or no WKST at all is accepted.
    if (rule.week_start != ICAL_MONDAY_WEEKDAY && rule.week_start != ICAL_NO_WEEKDAY)
        return std::nullopt;

    SimpleRule simple;
    simple.interval = rule.interval;
    // COUNT takes precedence. Otherwise a set UNTIL keeps only its date, and any time of day is
    // dropped.
    if (rule.count > 0) {
        simple.end = SimpleRule::End::After;
        simple.count = rule.count;
    } else if (!icaltime_is_null_time(rule.until)) {
        simple.end = SimpleRule::End::On;
        simple.until = QDate(rule.until.year, rule.until.month, rule.until.day);
    }

    const int days = used(rule.by_day);
    const int monthDays = used(rule.by_month_day);
    QList<int> weekdays;
    for (int i = 0; i < days; ++i) {
        // A numbered weekday such as 2MO is kept only in monthly rules; in any other frequency it
        // gives none. Days are converted to Monday = 1 and sorted, so the comparison with workweek
        // does not depend on the written order.
        if (icalrecurrencetype_day_position(rule.by_day[i]) != 0 && rule.freq != ICAL_MONTHLY_RECURRENCE)
            return std::nullopt;
        weekdays.append(qtWeekday(icalrecurrencetype_day_day_of_week(rule.by_day[i])));
    }
    std::sort(weekdays.begin(), weekdays.end());
    const QList<int> workweek{1, 2, 3, 4, 5};

    switch (rule.freq) {
    case ICAL_DAILY_RECURRENCE:
        if (monthDays)
            return std::nullopt;
        if (days == 0) {
            simple.unit = SimpleRule::Unit::Days;
            return simple;
        }
        // Daily with exactly MO to FR at an interval of one counts as Monday to Friday; any other
        // BYDAY on a daily rule is refused.
        if (weekdays != workweek || rule.interval != 1)
            return std::nullopt;
        simple.unit = SimpleRule::Unit::Weekdays;
        return simple;
    case ICAL_WEEKLY_RECURRENCE:
        if (monthDays)
            return std::nullopt;
        // Weekly Monday to Friday at an interval of one becomes Weekdays, and ruleOf writes it
        // back as FREQ=WEEKLY. With INTERVAL=2 it stays Weeks with those five days.
        if (weekdays == workweek && rule.interval == 1) {
            simple.unit = SimpleRule::Unit::Weekdays;
            return simple;
        }
        simple.unit = SimpleRule::Unit::Weeks;
        simple.weekdays = weekdays;
        return simple;
    case ICAL_MONTHLY_RECURRENCE:
        simple.unit = SimpleRule::Unit::Months;
        if (days == 0 && monthDays == 0)
            return simple;
        // One positive BYMONTHDAY fits the form, as does -1 for the last day; -2 and other
        // negative days do not.
        if (days == 0 && monthDays == 1 && (rule.by_month_day[0] > 0 || rule.by_month_day[0] == -1)) {
            simple.monthBy = SimpleRule::MonthBy::DayOfMonth;
            simple.monthDay = rule.by_month_day[0];
            return simple;
        }
        // A single BYDAY with position 1 to 4, or -1, is an nth weekday. Position 0 (every Monday
        // of the month) or 5 gives none. weekdays.first() is that day in QDate numbering.
        if (days == 1 && monthDays == 0) {
            const int position = icalrecurrencetype_day_position(rule.by_day[0]);
            if (position == -1 || (position >= 1 && position <= 4)) {
                simple.monthBy = SimpleRule::MonthBy::NthWeekday;
                simple.nth = position;
                simple.nthWeekday = weekdays.first();
                return simple;
            }
        }
        return std::nullopt;
    case ICAL_YEARLY_RECURRENCE:
        if (days || monthDays)
            return std::nullopt;
        simple.unit = SimpleRule::Unit::Years;
        return simple;
    default:
        return std::nullopt;
    }
}

// Builds the parts in the order FREQ, then the BY part, INTERVAL and the end. The result goes
// through normalized(), so it is libical's written form, or empty if libical cannot read it.
QString ruleOf(const SimpleRule& simple)
{
    QStringList parts;
    auto dayCodes = [](const QList<int>& days) {
        QStringList codes;
        for (int day : days)
            codes.append(QString::fromLatin1(DayCodes[day - 1]));
        return codes.join(QLatin1Char(','));
    };
    switch (simple.unit) {
    case SimpleRule::Unit::Days:
        parts << QStringLiteral("FREQ=DAILY");
        break;
    case SimpleRule::Unit::Weeks:
        parts << QStringLiteral("FREQ=WEEKLY");
        if (!simple.weekdays.isEmpty())
            parts << QStringLiteral("BYDAY=") + dayCodes(simple.weekdays);
        break;
    case SimpleRule::Unit::Weekdays:
        parts << QStringLiteral("FREQ=WEEKLY") << QStringLiteral("BYDAY=MO,TU,WE,TH,FR");
        break;
    case SimpleRule::Unit::Months:
        parts << QStringLiteral("FREQ=MONTHLY");
        if (simple.monthBy == SimpleRule::MonthBy::DayOfMonth)
            parts << QStringLiteral("BYMONTHDAY=%1").arg(simple.monthDay);
        else if (simple.monthBy == SimpleRule::MonthBy::NthWeekday)
            parts << QStringLiteral("BYDAY=%1%2")
                         .arg(simple.nth)
                         .arg(QString::fromLatin1(DayCodes[simple.nthWeekday - 1]));
        break;
    case SimpleRule::Unit::Years:
        parts << QStringLiteral("FREQ=YEARLY");
        break;
    }
    // An interval of one is left out as the default, and Weekdays never carries an interval.
    if (simple.interval > 1 && simple.unit != SimpleRule::Unit::Weekdays)
        parts << QStringLiteral("INTERVAL=%1").arg(simple.interval);
    // COUNT is written as at least 1, so a count of 0 still ends after one time. UNTIL is a bare
    // date, and an invalid until date adds no end.
    if (simple.end == SimpleRule::End::After)
        parts << QStringLiteral("COUNT=%1").arg(std::max(1, simple.count));
    else if (simple.end == SimpleRule::End::On && simple.until.isValid())
        parts << QStringLiteral("UNTIL=") + simple.until.toString(QStringLiteral("yyyyMMdd"));
    return normalized(parts.join(QLatin1Char(';')));
}

// A rule outside the form is shown as libical's text for it, or exactly as given when libical
// cannot read it.
QString describe(const QString& rrule, bool fromDone)
{
    const std::optional<SimpleRule> simple = simpleTerms(rrule);
    if (!simple) {
        const QString text = normalized(rrule);
        return text.isEmpty() ? rrule : text;
    }
    QString words = every(simple->interval, simple->unit);
    if (simple->unit == SimpleRule::Unit::Weeks) {
        QStringList names;
        for (int day : simple->weekdays)
            names.append(shown(DayNames[day - 1]));
        //: %1 is how often ("every 2 weeks"), %2 the weekdays ("Monday and Thursday").
        if (!names.isEmpty())
            words = QCoreApplication::translate("RepeatWords", "%1 on %2").arg(words, listWords(names));
    } else if (simple->unit == SimpleRule::Unit::Months) {
        // monthDay -1 reads as "the last day"; any other value reads as "day N".
        if (simple->monthBy == SimpleRule::MonthBy::DayOfMonth) {
            //: %1 is how often ("every 2 months").
            words = simple->monthDay == -1 ? QCoreApplication::translate("RepeatWords", "%1 on the last day").arg(words)
                                           //: %1 is how often ("every 2 months"), %2 the day of the month (1 to 31).
                                           : QCoreApplication::translate("RepeatWords", "%1 on day %2")
                                                 .arg(words, QString::number(simple->monthDay));
        } else if (simple->monthBy == SimpleRule::MonthBy::NthWeekday) {
            //: %1 is how often ("every month"), %2 which one ("first", ..., "last"), %3 the weekday ("Friday").
            words = QCoreApplication::translate("RepeatWords", "%1 on the %2 %3")
                        .arg(words, nthWords(simple->nth), shown(DayNames[simple->nthWeekday - 1]));
        }
    }
    //: %1 is how often, e.g. "every 3 days": counted from when the task was done rather than from its due day.
    if (fromDone)
        words = QCoreApplication::translate("RepeatWords", "%1 after it is done").arg(words);
    // The end goes after the from-completion words, e.g. "every 3 days after it is done, 4 more
    // times".
    if (simple->end == SimpleRule::End::After)
        //: Ends the rule's words when it repeats only once more ("every week, this time only").
        words += simple->count == 1
                     ? QCoreApplication::translate("RepeatWords", ", this time only")
                     //: Ends the rule's words: it repeats %n more times.
                     : QCoreApplication::translate("RepeatWords", ", %n more times", nullptr, simple->count);
    //: %1 is the rule so far ("every week on Monday"), %2 the last day it repeats on.
    else if (simple->end == SimpleRule::End::On)
        words =
            QCoreApplication::translate("RepeatWords", "%1, until %2")
                .arg(words, platform::language::localeDates() ? QLocale().toString(simple->until, QLocale::LongFormat)
                                                              : simple->until.toString(QStringLiteral("MMMM d, yyyy")));
    return words;
}

QString ruleFromText(const QString& text)
{
    // Phrases are compared after their whitespace is collapsed and they are put in lower case.
    // Text containing '=' is taken as a rule and only upper-cased, so "freq=daily" is read as
    // FREQ=DAILY.
    const QString words = text.simplified().toLower();
    if (words.contains(QLatin1Char('=')))
        return normalized(text.trimmed().toUpper());
    // One-word shortcuts are rewritten to the every phrase they stand for; any other text goes to
    // everyWords as it is.
    static const QList<std::pair<QString, QString>> single{
        {QStringLiteral("daily"), QStringLiteral("every day")},
        {QStringLiteral("weekly"), QStringLiteral("every week")},
        {QStringLiteral("monthly"), QStringLiteral("every month")},
        {QStringLiteral("yearly"), QStringLiteral("every year")},
        {QStringLiteral("weekdays"), QStringLiteral("every weekday")}};
    QString phrase = words;
    for (const auto& [word, meaning] : single) {
        if (words == word)
            phrase = meaning;
    }
    const std::optional<SimpleRule> rule = everyWords(phrase);
    // Anything everyWords cannot read gives the empty text.
    return rule ? ruleOf(*rule) : QString();
}

} // namespace repeat
