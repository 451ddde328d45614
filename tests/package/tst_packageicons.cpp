#include "cwl/resources/icons.h"

#include <QtTest>

// The icons the package installs are drawn at each size, not scaled: the red day number must sit whole on the
// right page at every one of them, with page to spare on either side (a number too wide for the page is cut
// off at its edges, which shows at once in a menu).
class TestPackageIcons : public QObject {
    Q_OBJECT

private slots:
    void dayNumberStaysOnItsPage_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }

    void dayNumberStaysOnItsPage()
    {
        QFETCH(int, size);
        const QImage image = resources::dayPlannerPixmap(size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        const qreal s = size / 32.0;
        // The right page runs from 16 to 30.5 units.
        const qreal left = 16 * s + 1, right = 30.5 * s - 1;
        int red = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() > 128 && c.red() > 150 && c.green() < 90 && c.blue() < 90) {
                    ++red;
                    QVERIFY2(x >= left && x <= right, qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
                }
            }
        }
        QVERIFY(red > 0);
    }
};

QTEST_MAIN(TestPackageIcons)
#include "tst_packageicons.moc"
