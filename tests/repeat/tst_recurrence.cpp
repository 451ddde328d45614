/*
 * Tests the recurrence code on iCalendar RRULE text: which day a repeating task falls on next, how
 * a COUNT shrinks as times are used, which rules fit the simple terms and how a rule reads in
 * words, and how typed text becomes a rule. nextDay is table-driven over fixed schedules,
 * schedules counted from completion, and rules whose start lies in another time zone; the other
 * tests compare terms, words and parsed rules against expected text.
 */
#include "cwl/repeat/recurrence.h"
#include "cwl/repeat/simplerule.h"
#include "tests/support/bracketlanguage.h"

#include <QtTest>

using repeat::From;
using repeat::SimpleRule;

// Registering From lets it serve as a QTest data column.
Q_DECLARE_METATYPE(repeat::From)

// The next day of a rule, and the rule in the windows' terms and in words.
class TestRecurrence : public QObject {
    Q_OBJECT

private slots:
    void nextDay_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<From>("from");
        QTest::addColumn<QDate>("taskDay");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("next");       // invalid: no further time
        QTest::addColumn<QString>("nextRule"); // empty: the rule unchanged
        QTest::addColumn<QString>("start");    // the series' DTSTART kept with a rule from a file or a server

        // 2024-01-10 is a Wednesday; it serves as task day, today or both in many rows.
        const QDate wed(2024, 1, 10);
        // A fixed schedule counts from the task's day, and passes over the times missed.
        QTest::newRow("weekly, done early")
            << "FREQ=WEEKLY;BYDAY=WE" << From::Due << wed << QDate(2024, 1, 8) << QDate(2024, 1, 17) << "" << QString();
        // The next day is the rule's first time after both the task's day and today: done on
        // Wednesday the 10th the 17th follows, and done early on Monday the 8th the task's day
        // still counts as the time done.
        QTest::newRow("weekly, done on the day")
            << "FREQ=WEEKLY;BYDAY=WE" << From::Due << wed << wed << QDate(2024, 1, 17) << "" << QString();
        // Done late on Friday the 26th, the missed Wednesdays 17th and 24th are passed over and
        // the 31st is next.
        QTest::newRow("weekly, done late") << "FREQ=WEEKLY;BYDAY=WE" << From::Due << wed << QDate(2024, 1, 26)
                                           << QDate(2024, 1, 31) << "" << QString();
        QTest::newRow("weekly, done on a later time's day")
            << "FREQ=WEEKLY;BYDAY=WE" << From::Due << wed << QDate(2024, 1, 24) << QDate(2024, 1, 31) << ""
            << QString();
        // A task day the rule never hits (Tuesday the 9th) still counts as the base: the first
        // Wednesday after it, the 10th, is next.
        QTest::newRow("task day off the rule")
            << "FREQ=WEEKLY;BYDAY=WE" << From::Due << QDate(2024, 1, 9) << QDate(2024, 1, 9) << wed << "" << QString();
        // Every 3 days from January 1 falls on the 1st, 4th, 7th and 10th; done on the 8th gives
        // the 10th.
        QTest::newRow("every 3 days, late") << "FREQ=DAILY;INTERVAL=3" << From::Due << QDate(2024, 1, 1)
                                            << QDate(2024, 1, 8) << QDate(2024, 1, 10) << "" << QString();
        QTest::newRow("weekdays over a weekend")
            << "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR" << From::Due << QDate(2024, 1, 12) << QDate(2024, 1, 12)
            << QDate(2024, 1, 15) << "" << QString();
        // February 2024 has no 31st and is skipped, not moved to its end; BYMONTHDAY=-1 in the
        // next row lands on the real last day, February 29.
        QTest::newRow("day 31 passes short months") << "FREQ=MONTHLY;BYMONTHDAY=31" << From::Due << QDate(2024, 1, 31)
                                                    << QDate(2024, 1, 31) << QDate(2024, 3, 31) << "" << QString();
        QTest::newRow("last day of a leap February") << "FREQ=MONTHLY;BYMONTHDAY=-1" << From::Due << QDate(2024, 1, 31)
                                                     << QDate(2024, 1, 31) << QDate(2024, 2, 29) << "" << QString();
        QTest::newRow("last Friday") << "FREQ=MONTHLY;BYDAY=-1FR" << From::Due << QDate(2024, 1, 26)
                                     << QDate(2024, 1, 26) << QDate(2024, 2, 23) << "" << QString();
        // Second Tuesdays are January 9, February 13 and March 12; done on February 20, the next
        // is March 12.
        QTest::newRow("second Tuesday, late") << "FREQ=MONTHLY;BYDAY=2TU" << From::Due << QDate(2024, 1, 9)
                                              << QDate(2024, 2, 20) << QDate(2024, 3, 12) << "" << QString();
        // April has no 31st, so done on April 15 the next time is May 31.
        QTest::newRow("day 31, done late past a short month")
            << "FREQ=MONTHLY;BYMONTHDAY=31" << From::Due << QDate(2024, 3, 31) << QDate(2024, 4, 15)
            << QDate(2024, 5, 31) << "" << QString();
        QTest::newRow("day 29 skips February of a common year")
            << "FREQ=MONTHLY;BYMONTHDAY=29" << From::Due << QDate(2023, 1, 29) << QDate(2023, 2, 1)
            << QDate(2023, 3, 29) << "" << QString();
        // A February 29 rule has no time in 2025 to 2027, so it waits until 2028; a plain yearly
        // rule from a leap day does the same.
        QTest::newRow("yearly leap day, done early")
            << "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29" << From::Due << QDate(2024, 2, 29) << QDate(2024, 2, 1)
            << QDate(2028, 2, 29) << "" << QString();
        QTest::newRow("yearly from a leap day") << "FREQ=YEARLY" << From::Due << QDate(2024, 2, 29)
                                                << QDate(2024, 2, 29) << QDate(2028, 2, 29) << "" << QString();
        QTest::newRow("before UNTIL") << "FREQ=WEEKLY;UNTIL=20240120" << From::Due << wed << wed << QDate(2024, 1, 17)
                                      << "" << QString();
        // The Wednesday after the 18th, the 24th, is past UNTIL, so there is no next day.
        QTest::newRow("next time after UNTIL")
            << "FREQ=WEEKLY;UNTIL=20240120" << From::Due << wed << QDate(2024, 1, 18) << QDate() << "" << QString();
        QTest::newRow("far past UNTIL") << "FREQ=WEEKLY;UNTIL=20240120T120000Z" << From::Due << wed << QDate(2025, 6, 1)
                                        << QDate() << "" << QString();
        // A COUNT rule comes back with the count left, the returned day included: COUNT=3 from
        // January 1, done that day, gives January 2 with COUNT=2.
        QTest::newRow("COUNT used up by one")
            << "FREQ=DAILY;COUNT=3" << From::Due << QDate(2024, 1, 1) << QDate(2024, 1, 1) << QDate(2024, 1, 2)
            << "FREQ=DAILY;COUNT=2" << QString();
        // Done on January 2, both the 1st and 2nd are used, leaving January 3 as the last:
        // COUNT=1.
        QTest::newRow("COUNT used up by the times missed")
            << "FREQ=DAILY;COUNT=3" << From::Due << QDate(2024, 1, 1) << QDate(2024, 1, 2) << QDate(2024, 1, 3)
            << "FREQ=DAILY;COUNT=1" << QString();
        // Ten years of missed times used up from a COUNT (passed over whole weeks or days at a time).
        QTest::newRow("COUNT, daily, ten years late")
            << "FREQ=DAILY;COUNT=5000" << From::Due << QDate(2014, 1, 1) << wed << QDate(2024, 1, 11)
            << "FREQ=DAILY;COUNT=1338" << QString();
        // From 2014-01-01 to 2024-01-01 are 3652 days (2016 and 2020 are leap years), plus 10
        // makes 3662 times before January 11; 5000 minus 3662 is 1338, and 3663 leaves only
        // January 11, so COUNT=1.
        QTest::newRow("COUNT, daily, used up to the last time")
            << "FREQ=DAILY;COUNT=3663" << From::Due << QDate(2014, 1, 1) << wed << QDate(2024, 1, 11)
            << "FREQ=DAILY;COUNT=1" << QString();
        // With COUNT=3662 the last time is January 10, today itself, so there is no next day.
        QTest::newRow("COUNT, daily, used up ten years late")
            << "FREQ=DAILY;COUNT=3662" << From::Due << QDate(2014, 1, 1) << wed << QDate() << "" << QString();
        QTest::newRow("COUNT, weekdays, ten years late")
            << "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR;COUNT=5000" << From::Due << QDate(2014, 1, 1) << wed
            << QDate(2024, 1, 11) << "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR;COUNT=2384" << QString();
        QTest::newRow("COUNT, every other week, ten years late")
            << "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,FR;COUNT=2000" << From::Due << QDate(2014, 1, 3) << wed
            << QDate(2024, 1, 15) << "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,FR;COUNT=1477" << QString();
        QTest::newRow("COUNT, every 3 days on weekdays, ten years late")
            << "FREQ=DAILY;INTERVAL=3;BYDAY=MO,WE;COUNT=1000" << From::Due << QDate(2014, 1, 7) << wed
            << QDate(2024, 1, 15) << "FREQ=DAILY;INTERVAL=3;BYDAY=MO,WE;COUNT=652" << QString();
        QTest::newRow("COUNT, weekly, from 1900") << "FREQ=WEEKLY;COUNT=10000" << From::Due << QDate(1900, 1, 1) << wed
                                                  << QDate(2024, 1, 15) << "FREQ=WEEKLY;COUNT=3528" << QString();
        QTest::newRow("COUNT all used") << "FREQ=DAILY;COUNT=3" << From::Due << QDate(2024, 1, 1) << QDate(2024, 1, 5)
                                        << QDate() << "" << QString();
        // COUNT=1 on the task's own day means this was the last time.
        QTest::newRow("last time") << "FREQ=WEEKLY;COUNT=1" << From::Due << wed << wed << QDate() << "" << QString();
        // A rule that cannot be read gives no next day rather than an error.
        QTest::newRow("a rule libical cannot read")
            << "FREQ=SOMETIMES" << From::Due << wed << wed << QDate() << "" << QString();

        // From completion: today plus the interval, whatever the task's day and the rule's weekdays.
        QTest::newRow("done, every 3 days, late") << "FREQ=DAILY;INTERVAL=3" << From::Done << QDate(2024, 1, 1)
                                                  << QDate(2024, 1, 8) << QDate(2024, 1, 11) << "" << QString();
        // From::Done ignores the task day and the rule's weekdays: January 8 plus 3 days is the
        // 11th, and done early on the 5th it is the 8th.
        QTest::newRow("done, every 3 days, early") << "FREQ=DAILY;INTERVAL=3" << From::Done << wed << QDate(2024, 1, 5)
                                                   << QDate(2024, 1, 8) << "" << QString();
        QTest::newRow("done, weekly ignores its weekday") << "FREQ=WEEKLY;BYDAY=MO" << From::Done << QDate(2024, 1, 8)
                                                          << wed << QDate(2024, 1, 17) << "" << QString();
        // Adding a month ends at a shorter month's last day: January 31 gives February 29 in 2024
        // and February 28 in 2023, March 31 gives April 30.
        QTest::newRow("done, monthly from January 31 in a leap year")
            << "FREQ=MONTHLY" << From::Done << QDate(2024, 1, 31) << QDate(2024, 1, 31) << QDate(2024, 2, 29) << ""
            << QString();
        QTest::newRow("done, monthly from January 31") << "FREQ=MONTHLY" << From::Done << QDate(2023, 1, 31)
                                                       << QDate(2023, 1, 31) << QDate(2023, 2, 28) << "" << QString();
        QTest::newRow("done, monthly from January 30") << "FREQ=MONTHLY" << From::Done << QDate(2023, 1, 30)
                                                       << QDate(2023, 1, 30) << QDate(2023, 2, 28) << "" << QString();
        QTest::newRow("done, monthly from March 31") << "FREQ=MONTHLY" << From::Done << QDate(2023, 3, 31)
                                                     << QDate(2023, 3, 31) << QDate(2023, 4, 30) << "" << QString();
        QTest::newRow("done, every 2 months mid-month") << "FREQ=MONTHLY;INTERVAL=2" << From::Done << QDate(2024, 3, 1)
                                                        << QDate(2024, 3, 15) << QDate(2024, 5, 15) << "" << QString();
        QTest::newRow("done, yearly from a leap day") << "FREQ=YEARLY" << From::Done << QDate(2024, 2, 29)
                                                      << QDate(2024, 2, 29) << QDate(2025, 2, 28) << "" << QString();
        // UNTIL still ends a schedule counted from completion: January 10 plus a week is the 17th,
        // after UNTIL January 15.
        QTest::newRow("done, next after UNTIL")
            << "FREQ=WEEKLY;UNTIL=20240115" << From::Done << wed << wed << QDate() << "" << QString();
        QTest::newRow("done, far past UNTIL")
            << "FREQ=DAILY;UNTIL=20240120" << From::Done << wed << QDate(2025, 6, 1) << QDate() << "" << QString();
        QTest::newRow("done, weekly, on the day")
            << "FREQ=WEEKLY;BYDAY=WE" << From::Done << wed << wed << QDate(2024, 1, 17) << "" << QString();
        // Counting from completion also spends the COUNT: 2 becomes 1, and COUNT=1 leaves no next
        // day.
        QTest::newRow("done, COUNT") << "FREQ=DAILY;COUNT=2" << From::Done << wed << wed << QDate(2024, 1, 11)
                                     << "FREQ=DAILY;COUNT=1" << QString();
        QTest::newRow("done, last time") << "FREQ=DAILY;COUNT=1" << From::Done << wed << wed << QDate() << ""
                                         << QString();
        // An invalid task day counts from today: after Wednesday January 10 comes the 11th.
        QTest::newRow("no day: counts from today")
            << "FREQ=DAILY" << From::Due << QDate() << wed << QDate(2024, 1, 11) << "" << QString();

        // Local time is Europe/Berlin (set by CTest). Mondays at 23:30 in New York are Tuesdays here.
        const QString mondayNight = "DTSTART;TZID=America/New_York:20240108T233000";
        // 23:30 on Mondays in New York (UTC-5 in January) is 05:30 on Tuesdays in Berlin (UTC+1),
        // so task days and next days here are Tuesdays: the 9th, then the 16th.
        const QDate tue(2024, 1, 9);
        QTest::newRow("Monday night in New York, done on the day")
            << "FREQ=WEEKLY;BYDAY=MO" << From::Due << tue << tue << QDate(2024, 1, 16) << "" << mondayNight;
        QTest::newRow("Monday night in New York, done early")
            << "FREQ=WEEKLY;BYDAY=MO" << From::Due << tue << QDate(2024, 1, 5) << QDate(2024, 1, 16) << ""
            << mondayNight;
        QTest::newRow("Monday night in New York, done late")
            << "FREQ=WEEKLY;BYDAY=MO" << From::Due << tue << QDate(2024, 1, 20) << QDate(2024, 1, 23) << ""
            << mondayNight;
        // The start is the first Monday night of 2014; the next Tuesday here after January 9 is
        // still the 16th.
        QTest::newRow("Monday night in New York, due ten years ago")
            << "FREQ=WEEKLY;BYDAY=MO" << From::Due << QDate(2014, 1, 7) << tue << QDate(2024, 1, 16) << ""
            << "DTSTART;TZID=America/New_York:20140106T233000";
        QTest::newRow("Monday night in New York, COUNT, ten years late")
            << "FREQ=WEEKLY;BYDAY=MO;COUNT=1000" << From::Due << QDate(2014, 1, 7) << tue << QDate(2024, 1, 16)
            << "FREQ=WEEKLY;BYDAY=MO;COUNT=477"
            << "DTSTART;TZID=America/New_York:20140106T233000";
        // With no start, the same BYDAY=MO counts in local days, so a Tuesday task day moves to
        // Monday the 15th.
        QTest::newRow("the same rule set here steps through days")
            << "FREQ=WEEKLY;BYDAY=MO" << From::Due << tue << tue << QDate(2024, 1, 15) << ""
            << "";
        // A zone that cannot be found falls back to local days, as with no start at all.
        QTest::newRow("a zone libical does not know: days")
            << "FREQ=WEEKLY;BYDAY=MO" << From::Due << QDate(2024, 1, 8) << QDate(2024, 1, 8) << QDate(2024, 1, 15) << ""
            << "DTSTART;TZID=Mars/Olympus_Mons:20240108T233000";
        // 23:00 UTC is midnight in Berlin, so the start's day here is January 11 and the next
        // daily time January 12.
        QTest::newRow("UTC, an hour before midnight here")
            << "FREQ=DAILY" << From::Due << QDate(2024, 1, 11) << QDate(2024, 1, 11) << QDate(2024, 1, 12) << ""
            << "DTSTART:20240110T230000Z";
        // New York moves its clocks on March 10, Berlin on March 31: 18:30 there is 00:30 here, then 23:30 the
        // day before, then 00:30 again.
        const QString eveningInNewYork = "DTSTART;TZID=America/New_York:20240304T183000";
        // March 4 at 18:30 in New York is March 5 at 00:30 here; after New York's change on the
        // 10th, March 11 at 18:30 there is 23:30 on Monday the 11th here.
        QTest::newRow("evening in New York, into its summer time")
            << "FREQ=WEEKLY;BYDAY=MO" << From::Due << QDate(2024, 3, 5) << QDate(2024, 3, 5) << QDate(2024, 3, 11) << ""
            << eveningInNewYork;
        // After Berlin's change on March 31, April 1 at 18:30 in New York is 00:30 on April 2
        // here.
        QTest::newRow("evening in New York, into summer time here")
            << "FREQ=WEEKLY;BYDAY=MO" << From::Due << QDate(2024, 3, 25) << QDate(2024, 3, 25) << QDate(2024, 4, 2)
            << "" << eveningInNewYork;
        // UNTIL is a moment: the Monday at exactly UNTIL is the last.
        QTest::newRow("UNTIL at the last time") << "FREQ=WEEKLY;BYDAY=MO;UNTIL=20240116T043000Z" << From::Due << tue
                                                << tue << QDate(2024, 1, 16) << "" << mondayNight;
        // UNTIL 04:30 UTC on January 16 is Monday January 15 at 23:30 in New York, Tuesday the
        // 16th here, so UNTIL at that exact moment keeps it and a second earlier leaves no next
        // day.
        QTest::newRow("UNTIL a second before it")
            << "FREQ=WEEKLY;BYDAY=MO;UNTIL=20240116T042959Z" << From::Due << tue << tue << QDate() << "" << mondayNight;
        QTest::newRow("far past UNTIL in a zone") << "FREQ=WEEKLY;BYDAY=MO;UNTIL=20240301T000000Z" << From::Due << tue
                                                  << QDate(2025, 6, 1) << QDate() << "" << mondayNight;
        // Mondays in New York are the 9th, 16th and 23rd here; done on the 17th the first two are
        // used, so the 23rd is the last: COUNT=1.
        QTest::newRow("COUNT used up by a Monday missed")
            << "FREQ=WEEKLY;BYDAY=MO;COUNT=3" << From::Due << tue << QDate(2024, 1, 17) << QDate(2024, 1, 23)
            << "FREQ=WEEKLY;BYDAY=MO;COUNT=1" << mondayNight;
        // 20:00 on January 31 in New York is 02:00 on February 1 here, so February 29 there is
        // March 1 here.
        QTest::newRow("month's last day in New York is the 1st here")
            << "FREQ=MONTHLY;BYMONTHDAY=-1" << From::Due << QDate(2024, 2, 1) << QDate(2024, 2, 1) << QDate(2024, 3, 1)
            << ""
            << "DTSTART;TZID=America/New_York:20240131T200000";
        // 07:30 on February 29 in Tokyo is 23:30 on February 28 here, and the next leap day is in
        // 2028.
        QTest::newRow("leap day in Tokyo is February 28 here")
            << "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29" << From::Due << QDate(2024, 2, 28) << QDate(2024, 2, 28)
            << QDate(2028, 2, 28) << ""
            << "DTSTART;TZID=Asia/Tokyo:20240229T073000";
        // From completion adds whole days whatever the start's zone: January 12 plus 3 is the
        // 15th.
        QTest::newRow("from completion: days, whatever the zone")
            << "FREQ=DAILY;INTERVAL=3" << From::Done << tue << QDate(2024, 1, 12) << QDate(2024, 1, 15) << ""
            << mondayNight;
    }

    void nextDay()
    {
        QFETCH(QString, rule);
        QFETCH(From, from);
        QFETCH(QDate, taskDay);
        QFETCH(QDate, today);
        QFETCH(QDate, next);
        QFETCH(QString, nextRule);
        QFETCH(QString, start);
        // The start goes with the rule so the times are placed in the zone it names before being
        // turned into local days.
        const std::optional<repeat::Next> found = repeat::next(rule, from, taskDay, today, start);
        QCOMPARE(found.has_value(), next.isValid());
        if (!found)
            return;
        QCOMPARE(found->day, next);
        // Both sides go through normalized, so the comparison does not rest on how the rule text
        // is spelled.
        QCOMPARE(found->rrule, repeat::normalized(nextRule.isEmpty() ? rule : nextRule));
    }

    // Any rule is stepped through in well under a millisecond; this guards against stepping day by day through
    // decades (bench/ measures the time).
    void farPastTaskDayIsNotWalked()
    {
        // 124 years of daily times lie between the task's day and today; the answer is still the
        // day after today.
        const auto found = repeat::next("FREQ=DAILY", From::Due, QDate(1900, 1, 1), QDate(2024, 1, 10));
        QVERIFY(found);
        QCOMPARE(found->day, QDate(2024, 1, 11));
    }

    void simpleTerms_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("simple");
        QTest::addColumn<QString>("words");

        // Rows marked true show the simple terms: a frequency, an interval, weekdays, a day of the
        // month or an nth weekday, with COUNT or UNTIL; weekdays read in week order, so TH,MO says
        // Monday and Thursday.
        QTest::newRow("daily") << "FREQ=DAILY" << true << "every day";
        QTest::newRow("every 3 days") << "FREQ=DAILY;INTERVAL=3" << true << "every 3 days";
        QTest::newRow("weekly on days") << "FREQ=WEEKLY;BYDAY=TH,MO" << true << "every week on Monday and Thursday";
        QTest::newRow("every 2 weeks on three days")
            << "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE,FR" << true << "every 2 weeks on Monday, Wednesday and Friday";
        // Five weekdays read as every weekday, whether the rule is weekly or daily.
        QTest::newRow("weekdays") << "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR" << true << "every weekday";
        QTest::newRow("daily on weekdays") << "FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR" << true << "every weekday";
        QTest::newRow("monthly on a day") << "FREQ=MONTHLY;BYMONTHDAY=15" << true << "every month on day 15";
        QTest::newRow("monthly on the last day")
            << "FREQ=MONTHLY;BYMONTHDAY=-1" << true << "every month on the last day";
        QTest::newRow("last Friday") << "FREQ=MONTHLY;BYDAY=-1FR" << true << "every month on the last Friday";
        QTest::newRow("second Tuesday, every 3 months")
            << "FREQ=MONTHLY;INTERVAL=3;BYDAY=2TU" << true << "every 3 months on the second Tuesday";
        QTest::newRow("yearly, 5 times") << "FREQ=YEARLY;COUNT=5" << true << "every year, 5 more times";
        QTest::newRow("until") << "FREQ=DAILY;UNTIL=20240601" << true << "every day, until June 1, 2024";
        // BYMONTH, HOURLY and a fifth weekday fall outside the simple terms; describe then gives
        // the rule's own text, here with BYDAY placed before BYMONTH.
        QTest::newRow("by month: its own text")
            << "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU" << false << "FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3";
        QTest::newRow("hourly: its own text") << "FREQ=HOURLY;INTERVAL=4" << false << "FREQ=HOURLY;INTERVAL=4";
        QTest::newRow("fifth Monday: its own text") << "FREQ=MONTHLY;BYDAY=5MO" << false << "FREQ=MONTHLY;BYDAY=5MO";
    }

    // A simple rule reads back into the same rule; words say what it does; any other rule keeps its own text.
    void simpleTerms()
    {
        QFETCH(QString, rule);
        QFETCH(bool, simple);
        QFETCH(QString, words);
        const std::optional<SimpleRule> terms = repeat::simpleTerms(rule);
        QCOMPARE(terms.has_value(), simple);
        if (terms) {
            // The rule rebuilt from the terms must read back to the same terms and give the same
            // next day as the original, for a task due January 10 done on the 12th.
            QCOMPARE(repeat::simpleTerms(repeat::ruleOf(*terms)), terms);
            QCOMPARE(repeat::next(repeat::ruleOf(*terms), From::Due, QDate(2024, 1, 10), QDate(2024, 1, 12))->day,
                     repeat::next(rule, From::Due, QDate(2024, 1, 10), QDate(2024, 1, 12))->day);
        }
        QCOMPARE(repeat::describe(rule, false), words);
    }

    // Rules in words follow the user's language; rules as typed (the command line's --repeat) stay English.
    void wordsInAnotherLanguage()
    {
        // With this language object alive, the expected words show each translated piece in
        // brackets, nested as phrases are built from smaller ones.
        const BracketLanguage language({"RepeatWords"});
        QCOMPARE(repeat::describe(QStringLiteral("FREQ=WEEKLY;BYDAY=MO,TH"), false),
                 QStringLiteral("[[every week] on [[Monday] and [Thursday]]]"));
        // Passing true wraps the whole rule in the after-completion phrase.
        QCOMPARE(repeat::describe(QStringLiteral("FREQ=MONTHLY;BYDAY=-1FR"), true),
                 QStringLiteral("[[[every month] on the [last] [Friday]] after it is done]"));
        // ruleFromText still reads English words while the other language is in use.
        QCOMPARE(repeat::ruleFromText(QStringLiteral("every 2 weeks on mon,thu")),
                 QStringLiteral("FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH"));
        QCOMPARE(repeat::ruleFromText(QStringLiteral("every month on the second tuesday")),
                 QStringLiteral("FREQ=MONTHLY;BYDAY=2TU"));
    }

    void ruleFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rule"); // empty: not a rule

        // Accepted text, as the rows show: a single word, every N units, weekdays in short or long
        // form, an nth or last weekday, a day of the month, or an RRULE value or line in any case.
        QTest::newRow("daily") << "daily"
                               << "FREQ=DAILY";
        QTest::newRow("weekly") << "Weekly"
                                << "FREQ=WEEKLY";
        QTest::newRow("monthly") << "monthly"
                                 << "FREQ=MONTHLY";
        QTest::newRow("yearly") << "yearly"
                                << "FREQ=YEARLY";
        QTest::newRow("weekdays") << "weekdays"
                                  << "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR";
        QTest::newRow("every 3 days") << "every 3 days"
                                      << "FREQ=DAILY;INTERVAL=3";
        QTest::newRow("every 2 weeks on mon,thu") << "every 2 weeks on mon,thu"
                                                  << "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH";
        QTest::newRow("on days in words") << "every week on Tuesday and friday"
                                          << "FREQ=WEEKLY;BYDAY=TU,FR";
        QTest::newRow("last friday") << "every month on the last friday"
                                     << "FREQ=MONTHLY;BYDAY=-1FR";
        QTest::newRow("2nd tuesday") << "every 2 months on the 2nd tuesday"
                                     << "FREQ=MONTHLY;INTERVAL=2;BYDAY=2TU";
        QTest::newRow("day 15") << "every month on day 15"
                                << "FREQ=MONTHLY;BYMONTHDAY=15";
        QTest::newRow("last day") << "every month on the last day"
                                  << "FREQ=MONTHLY;BYMONTHDAY=-1";
        QTest::newRow("RRULE value") << "FREQ=WEEKLY;BYDAY=WE"
                                     << "FREQ=WEEKLY;BYDAY=WE";
        QTest::newRow("RRULE line, lower case") << "rrule:freq=daily;count=4"
                                                << "FREQ=DAILY;COUNT=4";
        // A missing unit, a zero interval, an unknown weekday, day 32, a rule that cannot be read
        // and empty text all give no rule.
        QTest::newRow("no unit") << "every 3"
                                 << "";
        QTest::newRow("zero interval") << "every 0 days"
                                       << "";
        QTest::newRow("unknown weekday") << "every week on funday"
                                         << "";
        QTest::newRow("day 32") << "every month on day 32"
                                << "";
        QTest::newRow("broken RRULE") << "FREQ=FORTNIGHTLY"
                                      << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }

    void ruleFromText()
    {
        QFETCH(QString, text);
        QFETCH(QString, rule);
        // No rule comes back as a null QString; a found rule is compared after normalized, as in
        // nextDay.
        QCOMPARE(repeat::ruleFromText(text), rule.isEmpty() ? QString() : repeat::normalized(rule));
    }
};

QTEST_GUILESS_MAIN(TestRecurrence)
#include "tst_recurrence.moc"
