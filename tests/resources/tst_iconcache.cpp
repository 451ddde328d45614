#include "cwl/resources/iconcache.h"
#include "cwl/resources/icons.h"

#include <QPainter>
#include <QtTest>

using resources::IconCache;

namespace {

const QList<int> Sizes{16, 24, 32, 48, 64};

// Pictures with antialiased, half-transparent edges and text (the program's own icon), counting how often each is
// drawn. The program's icons themselves are left alone until the last test.
QList<IconCache::Draw> countedDraws(int& drawn)
{
    return {[&drawn](int size) {
                ++drawn;
                return resources::dayPlannerPixmap(size).toImage();
            },
            [&drawn](int size) {
                ++drawn;
                QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setBrush(QColor(20, 120, 200, 140));
                painter.drawEllipse(QRectF(0.5, 0.5, size - 1.3, size - 2.1));
                return image;
            }};
}

} // namespace

class TestIconCache : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString file() const { return m_dir.filePath("cache/icons.cache"); }

private slots:
    void init() { QDir(m_dir.path()).removeRecursively(), QDir().mkpath(m_dir.path()); }

    // What the second start reads is what the first one drew, to the pixel (alpha included).
    void drawnOnceThenReadExactly()
    {
        int drawn = 0;
        const QList<QList<QImage>> first = IconCache(file(), "build 1").pictures(Sizes, countedDraws(drawn));
        QCOMPARE(drawn, 2 * Sizes.size());
        QVERIFY(QFile::exists(file()));

        drawn = 0;
        const QList<QList<QImage>> second = IconCache(file(), "build 1").pictures(Sizes, countedDraws(drawn));
        QCOMPARE(drawn, 0);
        QCOMPARE(second.size(), 2);
        for (qsizetype picture = 0; picture < 2; ++picture) {
            for (qsizetype i = 0; i < Sizes.size(); ++i) {
                QCOMPARE(second[picture][i].size(), QSize(Sizes[i], Sizes[i]));
                QCOMPARE(second[picture][i], first[picture][i]);
            }
        }
    }

    void drawnAgainWhenTheFileDoesNotFit_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<int>("cut");      // bytes taken off the end of the file (negative: added)
        QTest::addColumn<int>("scribble"); // where one byte of the header is changed (-1: nowhere)

        QTest::newRow("another build") << QByteArray("build 2") << Sizes << 0 << -1;
        QTest::newRow("other sizes") << QByteArray("build 1") << QList<int>{16, 32} << 0 << -1;
        QTest::newRow("cut short") << QByteArray("build 1") << Sizes << 1 << -1;
        QTest::newRow("longer") << QByteArray("build 1") << Sizes << -1 << -1;
        QTest::newRow("header changed") << QByteArray("build 1") << Sizes << 0 << 3;
        QTest::newRow("empty") << QByteArray("build 1") << Sizes << 1 << -2;
    }

    void drawnAgainWhenTheFileDoesNotFit()
    {
        QFETCH(QByteArray, key);
        QFETCH(QList<int>, sizes);
        QFETCH(int, cut);
        QFETCH(int, scribble);
        int drawn = 0;
        IconCache(file(), "build 1").pictures(Sizes, countedDraws(drawn));
        QFile cache(file());
        QVERIFY(cache.open(QIODevice::ReadWrite));
        QByteArray data = cache.readAll();
        if (scribble == -2)
            data.clear();
        else if (cut >= 0)
            data.chop(cut);
        else
            data.append(QByteArray(-cut, 'x'));
        if (scribble >= 0)
            data[scribble] = data[scribble] ^ 1;
        QVERIFY(cache.resize(0));
        cache.write(data);
        cache.close();

        drawn = 0;
        const QList<QList<QImage>> pictures = IconCache(file(), key).pictures(sizes, countedDraws(drawn));
        QCOMPARE(drawn, 2 * sizes.size());
        QCOMPARE(pictures[0].size(), sizes.size());
        QCOMPARE(pictures[1].last().size(), QSize(sizes.last(), sizes.last()));
        // ... and written again for the next start.
        drawn = 0;
        IconCache(file(), key).pictures(sizes, countedDraws(drawn));
        QCOMPARE(drawn, 0);
    }

    void aCacheThatCannotBeWrittenOnlyMeansDrawing()
    {
        QFile blocker(m_dir.filePath("cache"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the cache's folder should be
        blocker.close();
        for (int start = 0; start < 2; ++start) {
            int drawn = 0;
            const QList<QList<QImage>> pictures = IconCache(file(), "build 1").pictures(Sizes, countedDraws(drawn));
            QCOMPARE(drawn, 2 * Sizes.size());
            QCOMPARE(pictures[0][2], resources::dayPlannerPixmap(32).toImage());
        }
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"cache"});
    }

    // The program's icons, once it asks for the cache: kept under the user's cache folder, and the same
    // pictures as drawn.
    void programIconsComeThroughTheUsersCache()
    {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.path()));
        resources::keepIconsInCache();
        const QIcon icon = resources::dayPlannerIcon();
        QVERIFY(QFile::exists(m_dir.filePath("Chorewell/icons.cache")));
        for (const int size : Sizes)
            QCOMPARE(icon.pixmap(size, size).toImage(), resources::dayPlannerPixmap(size).toImage());
        QCOMPARE(resources::statusIcon("COMPLETE").availableSizes().size(), Sizes.size());
        QVERIFY(resources::statusIcon("unknown").isNull());
    }
};

QTEST_MAIN(TestIconCache)
#include "tst_iconcache.moc"
