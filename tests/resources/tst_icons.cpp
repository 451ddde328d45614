#include "cwl/resources/draw/icondrawing.h"
#include "cwl/resources/icons.h"
#include "platform/core/appid.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace drawing = resources::drawing;

// The programs show the pictures the build drew, unchanged, at every size a window or panel asks for; the
// notification area's icon comes from the theme where one is installed.
class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void compiledInIconsAreTheDrawnOnes_data()
    {
        QTest::addColumn<QString>("status"); // empty: the day planner
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64}) {
            for (const char* status : {"", "SPECIAL", "COMPLETE", "INCOMPLETE"})
                QTest::addRow("%s %d", *status ? status : "day planner", size) << QString(status) << size;
        }
    }

    void compiledInIconsAreTheDrawnOnes()
    {
        QFETCH(QString, status);
        QFETCH(int, size);
        const QIcon icon = status.isEmpty() ? resources::dayPlannerIcon() : resources::statusIcon(status);
        const QImage drawn = status.isEmpty() ? drawing::dayPlanner(size) : drawing::statusPicture(status, size);
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        QCOMPARE(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
    }

    void unknownStatusHasNoIcon() { QVERIFY(resources::statusIcon("unknown").isNull()); }

    // The symbolic icon is the page with the number cut out: rendered at its own 16 pixels, the digits' cells are
    // empty and the paper around them is ink.
    void symbolicIconCutsTheNumberOut_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<bool>("ink");
        QTest::newRow("left edge of the page") << QPoint(0, 10) << true;
        QTest::newRow("below the number") << QPoint(8, 15) << true;
        QTest::newRow("binding ring") << QPoint(3, 2) << true;
        QTest::newRow("beside the rings") << QPoint(8, 1) << false;
        QTest::newRow("stem of the 1") << QPoint(3, 7) << false;
        QTest::newRow("beside the stem") << QPoint(5, 9) << true;
        QTest::newRow("top bar of the 5") << QPoint(13, 5) << false;
        QTest::newRow("inside the 5's upper bowl") << QPoint(11, 7) << true;
    }

    void symbolicIconCutsTheNumberOut()
    {
        QFETCH(QPoint, pixel);
        QFETCH(bool, ink);
        QSvgRenderer svg(drawing::symbolicSvg());
        QVERIFY(svg.isValid());
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        QCOMPARE(qAlpha(image.pixel(pixel)) > 200, ink);
        QCOMPARE(qAlpha(image.pixel(pixel)) < 50, !ink);
    }

    // Installed in the hicolor theme, the symbolic icon is used by its name (which a StatusNotifierItem host
    // loads and recolours itself); the pixels given with it are the day planner's.
    void trayIconFromTheThemeOrOurOwn()
    {
        QTemporaryDir themes;
        const QString symbolic = themes.filePath("hicolor/symbolic/apps/" + platform::SymbolicIconName + ".svg");
        QVERIFY(QDir().mkpath(QFileInfo(symbolic).path()));
        QFile index(themes.filePath("hicolor/index.theme"));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Hicolor\nDirectories=symbolic/apps\n\n"
                    "[symbolic/apps]\nMinSize=8\nSize=16\nMaxSize=512\nContext=Applications\nType=Scalable\n");
        index.close();
        QFile svg(symbolic);
        QVERIFY(svg.open(QIODevice::WriteOnly));
        svg.write(drawing::symbolicSvg());
        svg.close();

        // The offscreen platform names no theme; a desktop names its own, which falls back to hicolor.
        const QStringList searchPaths = QIcon::themeSearchPaths();
        const QString theme = QIcon::themeName();
        if (theme.isEmpty())
            QIcon::setThemeName("hicolor");
        QIcon::setThemeSearchPaths({themes.path()});
        // Looked for under the search paths of the moment.
        const QIcon themed = resources::trayIcon();
        QIcon::setThemeSearchPaths({themes.filePath("none")});
        const QIcon own = resources::trayIcon();
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(theme);

        QCOMPARE(themed.name(), platform::SymbolicIconName);
        QVERIFY(own.name().isEmpty());
        // The pixels are the day planner's either way.
        for (const QIcon& icon : {themed, own}) {
            QVERIFY(!icon.isNull());
            QCOMPARE(icon.pixmap(22).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     drawing::dayPlanner(22));
        }
    }
};

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
