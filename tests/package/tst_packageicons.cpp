#include "cwl/resources/draw/icondrawing.h"

#include <QtTest>

namespace {

bool isNumberRed(const QColor& c)
{
    return c.alpha() > 128 && c.red() > 150 && c.green() < 90 && c.blue() < 90;
}

// The red pixels' 4-connected groups, each as its bounding box, left to right.
QList<QRect> redShapes(const QImage& image)
{
    QList<QRect> shapes;
    QList<bool> seen(image.width() * image.height(), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[y * image.width() + x] || !isNumberRed(image.pixelColor(x, y)))
                continue;
            QRect box(x, y, 1, 1);
            QList<QPoint> open{{x, y}};
            seen[y * image.width() + x] = true;
            while (!open.isEmpty()) {
                const QPoint p = open.takeLast();
                box |= QRect(p, QSize(1, 1));
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = p + step;
                    if (!image.rect().contains(n) || seen[n.y() * image.width() + n.x()] ||
                        !isNumberRed(image.pixelColor(n)))
                        continue;
                    seen[n.y() * image.width() + n.x()] = true;
                    open.append(n);
                }
            }
            shapes.append(box);
        }
    }
    std::sort(shapes.begin(), shapes.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    return shapes;
}

} // namespace

// The icons the package installs are drawn at each size, not scaled: the red day number must sit whole on its
// page at every one of them, with page to spare on either side (a number too wide for the page is cut off at its
// edges, which shows at once in a menu), and where the icon is as small as a panel's it must still read as two
// digits rather than a smudge.
class TestPackageIcons : public QObject {
    Q_OBJECT

private slots:
    void dayNumberStaysOnItsPage_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("left"); // the number's room on its page, in pixels
        QTest::addColumn<qreal>("right");
        // Small: one page inside a one-pixel outline.
        for (int size : {16, 22, 24})
            QTest::newRow(qPrintable(QString::number(size))) << size << 1.0 << size - 2.0;
        // Larger: the right page runs from 16 to 30.5 of 32 units.
        for (int size : {32, 48, 64, 128, 256}) {
            const qreal s = size / 32.0;
            QTest::newRow(qPrintable(QString::number(size))) << size << 16 * s + 1 << 30.5 * s - 1;
        }
    }

    void dayNumberStaysOnItsPage()
    {
        QFETCH(int, size);
        QFETCH(qreal, left);
        QFETCH(qreal, right);
        const QImage image = resources::drawing::dayPlanner(size);
        QCOMPARE(image.size(), QSize(size, size));
        int red = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                if (isNumberRed(image.pixelColor(x, y))) {
                    ++red;
                    QVERIFY2(x >= left && x <= right, qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
                }
            }
        }
        QVERIFY(red > 0);
    }

    // At panel sizes the number is two separate digits, each of solid pixels and more than half the icon tall:
    // a blurred or merged number fails.
    void smallDayNumberReadsAsTwoDigits_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }

    void smallDayNumberReadsAsTwoDigits()
    {
        QFETCH(int, size);
        const QImage image = resources::drawing::dayPlanner(size);
        const QList<QRect> digits = redShapes(image);
        QCOMPARE(digits.size(), 2);
        for (const QRect& digit : digits) {
            QVERIFY2(digit.height() * 2 > size,
                     qPrintable(QStringLiteral("a digit %1 pixels tall").arg(digit.height())));
            for (int y = digit.top(); y <= digit.bottom(); ++y) {
                for (int x = digit.left(); x <= digit.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Ink or paper, nothing between.
                    QVERIFY2(isNumberRed(c) || (c.red() > 200 && c.green() > 200),
                             qPrintable(QStringLiteral("a blended pixel at %1,%2").arg(x).arg(y)));
                }
            }
        }
    }
};

QTEST_MAIN(TestPackageIcons)
#include "tst_packageicons.moc"
