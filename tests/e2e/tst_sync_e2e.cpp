// Sync and calendar files in the whole program: CWL started by the launcher on a virtual display, the account set up
// from the command line, the password in a real gnome-keyring on the session's bus, a real Radicale on loopback.
#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "tests/e2e/session.h"
#include "tests/support/radicale.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

namespace {

QString mainScreenTitle()
{
    return QStringLiteral("^Chorewell +") +
           QRegularExpression::escape(QLocale().toString(QDate::currentDate(), QStringLiteral("dddd MMMM d, yyyy")));
}

// gnome-keyring-daemon on the session's bus, its login collection unlocked, owning org.freedesktop.secrets before
// anything asks for it (so the bus never starts a locked one).
bool startKeyring(Session& session, QProcess& keyring)
{
    keyring.setProcessEnvironment(session.environment());
    keyring.setStandardOutputFile(QProcess::nullDevice());
    keyring.setStandardErrorFile(QProcess::nullDevice());
    keyring.start(QStringLiteral("gnome-keyring-daemon"),
                  {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    if (!keyring.waitForStarted(10000))
        return false;
    keyring.write("login password");
    keyring.waitForBytesWritten(10000);
    keyring.closeWriteChannel();
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (session.bus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value())
            return true;
        QTest::qWait(50);
    }
    return false;
}

// Extras' item at index (0 is "Show Help") from the keyboard: F10 opens the first menu, Right moves on to the next
// menu with its first item chosen, Down to the item.
void chooseExtrasItem(Session& session, int index)
{
    QStringList keys = {QStringLiteral("F10"), QStringLiteral("Right"), QStringLiteral("Right")};
    for (int i = 0; i < index; ++i)
        keys << QStringLiteral("Down");
    keys << QStringLiteral("Return");
    session.keys(session.windows(mainScreenTitle()).first(), keys);
}

// Extras' items, as the main screen lists them (separators left out).
enum ExtrasItem { ExportTasks = 4, ImportTasks = 5, SyncSettings = 7 };

} // namespace

class TestSyncE2E : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs a display: run under tests/e2e/run-isolated");
    }

    // A task the server had comes down soon after CWL starts; a task typed into the main screen goes up a few
    // seconds later; the outcome is kept as the last sync, and the tray's tooltip is left as it was.
    void cwlSyncsShortlyAfterAChange()
    {
        Session session;
        QVERIFY2(session.start(), qPrintable(session.error()));
        QProcess keyring;
        QVERIFY(startKeyring(session, keyring));
        RadicaleServer server;
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        const QUrl tasks = server.makeTaskList(QStringLiteral("tasks"), QStringLiteral("Tasks"));
        QVERIFY(!tasks.isEmpty());
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
        QCOMPARE(
            server
                .request("PUT", tasks.resolved(QUrl(QStringLiteral("from-phone.ics"))),
                         "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VTODO\r\nUID:from-phone\r\n"
                         "DTSTAMP:20260101T000000Z\r\nSUMMARY:Buy stamps\r\nDUE;VALUE=DATE:" +
                             today.toLatin1() + "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
                         {{"Content-Type", "text/calendar"}})
                .status,
            201);

        for (const char* program : {CHOREWELL_CLI, CHOREWELL_SYNC})
            QVERIFY(QFile::copy(QString::fromLocal8Bit(program),
                                session.appDir() + QLatin1Char('/') +
                                    QFileInfo(QString::fromLocal8Bit(program)).fileName()));
        QProcess setup;
        setup.setProcessEnvironment(session.environment());
        setup.start(session.launcherPath(),
                    {QStringLiteral("sync"), QStringLiteral("--setup"), tasks.toString(), server.user()});
        setup.write(server.password().toUtf8() + '\n');
        setup.closeWriteChannel();
        QVERIFY(setup.waitForFinished(60000));
        QVERIFY2(setup.exitCode() == 0, setup.readAllStandardError().constData());

        QVERIFY(session.startWatcher());
        QCOMPARE(session.run(session.launcherPath()), 0);
        QTRY_COMPARE_WITH_TIMEOUT(session.windows(mainScreenTitle()).size(), 1, 20000);
        QTRY_COMPARE(session.trayItems().size(), 1);
        const QString item = session.trayItems().first();
        const QString tooltip = session.itemToolTip(item);

        session.keys(session.windows(mainScreenTitle()).first(), {QStringLiteral("ctrl+n")});
        QTRY_COMPARE_WITH_TIMEOUT(session.windows(QStringLiteral("^New Task$")).size(), 1, 10000);
        session.keys(session.windows(QStringLiteral("^New Task$")).first(),
                     {QStringLiteral("S"), QStringLiteral("w"), QStringLiteral("e"), QStringLiteral("e"),
                      QStringLiteral("p"), QStringLiteral("Return")});

        const auto serverHasIt = [&] {
            for (const QByteArray& text : server.items(tasks))
                if (text.contains("SUMMARY:Sweep"))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(serverHasIt(), 30000);
        const QString settings =
            session.environment().value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/Chorewell/CWL.conf");
        const QString state =
            session.environment().value(QStringLiteral("XDG_STATE_HOME")) + QStringLiteral("/Chorewell/CWL.state");
        // The task the server had came down (in the sync after the start, or with the new one's).
        QTRY_VERIFY_WITH_TIMEOUT(QSettings(state, QSettings::IniFormat)
                                     .value("Sync/LastResult")
                                     .toString()
                                     .startsWith(QStringLiteral("1 sent, ")),
                                 30000);
        QVERIFY(QSettings(state, QSettings::IniFormat).value("Sync/LastOk").toBool());
        QFile settingsFile(settings);
        QVERIFY(settingsFile.open(QIODevice::ReadOnly));
        QVERIFY(!settingsFile.readAll().contains(server.password().toUtf8()));
        {
            store::TaskConnection db(session.databasePath());
            QStringList titles;
            for (const store::Task& task : store::AppFunctions::DayTasks(db, QDate::currentDate()))
                titles << task.title;
            titles.sort();
            QCOMPARE(titles, (QStringList{QStringLiteral("Buy stamps"), QStringLiteral("Sweep")}));
        }
        QCOMPARE(session.itemToolTip(item), tooltip);

        // Quit through the item's menu: CWL ends cleanly with its sync schedule, network and task file.
        QVERIFY(session.callItemMenu(item, QStringLiteral("AboutToShow"), {0}).type() == QDBusMessage::ReplyMessage);
        int quit = -1;
        for (const Session::MenuEntry& entry : session.itemMenu(item))
            if (entry.label == QLatin1String("Quit"))
                quit = entry.id;
        QVERIFY(quit > 0);
        session.callItemMenu(item, QStringLiteral("Event"),
                             {quit, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
        QTRY_VERIFY(session.cwlProcesses().isEmpty());
        QFile log(session.environment().value(QStringLiteral("XDG_RUNTIME_DIR")) + "/chorewell-CWL.log");
        // What CWL wrote to its standard streams: nothing went wrong, and no password anywhere.
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(log.readAll()), QString());
        keyring.kill();
        keyring.waitForFinished();
    }
    // Extras' "Export Tasks...", "Import Tasks..." and "Sync Settings..." in a CWL with no account.
    void calendarFilesAndSyncSettingsFromExtras()
    {
        Session session;
        QVERIFY2(session.start(), qPrintable(session.error()));
        const QDate today = QDate::currentDate();
        {
            store::TaskConnection db(session.databasePath());
            store::AppFunctions::AddTask(db, {0, "Water the plants", "", today, store::StatusIncomplete});
        }
        const QString documents = session.environment().value(QStringLiteral("HOME")) + QStringLiteral("/Documents");
        QVERIFY(QDir().mkpath(documents));

        QVERIFY(session.startWatcher());
        QCOMPARE(session.run(session.launcherPath()), 0);
        QTRY_COMPARE_WITH_TIMEOUT(session.windows(mainScreenTitle()).size(), 1, 20000);
        QCOMPARE(session.cwlProcesses().size(), 1);
        const qint64 cwl = session.cwlProcesses().first();

        // Export: the desktop's dialog proposes Documents/Chorewell.ics; its report closes with Return.
        chooseExtrasItem(session, ExportTasks);
        QTRY_COMPARE_WITH_TIMEOUT(session.windows(QStringLiteral("^Export Tasks$")).size(), 1, 10000);
        session.keys(session.windows(QStringLiteral("^Export Tasks$")).first(), {QStringLiteral("Return")});
        const QString exported = documents + QStringLiteral("/Chorewell.ics");
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(exported), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(session.windows(QStringLiteral("^CWL$")).size(), 1, 10000);
        session.keys(session.windows(QStringLiteral("^CWL$")).first(), {QStringLiteral("Return")});
        QTRY_COMPARE(session.windows(QStringLiteral("^CWL$")).size(), 0);

        // Import the file back with the task renamed: the task file has the new title.
        QFile file(exported);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray calendar = file.readAll();
        file.close();
        QVERIFY(calendar.contains("SUMMARY:Water the plants"));
        calendar.replace("SUMMARY:Water the plants", "SUMMARY:Water the ferns");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(calendar);
        file.close();
        chooseExtrasItem(session, ImportTasks);
        QTRY_COMPARE_WITH_TIMEOUT(session.windows(QStringLiteral("^Import Tasks$")).size(), 1, 10000);
        session.run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                                                QStringLiteral("Chorewell.ics")});
        session.keys(session.windows(QStringLiteral("^Import Tasks$")).first(), {QStringLiteral("Return")});
        const auto title = [&] {
            store::TaskConnection db(session.databasePath());
            const auto tasks = store::AppFunctions::DayTasks(db, today);
            return tasks.size() == 1 ? tasks.first().title : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(title(), QStringLiteral("Water the ferns"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(session.windows(QStringLiteral("^CWL$")).size(), 1, 10000);
        session.keys(session.windows(QStringLiteral("^CWL$")).first(), {QStringLiteral("Return")});
        QTRY_COMPARE(session.windows(QStringLiteral("^CWL$")).size(), 0);

        chooseExtrasItem(session, SyncSettings);
        QTRY_COMPARE_WITH_TIMEOUT(session.windows(QStringLiteral("^Sync Settings$")).size(), 1, 10000);
        QCOMPARE(session.cwlProcesses(), QList<qint64>{cwl});
    }

    // A configured account syncs by itself shortly after CWL starts: the last sync's outcome says how it went (nobody
    // listens at that address), and "Sync Settings..." opens.
    void scheduleStartsWithCWL()
    {
        Session session;
        QVERIFY2(session.start(), qPrintable(session.error()));
        const QString settingsPath =
            session.environment().value(QStringLiteral("XDG_CONFIG_HOME")) + QStringLiteral("/Chorewell/CWL.conf");
        {
            QSettings settings(settingsPath, QSettings::IniFormat);
            settings.setValue("Sync/Server", "http://127.0.0.1:1/");
            settings.setValue("Sync/User", "alice");
            settings.setValue("Sync/Collection", "http://127.0.0.1:1/alice/tasks/");
            settings.setValue("Sync/IntervalMinutes", 15);
        }

        QVERIFY(session.startWatcher());
        QCOMPARE(session.run(session.launcherPath()), 0);
        QTRY_COMPARE_WITH_TIMEOUT(session.windows(mainScreenTitle()).size(), 1, 20000);
        const QString statePath =
            session.environment().value(QStringLiteral("XDG_STATE_HOME")) + QStringLiteral("/Chorewell/CWL.state");
        const auto lastResult = [&] {
            return QSettings(statePath, QSettings::IniFormat).value("Sync/LastResult").toString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!lastResult().isEmpty(), 10000);
        QVERIFY(!QSettings(statePath, QSettings::IniFormat).value("Sync/LastOk").toBool());
        chooseExtrasItem(session, SyncSettings);
        QTRY_COMPARE_WITH_TIMEOUT(session.windows(QStringLiteral("^Sync Settings$")).size(), 1, 10000);
    }
};

QTEST_MAIN(TestSyncE2E)
#include "tst_sync_e2e.moc"
