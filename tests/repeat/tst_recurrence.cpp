#include "cwl/repeat/recurrence.h"
#include "cwl/repeat/simplerule.h"
#include "tests/support/bracketlanguage.h"

#include <QtTest>

using repeat::From;
using repeat::SimpleRule;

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

        const QDate wed(2024, 1, 10);
        // A fixed schedule counts from the task's day, and passes over the times missed.
        QTest::newRow("weekly, done early")
            << "FREQ=WEEKLY;BYDAY=WE" << From::Due << wed << QDate(2024, 1, 8) << QDate(2024, 1, 17) << "";
        QTest::newRow("weekly, done on the day")
            << "FREQ=WEEKLY;BYDAY=WE" << From::Due << wed << wed << QDate(2024, 1, 17) << "";
        QTest::newRow("weekly, done late")
            << "FREQ=WEEKLY;BYDAY=WE" << From::Due << wed << QDate(2024, 1, 26) << QDate(2024, 1, 31) << "";
        QTest::newRow("weekly, done on a later time's day")
            << "FREQ=WEEKLY;BYDAY=WE" << From::Due << wed << QDate(2024, 1, 24) << QDate(2024, 1, 31) << "";
        QTest::newRow("task day off the rule")
            << "FREQ=WEEKLY;BYDAY=WE" << From::Due << QDate(2024, 1, 9) << QDate(2024, 1, 9) << wed << "";
        QTest::newRow("every 3 days, late") << "FREQ=DAILY;INTERVAL=3" << From::Due << QDate(2024, 1, 1)
                                            << QDate(2024, 1, 8) << QDate(2024, 1, 10) << "";
        QTest::newRow("weekdays over a weekend")
            << "FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR" << From::Due << QDate(2024, 1, 12) << QDate(2024, 1, 12)
            << QDate(2024, 1, 15) << "";
        QTest::newRow("day 31 passes short months") << "FREQ=MONTHLY;BYMONTHDAY=31" << From::Due << QDate(2024, 1, 31)
                                                    << QDate(2024, 1, 31) << QDate(2024, 3, 31) << "";
        QTest::newRow("last day of a leap February") << "FREQ=MONTHLY;BYMONTHDAY=-1" << From::Due << QDate(2024, 1, 31)
                                                     << QDate(2024, 1, 31) << QDate(2024, 2, 29) << "";
        QTest::newRow("last Friday") << "FREQ=MONTHLY;BYDAY=-1FR" << From::Due << QDate(2024, 1, 26)
                                     << QDate(2024, 1, 26) << QDate(2024, 2, 23) << "";
        QTest::newRow("second Tuesday, late") << "FREQ=MONTHLY;BYDAY=2TU" << From::Due << QDate(2024, 1, 9)
                                              << QDate(2024, 2, 20) << QDate(2024, 3, 12) << "";
        QTest::newRow("yearly from a leap day")
            << "FREQ=YEARLY" << From::Due << QDate(2024, 2, 29) << QDate(2024, 2, 29) << QDate(2028, 2, 29) << "";
        QTest::newRow("before UNTIL") << "FREQ=WEEKLY;UNTIL=20240120" << From::Due << wed << wed << QDate(2024, 1, 17)
                                      << "";
        QTest::newRow("next time after UNTIL")
            << "FREQ=WEEKLY;UNTIL=20240120" << From::Due << wed << QDate(2024, 1, 18) << QDate() << "";
        QTest::newRow("far past UNTIL") << "FREQ=WEEKLY;UNTIL=20240120T120000Z" << From::Due << wed << QDate(2025, 6, 1)
                                        << QDate() << "";
        QTest::newRow("COUNT used up by one") << "FREQ=DAILY;COUNT=3" << From::Due << QDate(2024, 1, 1)
                                              << QDate(2024, 1, 1) << QDate(2024, 1, 2) << "FREQ=DAILY;COUNT=2";
        QTest::newRow("COUNT used up by the times missed")
            << "FREQ=DAILY;COUNT=3" << From::Due << QDate(2024, 1, 1) << QDate(2024, 1, 2) << QDate(2024, 1, 3)
            << "FREQ=DAILY;COUNT=1";
        QTest::newRow("COUNT all used") << "FREQ=DAILY;COUNT=3" << From::Due << QDate(2024, 1, 1) << QDate(2024, 1, 5)
                                        << QDate() << "";
        QTest::newRow("last time") << "FREQ=WEEKLY;COUNT=1" << From::Due << wed << wed << QDate() << "";
        QTest::newRow("a rule libical cannot read") << "FREQ=SOMETIMES" << From::Due << wed << wed << QDate() << "";

        // From completion: today plus the interval, whatever the task's day and the rule's weekdays.
        QTest::newRow("done, every 3 days, late") << "FREQ=DAILY;INTERVAL=3" << From::Done << QDate(2024, 1, 1)
                                                  << QDate(2024, 1, 8) << QDate(2024, 1, 11) << "";
        QTest::newRow("done, every 3 days, early")
            << "FREQ=DAILY;INTERVAL=3" << From::Done << wed << QDate(2024, 1, 5) << QDate(2024, 1, 8) << "";
        QTest::newRow("done, weekly ignores its weekday")
            << "FREQ=WEEKLY;BYDAY=MO" << From::Done << QDate(2024, 1, 8) << wed << QDate(2024, 1, 17) << "";
        QTest::newRow("done, monthly from January 31 in a leap year")
            << "FREQ=MONTHLY" << From::Done << QDate(2024, 1, 31) << QDate(2024, 1, 31) << QDate(2024, 2, 29) << "";
        QTest::newRow("done, monthly from January 31")
            << "FREQ=MONTHLY" << From::Done << QDate(2023, 1, 31) << QDate(2023, 1, 31) << QDate(2023, 2, 28) << "";
        QTest::newRow("done, monthly from January 30")
            << "FREQ=MONTHLY" << From::Done << QDate(2023, 1, 30) << QDate(2023, 1, 30) << QDate(2023, 2, 28) << "";
        QTest::newRow("done, monthly from March 31")
            << "FREQ=MONTHLY" << From::Done << QDate(2023, 3, 31) << QDate(2023, 3, 31) << QDate(2023, 4, 30) << "";
        QTest::newRow("done, every 2 months mid-month") << "FREQ=MONTHLY;INTERVAL=2" << From::Done << QDate(2024, 3, 1)
                                                        << QDate(2024, 3, 15) << QDate(2024, 5, 15) << "";
        QTest::newRow("done, yearly from a leap day")
            << "FREQ=YEARLY" << From::Done << QDate(2024, 2, 29) << QDate(2024, 2, 29) << QDate(2025, 2, 28) << "";
        QTest::newRow("done, next after UNTIL")
            << "FREQ=WEEKLY;UNTIL=20240115" << From::Done << wed << wed << QDate() << "";
        QTest::newRow("done, COUNT") << "FREQ=DAILY;COUNT=2" << From::Done << wed << wed << QDate(2024, 1, 11)
                                     << "FREQ=DAILY;COUNT=1";
        QTest::newRow("done, last time") << "FREQ=DAILY;COUNT=1" << From::Done << wed << wed << QDate() << "";
        QTest::newRow("no day: counts from today")
            << "FREQ=DAILY" << From::Due << QDate() << wed << QDate(2024, 1, 11) << "";
    }

    void nextDay()
    {
        QFETCH(QString, rule);
        QFETCH(From, from);
        QFETCH(QDate, taskDay);
        QFETCH(QDate, today);
        QFETCH(QDate, next);
        QFETCH(QString, nextRule);
        const std::optional<repeat::Next> found = repeat::next(rule, from, taskDay, today);
        QCOMPARE(found.has_value(), next.isValid());
        if (!found)
            return;
        QCOMPARE(found->day, next);
        QCOMPARE(found->rrule, repeat::normalized(nextRule.isEmpty() ? rule : nextRule));
    }

    // Any rule is stepped through in well under a millisecond; this guards against stepping day by day through
    // decades (bench/ measures the time).
    void farPastTaskDayIsNotWalked()
    {
        const auto found = repeat::next("FREQ=DAILY", From::Due, QDate(1900, 1, 1), QDate(2024, 1, 10));
        QVERIFY(found);
        QCOMPARE(found->day, QDate(2024, 1, 11));
    }

    void simpleTerms_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("simple");
        QTest::addColumn<QString>("words");

        QTest::newRow("daily") << "FREQ=DAILY" << true << "every day";
        QTest::newRow("every 3 days") << "FREQ=DAILY;INTERVAL=3" << true << "every 3 days";
        QTest::newRow("weekly on days") << "FREQ=WEEKLY;BYDAY=TH,MO" << true << "every week on Monday and Thursday";
        QTest::newRow("every 2 weeks on three days")
            << "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE,FR" << true << "every 2 weeks on Monday, Wednesday and Friday";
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
            QCOMPARE(repeat::simpleTerms(repeat::ruleOf(*terms)), terms);
            QCOMPARE(repeat::next(repeat::ruleOf(*terms), From::Due, QDate(2024, 1, 10), QDate(2024, 1, 12))->day,
                     repeat::next(rule, From::Due, QDate(2024, 1, 10), QDate(2024, 1, 12))->day);
        }
        QCOMPARE(repeat::describe(rule, false), words);
    }

    // Rules in words follow the user's language; rules as typed (the command line's --repeat) stay English.
    void wordsInAnotherLanguage()
    {
        const BracketLanguage language({"RepeatWords"});
        QCOMPARE(repeat::describe(QStringLiteral("FREQ=WEEKLY;BYDAY=MO,TH"), false),
                 QStringLiteral("[[every week] on [[Monday] and [Thursday]]]"));
        QCOMPARE(repeat::describe(QStringLiteral("FREQ=MONTHLY;BYDAY=-1FR"), true),
                 QStringLiteral("[[[every month] on the [last] [Friday]] after it is done]"));
        QCOMPARE(repeat::ruleFromText(QStringLiteral("every 2 weeks on mon,thu")),
                 QStringLiteral("FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH"));
        QCOMPARE(repeat::ruleFromText(QStringLiteral("every month on the second tuesday")),
                 QStringLiteral("FREQ=MONTHLY;BYDAY=2TU"));
    }

    void ruleFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rule"); // empty: not a rule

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
        QCOMPARE(repeat::ruleFromText(text), rule.isEmpty() ? QString() : repeat::normalized(rule));
    }
};

QTEST_GUILESS_MAIN(TestRecurrence)
#include "tst_recurrence.moc"
