/*
 * Tests the day-watcher singleton through a fixed clock. It emits dayChanged once, with the new
 * date, whenever the clock's date differs from the one it last saw, in either direction. It also
 * times its next check. init fixes the clock at 23:59:59 on 1/5/2004 and checks, so each test
 * starts with that day known.
 */
#include "platform/core/clock.h"
#include "platform/core/daywatcher.h"

#include <QSignalSpy>
#include <QtTest>

using platform::Clock;
using platform::DayWatcher;

// The one day-change signal: midnight, clock jumps either way, and nothing while the day stays the same.
class TestDayWatcher : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Clock::setFixed(QDateTime(QDate(2004, 1, 5), QTime(23, 59, 59)));
        DayWatcher::instance().check();
    }

    void cleanup() { Clock::reset(); }

    void changesAreSignalledOnce_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QDate>("signalled"); // invalid: no signal
        QTest::newRow("same day, a second later") << QDateTime(QDate(2004, 1, 5), QTime(23, 59, 59, 999)) << QDate();
        QTest::newRow("past midnight") << QDateTime(QDate(2004, 1, 6), QTime(0, 0, 1)) << QDate(2004, 1, 6);
        QTest::newRow("resumed three days later") << QDateTime(QDate(2004, 1, 8), QTime(9, 30)) << QDate(2004, 1, 8);
        QTest::newRow("clock set back a day") << QDateTime(QDate(2004, 1, 4), QTime(12, 0)) << QDate(2004, 1, 4);
    }

    void changesAreSignalledOnce()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QDate, signalled);
        DayWatcher& watcher = DayWatcher::instance();
        QSignalSpy spy(&watcher, &DayWatcher::dayChanged);

        Clock::setFixed(moment);
        watcher.check();
        // A second check at the same moment must emit nothing more.
        watcher.check();

        QCOMPARE(spy.size(), signalled.isValid() ? 1 : 0);
        if (signalled.isValid())
            QCOMPARE(spy.first().first().toDate(), signalled);
        QCOMPARE(watcher.today(), moment.date());
    }

    void looksJustPastMidnightAndAtLeastEveryMinute_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("expected");
        // One second before midnight gives 1250 ms: the 1000 ms left plus 250 ms, so the check
        // lands just after midnight.
        QTest::newRow("a second before midnight") << QTime(23, 59, 59) << 1250;
        // Far from midnight, the wait is capped at 60000 ms.
        QTest::newRow("midday") << QTime(12, 0) << 60000;
        // 40 seconds plus the same 250 ms margin, which is still under the one-minute cap.
        QTest::newRow("forty seconds before") << QTime(23, 59, 20) << 40250;
    }

    void looksJustPastMidnightAndAtLeastEveryMinute()
    {
        QFETCH(QTime, time);
        QFETCH(int, expected);
        Clock::setFixed(QDateTime(QDate(2004, 1, 5), time));
        QCOMPARE(DayWatcher::instance().msecsToNextCheck(), expected);
    }

    // With the real clock the watcher arms itself and, run past a day boundary by a fixed clock, signals alone.
    void firesByItself()
    {
        DayWatcher& watcher = DayWatcher::instance();
        QSignalSpy spy(&watcher, &DayWatcher::dayChanged);
        Clock::setFixed(QDateTime(QDate(2004, 1, 6), QTime(0, 0, 0)));
        // init's check left the next check about 1250 ms away, so the watcher's own timer fires
        // within this two-second wait.
        QVERIFY(spy.wait(2000));
        QCOMPARE(spy.first().first().toDate(), QDate(2004, 1, 6));
    }
};

QTEST_GUILESS_MAIN(TestDayWatcher)
#include "tst_daywatcher.moc"
