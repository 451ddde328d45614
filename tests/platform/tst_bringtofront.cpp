/*
 * Table test of startupIdTime. It reads a time only from a trailing _TIME followed by digits, and
 * gives 0 when that part is missing, not at the end, has no digits, or does not fit in 32 bits.
 */
#include "platform/gui/bringtofront.h"

#include <QtTest>

// The time of the user's action, as a launching desktop writes it into the startup notification id.
class TestBringToFront : public QObject {
    Q_OBJECT

private slots:
    void startupIdTime_data()
    {
        QTest::addColumn<QString>("startupId");
        QTest::addColumn<quint32>("time");
        QTest::newRow("a menu's id") << "xfce4-panel-1234-host-Chorewell-0_TIME2937408" << 2937408u;
        QTest::newRow("the largest time") << "a_TIME4294967295" << 4294967295u;
        // 4294967296 is one past the largest quint32, so the result is 0 instead of a wrapped
        // value.
        QTest::newRow("beyond 32 bits") << "a_TIME4294967296" << 0u;
        QTest::newRow("no time") << "kde-startup-1234" << 0u;
        QTest::newRow("_TIME inside, not at the end") << "a_TIME12-b" << 0u;
        QTest::newRow("_TIME without digits") << "a_TIME" << 0u;
        QTest::newRow("empty") << "" << 0u;
    }

    void startupIdTime()
    {
        QFETCH(QString, startupId);
        QFETCH(quint32, time);
        QCOMPARE(platform::startupIdTime(startupId), time);
    }
};

QTEST_GUILESS_MAIN(TestBringToFront)
#include "tst_bringtofront.moc"
