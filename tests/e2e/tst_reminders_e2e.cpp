#include "cwl/reminders/reminder.h"
#include "cwl/reminders/remindersettings.h"
#include "cwl/store/schema.h"
#include "cwl/store/task.h"
#include "cwl/store/taskconnection.h"
#include "platform/core/clock.h"
#include "platform/core/daywatcher.h"
#include "tests/e2e/session.h"
#include "tests/support/testdatabase.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

const QString Notifications = QStringLiteral("org.freedesktop.Notifications");

QString mainScreenTitle()
{
    return QStringLiteral("^Chorewell +") +
           QRegularExpression::escape(QLocale().toString(QDate::currentDate(), QStringLiteral("dddd MMMM d, yyyy")));
}

// The main screen's own File > Hide ("Add New Task...", a separator, "Hide").
void hideThroughFileMenu(Session& session, const QString& window)
{
    session.clickAt(window, 20, 8);
    session.keys(window, {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
}

// A real notification server (dunst) on the session's bus, with a configuration of its own: its context menu
// goes through a "dmenu" that writes the offered lines to a file and picks the line matching the text in
// another, as a user choosing from the menu would.
class NotificationServer {
public:
    bool start(Session& session)
    {
        m_session = &session;
        QFile config(m_dir.filePath(QStringLiteral("dunstrc")));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        // Notifications stay until acted on, however slow the machine.
        config.write(QStringLiteral("[global]\n    dmenu = /bin/sh -c \"tee '%1' | grep -F -f '%2' | head -n 1\"\n"
                                    "[urgency_normal]\n    timeout = 0\n")
                         .arg(menuFile(), m_dir.filePath(QStringLiteral("choice")))
                         .toUtf8());
        config.close();
        choose(QStringLiteral("nothing offered has this name"));
        if (!session.startHelper(QStringLiteral("dunst"), {QStringLiteral("-conf"), config.fileName()}))
            return false;
        return QTest::qWaitFor([&] { return session.bus().interface()->isServiceRegistered(Notifications).value(); },
                               10000);
    }

    // The context menu's next pick: the line holding this text.
    void choose(const QString& text)
    {
        QFile choice(m_dir.filePath(QStringLiteral("choice")));
        if (choice.open(QIODevice::WriteOnly))
            choice.write(text.toUtf8() + '\n');
    }

    // What the context menu offered the last time it opened.
    QStringList offered() const
    {
        QFile menu(menuFile());
        if (!menu.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(menu.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    int ctl(const QStringList& arguments, QString* output = nullptr)
    {
        return m_session->run(QStringLiteral("dunstctl"), arguments, output);
    }

    int displayed()
    {
        QString output;
        ctl({QStringLiteral("count"), QStringLiteral("displayed")}, &output);
        return output.trimmed().toInt();
    }

    // The closed notifications dunst keeps, newest first (what `dunstctl history` prints), as name → value.
    QList<QVariantMap> history()
    {
        const QDBusMessage reply = m_session->bus().call(QDBusMessage::createMethodCall(
            Notifications, QStringLiteral("/org/freedesktop/Notifications"), QStringLiteral("org.dunstproject.cmd0"),
            QStringLiteral("NotificationListHistory")));
        QList<QVariantMap> entries;
        if (reply.type() != QDBusMessage::ReplyMessage)
            return entries;
        const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QVariantMap entry;
            list >> entry;
            for (auto value = entry.begin(); value != entry.end(); ++value) {
                if (value->canConvert<QDBusVariant>())
                    *value = value->value<QDBusVariant>().variant();
            }
            entries.append(entry);
        }
        list.endArray();
        return entries;
    }

private:
    QString menuFile() const { return m_dir.filePath(QStringLiteral("offered")); }

    QTemporaryDir m_dir;
    Session* m_session = nullptr;
};

QString stateFile(Session& session)
{
    return session.environment().value(QStringLiteral("XDG_STATE_HOME")) + QStringLiteral("/Chorewell/CWL.state");
}

void addTasks(const QString& databasePath, const QDate& today)
{
    store::TaskConnection db(databasePath);
    TestDatabase::addTask(db, 1, QStringLiteral("Water the plants"), today);
    TestDatabase::addTask(db, 2, QStringLiteral("Pay the rent"), today, store::StatusSpecial);
    TestDatabase::addTask(db, 3, QStringLiteral("Done already"), today, store::StatusComplete);
    TestDatabase::addTask(db, 4, QStringLiteral("Call the plumber"), today.addDays(-1));
    TestDatabase::addTask(db, 5, QStringLiteral("Return the books"), today.addDays(-3));
    TestDatabase::addTask(db, 6, QStringLiteral("Renew the passport"), today.addDays(-40), store::StatusSpecial);
}

// A session bus like the desktop's but whose only service folder is the session's own: no notification server
// can be started on it. Gives its address, or nothing.
QString startBareBus(Session& session)
{
    QFile standard(QStringLiteral("/usr/share/dbus-1/session.conf"));
    if (!standard.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(standard.readAll());
    static const QRegularExpression serviceDirs(QStringLiteral("<standard_session_servicedirs\\s*/>"));
    if (!text.contains(serviceDirs))
        return {};
    const QString folder = session.environment().value(QStringLiteral("XDG_DATA_HOME"));
    text.replace(serviceDirs, QStringLiteral("<servicedir>%1/dbus-1/services</servicedir>").arg(folder));
    QFile config(folder + QStringLiteral("/bare-bus.conf"));
    if (!config.open(QIODevice::WriteOnly))
        return {};
    config.write(text.toUtf8());
    config.close();
    QProcess* bus = session.startHelper(QStringLiteral("dbus-daemon"),
                                        {QStringLiteral("--config-file=") + config.fileName(),
                                         QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!bus)
        return {};
    while (!bus->canReadLine()) {
        if (!bus->waitForReadyRead(10000))
            return {};
    }
    return QString::fromLocal8Bit(bus->readLine()).trimmed();
}

void endCWL(Session& session)
{
    for (qint64 pid : session.cwlProcesses())
        ::kill(pid_t(pid), SIGTERM);
    QTRY_VERIFY(session.cwlProcesses().isEmpty());
}

} // namespace

// Reminders through a real notification server: CWL as a whole program, and the reminder on its own where the
// day has to change.
class TestRemindersE2E : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs a display: run under tests/e2e/run-isolated");
    }

    void cleanup() { platform::Clock::reset(); }

    // At start the server shows what is due, with its actions; the actions bring up the main screen and the
    // past-due list; a second start the same day says nothing.
    void startOfDayReminderAndItsActions()
    {
        Session session;
        QVERIFY2(session.start(), qPrintable(session.error()));
        // A notification area, so "Hide" closes the main screen (without one it goes to the task bar instead).
        QVERIFY(session.startWatcher());
        addTasks(session.databasePath(), QDate::currentDate());
        NotificationServer server;
        QVERIFY(server.start(session));

        QCOMPARE(session.run(session.launcherPath()), 0);
        QTRY_COMPARE(session.windows(mainScreenTitle()).size(), 1);
        QTRY_COMPARE(server.displayed(), 1);

        // The context menu lists the actions (the id in each line is the server's).
        QCOMPARE(server.ctl({QStringLiteral("context")}), 0);
        QTRY_COMPARE(server.offered().size(), 3);
        const QString offered = server.offered().join(QLatin1Char('\n'));
        static const QRegularExpression line(QStringLiteral("^#(.+) \\(Chorewell\\) \\[\\d+,([a-z-]+)\\]$"),
                                             QRegularExpression::MultilineOption);
        QStringList actions;
        for (auto match = line.globalMatch(offered); match.hasNext();) {
            const auto found = match.next();
            actions << found.captured(2) + QLatin1Char('=') + found.captured(1);
        }
        actions.sort();
        QCOMPARE(actions,
                 (QStringList{QStringLiteral("default=Show Tasks"), QStringLiteral("show-past-due=Show Past Due"),
                              QStringLiteral("show-tasks=Show Tasks")}));
        QCOMPARE(server.displayed(), 1);

        // The default action (a click on the notification) brings back the hidden main screen.
        hideThroughFileMenu(session, session.windows(mainScreenTitle()).first());
        QTRY_VERIFY(session.windows(mainScreenTitle()).isEmpty());
        QCOMPARE(server.ctl({QStringLiteral("action"), QStringLiteral("0")}), 0);
        QTRY_COMPARE(session.windows(mainScreenTitle()).size(), 1);

        // What it showed.
        QTRY_COMPARE(server.history().size(), 1);
        const QVariantMap shown = server.history().first();
        QCOMPARE(shown.value(QStringLiteral("appname")).toString(), QStringLiteral("Chorewell"));
        QCOMPARE(shown.value(QStringLiteral("summary")).toString(), QStringLiteral("Chorewell"));
        QCOMPARE(shown.value(QStringLiteral("body")).toString(), QStringLiteral("2 tasks due today, 3 past due"));
        QCOMPARE(QSettings(stateFile(session), QSettings::IniFormat).value("Reminders/LastDayTold").toString(),
                 QDate::currentDate().toString(Qt::ISODate));

        // Started again the same day: the main screen, and no second reminder.
        endCWL(session);
        QCOMPARE(session.run(session.launcherPath()), 0);
        QTRY_COMPARE(session.windows(mainScreenTitle()).size(), 1);
        QTest::qWait(1500);
        QCOMPARE(server.displayed(), 0);
        QCOMPARE(server.history().size(), 1);

        // A day not told yet: "Show Past Due" opens the past-due list over the main screen.
        QSettings(stateFile(session), QSettings::IniFormat).remove("Reminders/LastDayTold");
        endCWL(session);
        QCOMPARE(session.run(session.launcherPath()), 0);
        QTRY_COMPARE(server.displayed(), 1);
        hideThroughFileMenu(session, session.windows(mainScreenTitle()).first());
        QTRY_VERIFY(session.windows(mainScreenTitle()).isEmpty());
        server.choose(QStringLiteral("show-past-due]"));
        QCOMPARE(server.ctl({QStringLiteral("context")}), 0);
        QTRY_COMPARE(session.windows(QStringLiteral("^Past Due Tasks$")).size(), 1);
        QCOMPARE(session.windows(mainScreenTitle()).size(), 1);
        session.keys(session.windows(QStringLiteral("^Past Due Tasks$")).first(), {QStringLiteral("Escape")});
        QTRY_VERIFY(session.windows(QStringLiteral("^Past Due Tasks$")).isEmpty());

        // And "Show Tasks" from the menu.
        QSettings(stateFile(session), QSettings::IniFormat).remove("Reminders/LastDayTold");
        endCWL(session);
        QCOMPARE(session.run(session.launcherPath()), 0);
        QTRY_COMPARE(server.displayed(), 1);
        hideThroughFileMenu(session, session.windows(mainScreenTitle()).first());
        QTRY_VERIFY(session.windows(mainScreenTitle()).isEmpty());
        server.choose(QStringLiteral("show-tasks]"));
        QCOMPARE(server.ctl({QStringLiteral("context")}), 0);
        QTRY_COMPARE(session.windows(mainScreenTitle()).size(), 1);
        QVERIFY(session.windows(QStringLiteral("^Past Due Tasks$")).isEmpty());
    }

    // No notification service on the bus, or one that cannot start: CWL works as ever, shows no error, and the
    // day stays untold so a later start tries again.
    void withoutAWorkingServer_data()
    {
        QTest::addColumn<bool>("serviceInstalled");
        QTest::newRow("none on the bus") << false;
        QTest::newRow("one that fails to start") << true;
    }

    void withoutAWorkingServer()
    {
        QFETCH(bool, serviceInstalled);
        Session session;
        // The installed dunst cannot start on a bus without a display. A bus of our own that knows no services
        // but the session's own folder has none at all.
        QVERIFY2(session.start(/*busHasDisplay=*/!serviceInstalled), qPrintable(session.error()));
        addTasks(session.databasePath(), QDate::currentDate());
        QProcessEnvironment environment = session.environment();
        QDBusConnection bus = session.bus();
        if (!serviceInstalled) {
            const QString address = startBareBus(session);
            QVERIFY(!address.isEmpty());
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
            bus = QDBusConnection::connectToBus(address, QStringLiteral("bare"));
            QVERIFY(bus.isConnected());
        }

        QString errors;
        QCOMPARE(session.run(session.launcherPath(), {}, nullptr, &errors, 30000, &environment), 0);
        QTRY_COMPARE(session.windows(mainScreenTitle()).size(), 1);
        QTest::qWait(1500);
        QCOMPARE(session.cwlProcesses().size(), 1);
        QVERIFY(session.windows(QStringLiteral("^(CWL|Chorewell)$")).isEmpty());
        QVERIFY(bus.interface()->isServiceRegistered(QStringLiteral("com.vantrey.CWL")).value());
        QVERIFY(!bus.interface()->isServiceRegistered(Notifications).value());
        QVERIFY(!QSettings(stateFile(session), QSettings::IniFormat).contains("Reminders/LastDayTold"));
        QDBusConnection::disconnectFromBus(QStringLiteral("bare"));
    }

    // Midnight: the next day's reminder replaces the one on display instead of stacking; the same day is not
    // told twice; its default action asks for the main screen.
    void dayChangeReplacesTheReminder()
    {
        Session session;
        QVERIFY2(session.start(), qPrintable(session.error()));
        const QDate monday(2004, 1, 5);
        TestDatabase file;
        addTasks(file.path(), monday);
        QTemporaryDir config;
        NotificationServer server;
        QVERIFY(server.start(session));

        platform::Clock::setFixed(QDateTime(monday, QTime(23, 59)));
        platform::DayWatcher::instance().check();
        int shown = 0;
        reminders::Reminder reminder([&shown](const platform::Activation&) { ++shown; });
        reminder.setBus(session.bus());
        reminder.setDatabasePath(file.path());
        reminder.setSettings(reminders::ReminderSettings(config.filePath(QStringLiteral("CWL.conf")),
                                                         config.filePath(QStringLiteral("CWL.state"))));
        QSignalSpy reminded(&reminder, &reminders::Reminder::reminded);
        QSignalSpy skipped(&reminder, &reminders::Reminder::skipped);
        reminder.start();
        QVERIFY(reminded.wait(10000));
        const uint first = reminded.takeFirst().at(0).toUInt();
        QVERIFY(first != 0);
        QTRY_COMPARE(server.displayed(), 1);

        reminder.remind();
        QCOMPARE(skipped.size(), 1);

        platform::Clock::setFixed(QDateTime(monday.addDays(1), QTime(0, 0, 5)));
        platform::DayWatcher::instance().check();
        QVERIFY(reminded.wait(10000));
        QCOMPARE(reminded.takeFirst().at(0).toUInt(), first);
        QCOMPARE(server.displayed(), 1);

        QCOMPARE(server.ctl({QStringLiteral("action"), QStringLiteral("0")}), 0);
        QTRY_COMPARE(shown, 1);
        QTRY_COMPARE(server.history().size(), 1);
        QCOMPARE(server.history().first().value(QStringLiteral("body")).toString(), QStringLiteral("5 tasks past due"));
        QCOMPARE(reminders::ReminderSettings(config.filePath(QStringLiteral("CWL.conf")),
                                             config.filePath(QStringLiteral("CWL.state")))
                     .lastDayTold(),
                 monday.addDays(1));
    }
};

QTEST_MAIN(TestRemindersE2E)
#include "tst_reminders_e2e.moc"
