/*
 * Drives the built program end to end: each test starts a fresh Session, adds a tray host or
 * helpers as needed, runs the launcher or CWL, and then checks what the session can see. That
 * means CWL processes, the bus name, StatusNotifierItem entries and their menus, and window
 * titles. The program's effects arrive asynchronously, so most checks use QTRY_ macros to poll
 * until they hold. The main screen is recognised only by a title pattern built from today's date
 * in the default locale. Every test needs an X display; without DISPLAY the whole class is skipped
 * in initTestCase.
 */
#include "tests/e2e/session.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The bus name CWL owns while it runs. Tests check its registration to tell whether CWL is alive,
// and address method calls and introspection to it.
const QString Service = QStringLiteral("com.vantrey.CWL");

// The main screen's title names the day it shows.
QString mainScreenTitle()
{
    // Built on each call from the current date and the default locale. The escape matters because
    // a localized date may hold regex metacharacters such as "." or "(". The pattern is anchored
    // only at the start, so anything after the date still matches.
    return QStringLiteral("^Chorewell +") +
           QRegularExpression::escape(QLocale().toString(QDate::currentDate(), QStringLiteral("dddd MMMM d, yyyy")));
}

// Returns the id of the first entry with that exact label, so a duplicate label yields only the
// first. An absent label yields -1, which the Quit check rejects with quit > 0.
int entryId(const QList<Session::MenuEntry>& menu, const QString& label)
{
    for (const auto& entry : menu)
        if (entry.label == label)
            return entry.id;
    return -1;
}

// An absent label reads as not visible, so the negative checks also pass when an entry is missing
// altogether. Only the positive checks prove that an entry exists.
bool entryVisible(const QList<Session::MenuEntry>& menu, const QString& label)
{
    for (const auto& entry : menu)
        if (entry.label == label)
            return entry.visible;
    return false;
}

// The main screen's own File > Hide: open the menu on the menu bar, then the third entry ("Add New Task...",
// a separator, "Hide").
void hideThroughFileMenu(Session& session, const QString& window)
{
    // Clicks the point taken to be the File menu on the menu bar; the keys that follow assume the
    // menu is then open.
    session.clickAt(window, 20, 8);
    // The two Downs and the Return tie this helper to the menu's layout. An entry added above Hide
    // would make every hiding test pick something else.
    session.keys(window, {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
}

} // namespace

// CWL, the launcher and a tray host, each in its own process, on private session buses and a virtual display.
class TestWholeProgram : public QObject {
    Q_OBJECT

private slots:
    // Every test needs a display for CWL's windows and for the xdotool calls, so the whole class
    // is skipped without one.
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs a display: run under xvfb-run");
    }

    // CWL run directly with no launcher should only write its bus service file and exit. It must
    // leave no process, no bus name and no window behind.
    void startedOnItsOwnRegistersAndEnds()
    {
        Session session;
        QVERIFY2(session.start(), qPrintable(session.error()));
        QElapsedTimer took;
        took.start();
        // run is given a 10000 ms allowance here. The elapsed check that follows is what holds CWL
        // to under one second.
        QCOMPARE(session.run(session.cwlPath(), {}, nullptr, nullptr, 10000), 0);
        QVERIFY2(took.elapsed() < 1000, qPrintable(QString::number(took.elapsed())));

        QFile service(session.serviceFile());
        QVERIFY(service.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(service.readAll());
        // An exact comparison: the Exec path is wrapped in single quotes, and any change to keys,
        // order, quoting or the trailing newline fails.
        QCOMPARE(text, QStringLiteral("[D-BUS Service]\nName=com.vantrey.CWL\nExec='%1'\n").arg(session.cwlPath()));
        QVERIFY(session.cwlProcesses().isEmpty());
        QVERIFY(!session.bus().interface()->isServiceRegistered(Service).value());
        QVERIFY(session.windows(QStringLiteral("Chorewell")).isEmpty());
    }

    // The launcher, the icon through a StatusNotifierItem host, and every way in and out of the main screen.
    void trayLifeThroughAStatusNotifierHost()
    {
        Session session;
        QVERIFY2(session.start(), qPrintable(session.error()));
        // Starts a StatusNotifierItem host, so CWL has somewhere to register its icon.
        QVERIFY(session.startWatcher());

        QString errors;
        QCOMPARE(session.run(session.launcherPath(), {}, nullptr, &errors), 0);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        const QList<qint64> cwl = session.cwlProcesses();
        // Exactly one CWL process; this list of ids is compared again later to prove the same
        // process survives hide, reactivation and a second launch.
        QCOMPARE(cwl.size(), 1);

        // Polled, because the item reaches the host some time after the launcher has already
        // exited.
        QTRY_COMPARE(session.trayItems().size(), 1);
        const QString item = session.trayItems().first();
        QCOMPARE(session.itemToolTip(item), QStringLiteral("Chorewell"));
        QCOMPARE(session.itemProperty(item, QStringLiteral("Title")).toString(), QStringLiteral("Chorewell"));
        QCOMPARE(session.itemProperty(item, QStringLiteral("Id")).toString(), QStringLiteral("Chorewell"));

        QTRY_COMPARE(session.windows(mainScreenTitle()).size(), 1);
        const QString first = session.windows(mainScreenTitle()).first();

        // Only the ShowMainScreen methods are on the bus under CWL's name.
        QDBusMessage introspect = QDBusMessage::createMethodCall(Service, QStringLiteral("/clsChorewell"),
                                                                 QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                                                 QStringLiteral("Introspect"));
        const QString xml = session.bus().call(introspect).arguments().value(0).toString();
        // The count covers every interface at that path, so any added method anywhere on it
        // changes the number.
        QCOMPARE(xml.count(QStringLiteral("<method ")), 8); // the two ShowMainScreen plus the bus's own six
        // Requires, in this order, a ShowMainScreen with no arguments (self-closing or empty) and
        // a ShowMainScreenWithToken taking exactly two string in-arguments, then the interface's
        // end. Reordering the methods or adding a third one breaks the match.
        static const QRegularExpression ours(
            QStringLiteral("<interface name=\"com.vantrey.CWL.clsChorewell\">\\s*<method "
                           "name=\"ShowMainScreen\"\\s*(/>|>\\s*</method>)"
                           "\\s*<method name=\"ShowMainScreenWithToken\">(\\s*<arg [^>]*type=\"s\" "
                           "direction=\"in\"/>){2}\\s*</method>"
                           "\\s*</interface>"));
        QVERIFY2(ours.match(xml).hasMatch(), qPrintable(xml));
        QVERIFY(!xml.contains(QStringLiteral("<property ")));
        const QString root =
            session.bus()
                .call(QDBusMessage::createMethodCall(Service, QStringLiteral("/"),
                                                     QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                                     QStringLiteral("Introspect")))
                .arguments()
                .value(0)
                .toString();
        // The root path must expose exactly one child node, and it must be clsChorewell, so no
        // other object may be exported under the name.
        QCOMPARE(root.count(QStringLiteral("<node name=")), 1);
        QVERIFY(root.contains(QStringLiteral("<node name=\"clsChorewell\"/>")));

        // Hide: the window goes, the icon and the process stay.
        hideThroughFileMenu(session, first);
        QTRY_VERIFY(session.windows(mainScreenTitle()).isEmpty());
        QCOMPARE(session.cwlProcesses(), cwl);
        QCOMPARE(session.trayItems(), QStringList{item});
        // AboutToShow on the root id 0 is sent before each reading of the layout, as a host would
        // before showing the menu, so the entries reflect the current state.
        QVERIFY(session.callItemMenu(item, QStringLiteral("AboutToShow"), {0}).type() == QDBusMessage::ReplyMessage);
        auto menu = session.itemMenu(item);
        QVERIFY(entryVisible(menu, QStringLiteral("Show Tasks")));
        QVERIFY(!entryVisible(menu, QStringLiteral("Hide Tasks")));
        QVERIFY(entryVisible(menu, QStringLiteral("Quit")));

        // The host's primary activation stands for the double click: a fresh main screen on today.
        QCOMPARE(session.callItem(item, QStringLiteral("Activate"), {0, 0}).type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE(session.windows(mainScreenTitle()).size(), 1);
        // A different window id than before shows that activation made a new main screen rather
        // than re-showing the hidden one.
        QVERIFY(session.windows(mainScreenTitle()).first() != first);

        // Starting the launcher again reaches the same CWL.
        QCOMPARE(session.run(session.launcherPath()), 0);
        // Same process ids: the second launcher hands off to the running CWL instead of starting
        // another one.
        QCOMPARE(session.cwlProcesses(), cwl);
        QCOMPARE(session.windows(mainScreenTitle()).size(), 1);
        QCOMPARE(session.trayItems().size(), 1);

        // Quit through the item's menu ends everything.
        QVERIFY(session.callItemMenu(item, QStringLiteral("AboutToShow"), {0}).type() == QDBusMessage::ReplyMessage);
        menu = session.itemMenu(item);
        QVERIFY(entryVisible(menu, QStringLiteral("Hide Tasks")));
        QVERIFY(!entryVisible(menu, QStringLiteral("Show Tasks")));
        const int quit = entryId(menu, QStringLiteral("Quit"));
        QVERIFY(quit > 0);
        // A dbusmenu Event takes the entry id, the event name, a variant payload and a timestamp;
        // here both the payload and the timestamp are 0.
        session.callItemMenu(item, QStringLiteral("Event"),
                             {quit, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
        // Polled, because CWL exits asynchronously after the click; the tray item and the bus name
        // go with it.
        QTRY_VERIFY(session.cwlProcesses().isEmpty());
        QTRY_VERIFY(session.trayItems().isEmpty());
        QVERIFY(session.windows(mainScreenTitle()).isEmpty());
        QVERIFY(!session.bus().interface()->isServiceRegistered(Service).value());
    }

    // The rows cover whether CWL's service file exists before the launchers start, and whether the
    // bus gets the display in its environment.
    void twentyLaunchersAtOnceMakeOneCWL_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<bool>("busHasDisplay");
        QTest::newRow("the bus starts CWL") << true << true;
        QTest::newRow("not registered yet") << false << true;
        QTest::newRow("bus without a display") << true << false;
    }

    void twentyLaunchersAtOnceMakeOneCWL()
    {
        QFETCH(bool, registered);
        QFETCH(bool, busHasDisplay);
        Session session;
        QVERIFY2(session.start(busHasDisplay), qPrintable(session.error()));
        QVERIFY(session.startWatcher());
        // Running CWL alone writes its service file and exits, as the first test checks, so the
        // bus could then activate it.
        if (registered)
            QCOMPARE(session.run(session.cwlPath()), 0);

        // Kept as unique_ptr because QProcess is a QObject and can be neither copied nor moved
        // into the vector.
        std::vector<std::unique_ptr<QProcess>> launchers;
        for (int i = 0; i < 20; ++i) {
            launchers.push_back(std::make_unique<QProcess>());
            launchers.back()->setProcessEnvironment(session.environment());
            launchers.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        }
        // All twenty are started before any is waited on, so they race each other to find or start
        // CWL.
        for (auto& launcher : launchers)
            launcher->start(session.launcherPath(), {});
        for (auto& launcher : launchers) {
            QVERIFY(launcher->waitForFinished(60000));
            QCOMPARE(launcher->exitStatus(), QProcess::NormalExit);
            QCOMPARE(launcher->exitCode(), 0);
        }
        // However the race went, exactly one CWL may remain, with one icon and one main screen.
        QCOMPARE(session.cwlProcesses().size(), 1);
        QTRY_COMPARE(session.trayItems().size(), 1);
        QTRY_COMPARE(session.windows(mainScreenTitle()).size(), 1);
    }

    void noSessionBus()
    {
        Session session;
        QVERIFY2(session.start(), qPrintable(session.error()));
        QProcessEnvironment environment = session.environment();
        // Without the bus address the launcher cannot reach CWL. Dropping DISPLAY too makes it
        // report on stderr instead of showing a box, so the text can be checked here.
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        environment.remove(QStringLiteral("DISPLAY")); // from a terminal: the reason goes to stderr
        QString errors;
        // Exit code 1 marks the failure, and no CWL may have been started.
        QCOMPARE(session.run(session.launcherPath(), {}, nullptr, &errors, 30000, &environment), 1);
        QVERIFY2(errors.contains(QStringLiteral("there is no D-Bus session bus")), qPrintable(errors));
        QVERIFY(session.cwlProcesses().isEmpty());
    }

    void missingDatabaseIsReportedAndTheIconStays()
    {
        Session session;
        QVERIFY2(session.start(), qPrintable(session.error()));
        QVERIFY(session.startWatcher());
        const QString away = session.databasePath() + QStringLiteral(".away");
        // Renaming the database away makes CWL's start report it as missing, while the file can be
        // put back unchanged later.
        QVERIFY(QFile::rename(session.databasePath(), away));

        QProcess launcher;
        launcher.setProcessEnvironment(session.environment());
        launcher.start(session.launcherPath(), {});
        // The reason in a message box: answer it.
        QTRY_COMPARE_WITH_TIMEOUT(session.windows(QStringLiteral("^Chorewell$")).size(), 1, 20000);
        session.keys(session.windows(QStringLiteral("^Chorewell$")).first(), {QStringLiteral("Return")});
        QVERIFY(launcher.waitForFinished(20000));
        QCOMPARE(launcher.exitCode(), 1);
        const QString errors = QString::fromLocal8Bit(launcher.readAllStandardError());
        // The stderr report must name the missing database's path.
        QVERIFY2(errors.contains(session.databasePath()), qPrintable(errors));

        // CWL runs on with its icon, and opens the main screen once the file is back.
        QCOMPARE(session.cwlProcesses().size(), 1);
        QTRY_COMPARE(session.trayItems().size(), 1);
        QVERIFY(session.windows(mainScreenTitle()).isEmpty());

        // Asked again while the file is still missing: the running CWL's answer, in a window all the same.
        launcher.start(session.launcherPath(), {});
        QTRY_COMPARE_WITH_TIMEOUT(session.windows(QStringLiteral("^Chorewell$")).size(), 1, 20000);
        session.keys(session.windows(QStringLiteral("^Chorewell$")).first(), {QStringLiteral("Return")});
        QVERIFY(launcher.waitForFinished(20000));
        QCOMPARE(launcher.exitCode(), 1);
        const QString again = QString::fromLocal8Bit(launcher.readAllStandardError());
        QVERIFY2(again.contains(session.databasePath()), qPrintable(again));
        QTRY_COMPARE(session.cwlProcesses().size(), 1);
        QCOMPARE(session.trayItems().size(), 1);

        // With the file back in place, a plain launch now succeeds and brings up the main screen.
        // CWL runs on with a single icon throughout.
        QVERIFY(QFile::rename(away, session.databasePath()));
        QCOMPARE(session.run(session.launcherPath()), 0);
        QTRY_COMPARE(session.windows(mainScreenTitle()).size(), 1);
        QCOMPARE(session.trayItems().size(), 1);
    }

    // The launcher starts CWL itself whatever the bus would start; anyone else calling the name still gets
    // CWL from its service file.
    void theLauncherDoesNotNeedBusActivation()
    {
        Session session;
        QVERIFY2(session.start(), qPrintable(session.error()));
        QVERIFY(session.startWatcher());
        QVERIFY(QDir().mkpath(QFileInfo(session.serviceFile()).absolutePath()));
        QFile service(session.serviceFile());
        QVERIFY(service.open(QIODevice::WriteOnly));
        // A service file whose Exec always fails. The launcher still succeeds, which shows it
        // started CWL itself and did not rely on the bus activating the name.
        service.write("[D-BUS Service]\nName=com.vantrey.CWL\nExec=/bin/false\n");
        service.close();
        QString errors;
        QCOMPARE(session.run(session.launcherPath(), {}, nullptr, &errors), 0);
        QVERIFY2(errors.isEmpty(), qPrintable(errors));
        QCOMPARE(session.cwlProcesses().size(), 1);
        QTRY_COMPARE(session.windows(mainScreenTitle()).size(), 1);
        QTRY_COMPARE(session.trayItems().size(), 1);
    }

    void otherCallersStillGetCWLThroughTheBus()
    {
        Session session;
        QVERIFY2(session.start(), qPrintable(session.error()));
        QVERIFY(session.startWatcher());
        QCOMPARE(session.run(session.cwlPath()), 0);
        // CWL exited after writing its service file, so the name has no owner. The blocking call
        // succeeds only if the bus activates CWL from that file, within 30000 ms.
        const QDBusMessage reply =
            session.bus().call(QDBusMessage::createMethodCall(Service, QStringLiteral("/clsChorewell"),
                                                              QStringLiteral("com.vantrey.CWL.clsChorewell"),
                                                              QStringLiteral("ShowMainScreen")),
                               QDBus::Block, 30000);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(session.cwlProcesses().size(), 1);
        QTRY_COMPARE(session.windows(mainScreenTitle()).size(), 1);
        // The launcher reaches that same CWL.
        QCOMPARE(session.run(session.launcherPath()), 0);
        QCOMPARE(session.cwlProcesses().size(), 1);
        QCOMPARE(session.trayItems().size(), 1);
    }

    // What a CWL started by the launcher has to say goes to a file of the user's private runtime folder; a link
    // planted there is never followed (the file it points at stays as it was) and CWL starts all the same.
    void aPlantedLinkInTheRuntimeFolderIsNotFollowed()
    {
        Session session;
        QVERIFY2(session.start(), qPrintable(session.error()));
        const QString runtime = session.environment().value(QStringLiteral("XDG_RUNTIME_DIR"));
        const QString victim = session.appDir() + QStringLiteral("/precious.txt");
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me\n");
        file.close();
        // QFile::link makes a symbolic link named chorewell-CWL.log that points at the victim
        // file; the victim's contents are checked after the launch.
        QVERIFY(QFile::link(victim, runtime + QStringLiteral("/chorewell-CWL.log")));

        QCOMPARE(session.run(session.launcherPath()), 0);
        QTRY_COMPARE(session.windows(mainScreenTitle()).size(), 1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep me\n"));
    }

    void endsWhenItsBusGoes()
    {
        Session session;
        QVERIFY2(session.start(), qPrintable(session.error()));
        QCOMPARE(session.run(session.launcherPath()), 0);
        QCOMPARE(session.cwlProcesses().size(), 1);
        // Once the session bus is stopped, CWL must exit on its own within 10000 ms.
        session.stopBus();
        QTRY_VERIFY_WITH_TIMEOUT(session.cwlProcesses().isEmpty(), 10000);
    }

    // Over an XEmbed tray a real double click on the icon opens the main screen.
    // "Hide" closes the main screen only where an icon can bring it back: a StatusNotifierItem host or an XEmbed
    // tray. With neither, the window is minimized instead.
    void hideWhereTheIconCanBeSeen_data()
    {
        // The area names the helper to start: "watcher" for a StatusNotifierItem host, "trayer"
        // for an XEmbed tray, and empty for neither.
        QTest::addColumn<QString>("area");
        QTest::addColumn<bool>("closes");
        QTest::newRow("StatusNotifierItem host") << QStringLiteral("watcher") << true;
        QTest::newRow("XEmbed tray") << QStringLiteral("trayer") << true;
        QTest::newRow("none") << QString() << false;
    }

    void hideWhereTheIconCanBeSeen()
    {
        QFETCH(QString, area);
        QFETCH(bool, closes);
        Session session;
        QVERIFY2(session.start(), qPrintable(session.error()));
        // A window manager, which puts a minimized window away.
        QVERIFY(session.startHelper(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}));
        if (area == QLatin1String("watcher"))
            QVERIFY(session.startWatcher());
        else if (area == QLatin1String("trayer"))
            QVERIFY(session.startHelper(QStringLiteral("trayer"),
                                        {QStringLiteral("--SetDockType"), QStringLiteral("false")}));
        QCOMPARE(session.run(session.launcherPath()), 0);
        QTRY_COMPARE(session.windows(mainScreenTitle()).size(), 1);
        const QString window = session.windows(mainScreenTitle()).first();
        // Every window of that title, shown or not.
        auto existing = [&session] {
            QString output;
            session.run(QStringLiteral("xdotool"),
                        {QStringLiteral("search"), QStringLiteral("--name"), mainScreenTitle()}, &output);
            return output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        hideThroughFileMenu(session, window);
        QTRY_VERIFY(session.windows(mainScreenTitle()).isEmpty());
        QCOMPARE(session.cwlProcesses().size(), 1);
        // With an icon the window must be destroyed. Without one, the same window id must still
        // exist, merely put away by the window manager.
        if (closes)
            QTRY_VERIFY(existing().isEmpty());
        else
            QCOMPARE(existing(), QStringList{window});
    }

    void doubleClickOnAnXEmbedIcon()
    {
        Session session;
        QVERIFY2(session.start(), qPrintable(session.error()));
        // A 24-pixel panel along the top edge, aligned right and sized to what it holds. It is not
        // marked as a dock and reserves no strut.
        QVERIFY(session.startHelper(QStringLiteral("trayer"),
                                    {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                     QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                                     QStringLiteral("--height"), QStringLiteral("24"), QStringLiteral("--SetDockType"),
                                     QStringLiteral("false"), QStringLiteral("--SetPartialStrut"),
                                     QStringLiteral("false")}));
        QCOMPARE(session.run(session.launcherPath()), 0);
        QTRY_COMPARE(session.windows(mainScreenTitle()).size(), 1);
        hideThroughFileMenu(session, session.windows(mainScreenTitle()).first());
        QTRY_VERIFY(session.windows(mainScreenTitle()).isEmpty());
        QCOMPARE(session.cwlProcesses().size(), 1);

        // The icon sits at the right end of the panel along the top edge; it may take a moment to be embedded.
        QString geometry;
        session.run(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")}, &geometry);
        // getdisplaygeometry prints "width height", so the first space-separated field is the
        // width.
        const int width = geometry.section(QLatin1Char(' '), 0, 0).toInt();
        QVERIFY(width > 0);
        // Up to 20 tries, each waiting up to 1000 ms for the window. The point is 12 pixels from
        // the right and top edges, inside the rightmost cell of the 24-pixel panel. Each try
        // double-clicks button 1 with 80 ms between clicks, because the icon may not be embedded
        // yet.
        for (int attempt = 0; attempt < 20 && session.windows(mainScreenTitle()).isEmpty(); ++attempt) {
            session.run(QStringLiteral("xdotool"),
                        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(width - 12),
                         QStringLiteral("12"), QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                         QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
            if (QTest::qWaitFor([&] { return !session.windows(mainScreenTitle()).isEmpty(); }, 1000))
                break;
        }
        QCOMPARE(session.windows(mainScreenTitle()).size(), 1);
    }
};

// The test process itself needs no GUI application; every window it checks belongs to the
// processes it starts.
QTEST_GUILESS_MAIN(TestWholeProgram)
#include "tst_wholeprogram.moc"
