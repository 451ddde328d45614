#include "platform/gui/firstpaint.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

class Window : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Qt::white);
        ++paints;
    }
};

} // namespace

// The first paint is once per process, so the whole story is one test, in order.
class TestFirstPaint : public QObject {
    Q_OBJECT

private slots:
    void runsAfterTheFirstPaintOnce()
    {
        Window window;
        QList<QString> ran;
        int paintsSeenByWaiter = -1;
        platform::afterFirstPaint(this, [&] {
            ran << QStringLiteral("waiter");
            paintsSeenByWaiter = window.paints;
        });
        auto gone = std::make_unique<QObject>();
        platform::afterFirstPaint(gone.get(), [&] { ran << QStringLiteral("gone"); });
        gone.reset();
        platform::afterFirstPaint(
            this, [&] { ran << QStringLiteral("impatient"); }, 50ms);

        // No window yet: only the one with a longest wait runs, when that wait is over.
        QTest::qWait(150);
        QCOMPARE(ran, QStringList{QStringLiteral("impatient")});

        // The first paint: the waiter runs after it has been painted, the one whose context went never does, and
        // the impatient one does not run twice.
        window.show();
        QTRY_COMPARE(ran.size(), 2);
        QCOMPARE(ran.last(), QStringLiteral("waiter"));
        QVERIFY(paintsSeenByWaiter >= 1);
        QTest::qWait(100);
        QCOMPARE(ran.size(), 2);

        // Asked after the first paint: at the next turn of the event loop, not inside the call.
        platform::afterFirstPaint(this, [&] { ran << QStringLiteral("late"); });
        QCOMPARE(ran.size(), 2);
        QTRY_COMPARE(ran.last(), QStringLiteral("late"));
    }
};

QTEST_MAIN(TestFirstPaint)
#include "tst_firstpaint.moc"
