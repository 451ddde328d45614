// "Sync Settings" and the schedule that syncs while CWL runs, against a real Radicale on loopback, the password in
// a real gnome-keyring on the test's own session bus, message boxes answered through the seam.
#include "cwl/live/changewatcher.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "cwl/sync/account.h"
#include "cwl/sync/frmsyncsettings.h"
#include "cwl/sync/secretstore.h"
#include "cwl/sync/syncrun.h"
#include "cwl/sync/syncscheduler.h"
#include "cwl/taskcommands/taskchanges.h"
#include "platform/gui/messagebox.h"
#include "tests/support/radicale.h"
#include "tests/support/seams.h"
#include "tests/support/secretservice.h"
#include "tests/support/testdatabase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

bool noSecretService()
{
    return qEnvironmentVariableIsSet("CHOREWELL_TEST_NO_SECRET_SERVICE");
}

} // namespace

class TestSyncSettings : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SecretServiceSession> m_session;
    std::unique_ptr<RadicaleServer> m_server;
    std::unique_ptr<TestDatabase> m_file;
    std::unique_ptr<syncsettings::SyncScheduler> m_scheduler;
    std::unique_ptr<QWidget> m_mainScreen;

    QString settingsText() const
    {
        QFile file(m_session->home() + QStringLiteral("/.config/Chorewell/CWL.conf"));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    // The window as the menu opens it, filled in as a user would.
    syncsettings::frmSyncSettings* openFilledIn(const QUrl& server, const QString& password)
    {
        auto* window = syncsettings::openSyncSettings(m_mainScreen.get());
        window->txtServer->setText(server.toString());
        window->txtUser->setText(m_server->user());
        window->txtPassword->setText(password);
        return window;
    }

    // A saved account for the collection, its password in the secret service.
    void setUp(const QUrl& collection, int interval = 15)
    {
        caldav::Account account;
        account.server = m_server->url();
        account.user = m_server->user();
        account.collection = collection;
        account.intervalMinutes = interval;
        secrets::SecretStore::writeNow(account.secretKey(), m_server->password());
        account.save();
    }

private slots:
    void initTestCase()
    {
        m_session = std::make_unique<SecretServiceSession>(!noSecretService());
        QVERIFY2(m_session->isValid(), qPrintable(m_session->error()));
        m_session->enter();
    }

    void init()
    {
        QFile::remove(m_session->home() + QStringLiteral("/.config/Chorewell/CWL.conf"));
        QFile::remove(m_session->home() + QStringLiteral("/.local/state/Chorewell/CWL.state"));
        platform::MessageBox::clearHistory();
        m_server = std::make_unique<RadicaleServer>();
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        m_file = std::make_unique<TestDatabase>();
        m_scheduler = std::make_unique<syncsettings::SyncScheduler>(m_file->path());
        m_mainScreen = std::make_unique<QWidget>();
    }

    void cleanup()
    {
        m_mainScreen.reset();
        if (m_scheduler && m_scheduler->isRunning()) // a sync still under way ends before its file goes
            QTRY_VERIFY(!m_scheduler->isRunning());
        m_scheduler.reset();
        m_server.reset();
        m_file.reset();
        restoreSeams();
    }

    void cleanupTestCase() { m_session.reset(); }

    // Extras gets "Sync Settings..." behind a separator; it opens one window of the main screen's, however often.
    void menuItemOpensOneWindow()
    {
        QMenu extras;
        extras.addAction(QStringLiteral("About"));
        syncsettings::addSyncSettingsItem(&extras, m_mainScreen.get());
        const QList<QAction*> actions = extras.actions();
        QCOMPARE(actions.size(), 3);
        QVERIFY(actions[1]->isSeparator());
        QCOMPARE(actions[2]->text(), QStringLiteral("Sync Settings..."));
        actions[2]->trigger();
        actions[2]->trigger();
        const auto windows = m_mainScreen->findChildren<syncsettings::frmSyncSettings*>();
        QCOMPARE(windows.size(), 1);
        QVERIFY(windows[0]->isVisible());
        QVERIFY(windows[0]->isWindow());
        QCOMPARE(windows[0]->windowTitle(), QStringLiteral("Sync Settings"));
    }

    // CWL starts its schedule only when it syncs by itself at start; the window opened from the menu starts it, so
    // an account saved there syncs by itself without a restart.
    void menuItemStartsTheSchedule()
    {
        QMenu extras;
        syncsettings::addSyncSettingsItem(&extras, m_mainScreen.get());
        extras.actions().last()->trigger();
        QVERIFY(m_mainScreen->findChild<syncsettings::frmSyncSettings*>());
        QVERIFY(!m_scheduler->intervalTimer().isActive());
        caldav::Account account;
        account.server = m_server->url();
        account.user = m_server->user();
        account.collection = m_server->url().resolved(QUrl("tester/tasks/"));
        account.save();
        m_scheduler->reconfigure(); // as saving in the window does
        QVERIFY(m_scheduler->intervalTimer().isActive());
    }

    // Plain http to this machine is used without a word; to any other host only once the user says yes, and the
    // yes is kept with the account.
    void plainHttpOnlyAfterTheUserAccepts_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("answer"); // -1: no question expected
        QTest::addColumn<bool>("saved");
        QTest::newRow("loopback address") << "127.0.0.1" << -1 << true;
        QTest::newRow("localhost") << "localhost" << -1 << true;
        QTest::newRow("another host, yes") << "0.0.0.0" << int(platform::MessageBox::Yes) << true;
        QTest::newRow("another host, no") << "0.0.0.0" << int(platform::MessageBox::No) << false;
    }

    void plainHttpOnlyAfterTheUserAccepts()
    {
        QFETCH(QString, host);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        if (noSecretService())
            QSKIP("needs the secret service");
        m_server->makeTaskList("home", "Home");
        const QUrl work = m_server->makeTaskList("work", "Work");
        QUrl address = m_server->url();
        address.setHost(host);
        if (answer >= 0)
            platform::MessageBox::setNextAnswer(platform::MessageBox::Button(answer));
        else
            platform::MessageBox::setAutoAnswer(true); // a question would be recorded, and fail the test

        auto* window = openFilledIn(address, m_server->password());
        window->findTaskLists();
        if (!saved) {
            QCOMPARE(window->lblStatus->text(), QStringLiteral("Use an https address to sync safely."));
            QCOMPARE(window->cboTaskList->count(), 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(window->cboTaskList->count(), 2, 20000);
            QCOMPARE(window->lblStatus->text(), QStringLiteral("2 task lists found: choose the one to sync with."));
            for (int i = 0; i < window->cboTaskList->count(); ++i) {
                if (window->cboTaskList->itemData(i).toUrl().path() == work.path())
                    window->cboTaskList->setCurrentIndex(i);
            }
            QCOMPARE(window->cboTaskList->currentData().toUrl().path(), work.path());
            window->spnInterval->setValue(7);
            window->save();
            QTRY_COMPARE(window->lblStatus->text(), QStringLiteral("Saved."));
        }
        const QList<platform::MessageBox::Shown> asked = platform::MessageBox::history();
        QCOMPARE(asked.size(), answer >= 0 ? 1 : 0);
        if (answer >= 0) {
            QVERIFY(asked[0].text.contains(QStringLiteral("plain http address")));
            QCOMPARE(asked[0].buttons, platform::MessageBox::YesNo);
            QCOMPARE(asked[0].defaultButton, platform::MessageBox::No);
        }

        const caldav::Account account = caldav::Account::load();
        QCOMPARE(account.isConfigured(), saved);
        if (!saved)
            return;
        QCOMPARE(account.server.host(), host);
        QCOMPARE(account.collection.path(), work.path());
        QCOMPARE(account.insecureHttpAccepted, answer >= 0);
        QCOMPARE(account.intervalMinutes, 7);
        QCOMPARE(secrets::SecretStore::readNow(account.secretKey()), std::optional<QString>(m_server->password()));
        QVERIFY(!settingsText().contains(m_server->password()));
        // The saved settings come back in a new window, the password from the secret service.
        window->close();
        QTRY_VERIFY(!m_mainScreen->findChild<syncsettings::frmSyncSettings*>());
        auto* again = syncsettings::openSyncSettings(m_mainScreen.get());
        QCOMPARE(again->txtUser->text(), m_server->user());
        QCOMPARE(again->spnInterval->value(), 7);
        QTRY_COMPARE(again->txtPassword->text(), m_server->password());
        // The yes is kept with the account: not asked again for that server.
        platform::MessageBox::setAutoAnswer(true);
        again->findTaskLists();
        QTRY_COMPARE_WITH_TIMEOUT(again->cboTaskList->count(), 2, 20000);
        QCOMPARE(platform::MessageBox::history().size(), answer >= 0 ? 1 : 0);
    }

    void refusedPasswordIsShownNotRepeated()
    {
        if (noSecretService())
            QSKIP("needs the secret service");
        m_server->makeTaskList("tasks");
        auto* window = openFilledIn(m_server->url(), QStringLiteral("Xq9-wrong-Zz"));
        window->findTaskLists();
        QTRY_VERIFY_WITH_TIMEOUT(window->cmdFindLists->isEnabled(), 20000);
        QVERIFY2(window->lblStatus->text().contains(QStringLiteral("The user name or password was refused")),
                 qPrintable(window->lblStatus->text()));
        QVERIFY(!window->lblStatus->text().contains(QStringLiteral("Xq9")));
        QCOMPARE(window->cboTaskList->count(), 0);
    }

    // Run with no secret service on the bus (the second ctest entry): the window says so and saves nothing.
    void noSecretServiceSavesNothing()
    {
        if (!noSecretService())
            QSKIP("runs without a secret service");
        m_server->makeTaskList("tasks");
        auto* window = openFilledIn(m_server->url(), m_server->password());
        window->findTaskLists();
        QTRY_COMPARE_WITH_TIMEOUT(window->cboTaskList->count(), 1, 20000);
        window->save();
        QTRY_VERIFY_WITH_TIMEOUT(window->lblStatus->text().endsWith(QStringLiteral("Nothing was saved.")), 30000);
        QVERIFY2(window->lblStatus->text().contains(QStringLiteral("no secret service")),
                 qPrintable(window->lblStatus->text()));
        QVERIFY(!caldav::Account::load().isConfigured());
        QVERIFY(!settingsText().contains(m_server->password()));
    }

    // "Sync Now" syncs what the window shows and then shows how it went, failures included.
    void syncNowShowsTheOutcome_data()
    {
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sent") << true << ": 1 sent, 0 received, 0 conflicts";
        QTest::newRow("server stopped") << false << ": failed: ";
    }

    void syncNowShowsTheOutcome()
    {
        QFETCH(bool, serverUp);
        QFETCH(QString, shown);
        if (noSecretService())
            QSKIP("needs the secret service");
        const QUrl tasks = m_server->makeTaskList("tasks");
        setUp(tasks);
        {
            store::TaskConnection db(m_file->path());
            store::AppFunctions::AddTask(db, {0, "Call the plumber", "", QDate(2026, 1, 5), store::StatusIncomplete});
        }
        auto* window = syncsettings::openSyncSettings(m_mainScreen.get());
        QCOMPARE(window->lblLastSync->text(), QStringLiteral("Never"));
        QTRY_COMPARE(window->txtPassword->text(), m_server->password());
        if (!serverUp)
            m_server->stop(true);
        window->cmdSyncNow->click();
        QTRY_VERIFY_WITH_TIMEOUT(window->lblLastSync->text().contains(shown), 30000);
        QVERIFY(!window->lblLastSync->text().contains(m_server->password()));
        QCOMPARE(caldav::LastSync::load().ok, serverUp);
        if (serverUp)
            QCOMPARE(m_server->items(tasks).size(), 1);
    }

    // A sync that would delete most synced tasks here deletes none and asks; only a Yes deletes them.
    void massDeletionAsks_data()
    {
        QTest::addColumn<bool>("agreed");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }

    void massDeletionAsks()
    {
        QFETCH(bool, agreed);
        if (noSecretService())
            QSKIP("needs the secret service");
        const QUrl tasks = m_server->makeTaskList("tasks");
        setUp(tasks);
        {
            store::TaskConnection db(m_file->path());
            for (int i = 0; i < 8; ++i)
                store::AppFunctions::AddTask(
                    db, {0, QStringLiteral("Chore %1").arg(i), "", QDate(2026, 1, 5), store::StatusIncomplete});
        }
        auto* window = syncsettings::openSyncSettings(m_mainScreen.get());
        QTRY_COMPARE(window->txtPassword->text(), m_server->password());
        window->cmdSyncNow->click();
        QTRY_VERIFY_WITH_TIMEOUT(window->lblLastSync->text().contains("8 sent"), 30000);
        for (const QString& href : m_server->items(tasks).keys())
            QCOMPARE(m_server->request("DELETE", m_server->url().resolved(QUrl(href))).status / 100, 2);

        platform::MessageBox::clearHistory();
        platform::MessageBox::setNextAnswer(agreed ? platform::MessageBox::Yes : platform::MessageBox::No);
        window->cmdSyncNow->click();
        QTRY_COMPARE_WITH_TIMEOUT(platform::MessageBox::history().size(), 1, 30000);
        const platform::MessageBox::Shown asked = platform::MessageBox::history().first();
        QVERIFY2(asked.text.contains("no longer has 8 of the 8 synced tasks") &&
                     asked.text.endsWith("Delete those 8 tasks here too?"),
                 qPrintable(asked.text));
        QCOMPARE(asked.defaultButton, platform::MessageBox::No);
        store::TaskConnection db(m_file->path());
        if (agreed)
            QTRY_VERIFY_WITH_TIMEOUT(store::AppFunctions::AllTasks(db).isEmpty(), 30000);
        else
            QCOMPARE(store::AppFunctions::AllTasks(db).size(), 8);
    }

    // However often a sync is asked for, one runs at a time; what is asked meanwhile runs once, after it.
    void oneSyncAtATime()
    {
        if (noSecretService())
            QSKIP("needs the secret service");
        setUp(m_server->makeTaskList("tasks"));
        int started = 0;
        int finished = 0;
        bool overlapped = false;
        QObject receiver; // ends the connections with this function, before the locals they write to
        connect(m_scheduler.get(), &syncsettings::SyncScheduler::started, &receiver, [&] {
            overlapped = overlapped || started != finished;
            ++started;
        });
        connect(m_scheduler.get(), &syncsettings::SyncScheduler::finished, &receiver,
                [&](const caldav::SyncResult& result, bool recorded) {
                    QVERIFY2(result.ok && recorded, qPrintable(result.text()));
                    ++finished;
                });
        for (int i = 0; i < 4; ++i)
            m_scheduler->syncNow();
        QTRY_COMPARE_WITH_TIMEOUT(finished, 2, 30000);
        QCOMPARE(started, 2);
        QVERIFY(!overlapped);
        QVERIFY(!m_scheduler->isRunning());
    }

    // While another program syncs the same file, CWL's sync is skipped, said so, and not kept as the last sync.
    void skippedWhileAnotherProgramSyncs()
    {
        if (noSecretService())
            QSKIP("needs the secret service");
        setUp(m_server->makeTaskList("tasks"));
        QLockFile other(syncrun::SyncRun::lockPath(m_file->path()));
        QVERIFY(other.tryLock(0));
        auto* window = syncsettings::openSyncSettings(m_mainScreen.get());
        QTRY_COMPARE(window->txtPassword->text(), m_server->password());
        window->cmdSyncNow->click();
        QTRY_COMPARE(window->lblStatus->text(),
                     QStringLiteral("Another sync of this task file is running; this one was skipped."));
        QCOMPARE(window->lblLastSync->text(), QStringLiteral("Never"));
        QVERIFY(!caldav::LastSync::load().finished.isValid());
    }

    // The timers follow the saved settings: every N minutes, none for 0 or no account.
    void intervalFollowsTheSettings_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("expected"); // the timer's interval in ms, 0: stopped
        QTest::newRow("15 minutes") << true << 15 << 15 * 60000;
        QTest::newRow("1 minute") << true << 1 << 60000;
        QTest::newRow("only by hand") << true << 0 << 0;
        QTest::newRow("not set up") << false << 15 << 0;
    }

    void intervalFollowsTheSettings()
    {
        QFETCH(bool, configured);
        QFETCH(int, minutes);
        QFETCH(int, expected);
        caldav::Account account;
        account.server = m_server->url();
        account.user = configured ? m_server->user() : QString();
        account.collection = m_server->url().resolved(QUrl("tester/tasks/"));
        account.intervalMinutes = minutes;
        account.save();
        m_scheduler->start();
        QCOMPARE(m_scheduler->intervalTimer().isActive(), expected > 0);
        if (expected > 0)
            QCOMPARE(m_scheduler->intervalTimer().interval(), expected);
        // The first sync follows the start shortly, where timed syncs run.
        QCOMPARE(m_scheduler->changeSyncPending(), expected > 0);
    }

    // A change made in CWL, or by another program, goes up shortly after; timed syncs run by themselves; what a
    // sync writes itself starts no sync.
    void syncsByThemselves()
    {
        if (noSecretService())
            QSKIP("needs the secret service");
        const QUrl tasks = m_server->makeTaskList("tasks");
        setUp(tasks, 1);
        m_scheduler->setChangeDelay(50ms);
        QList<caldav::SyncResult> results;
        // A sync still running when the test ends finishes in cleanup(): the connection must end with results.
        QObject receiver;
        connect(m_scheduler.get(), &syncsettings::SyncScheduler::finished, &receiver,
                [&](const caldav::SyncResult& result, bool) { results << result; });
        m_scheduler->start();
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 30000);
        QCOMPARE(results[0].text(), QStringLiteral("0 sent, 0 received, 0 conflicts"));
        {
            store::TaskConnection db(m_file->path());
            taskcommands::addTask(db, {0, "Renew the passport", "", QDate(2026, 1, 5), store::StatusIncomplete});
        }
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 2, 30000);
        QCOMPARE(results[1].text(), QStringLiteral("1 sent, 0 received, 0 conflicts"));
        {
            // As the command line adds a task: another connection, nothing announced inside the process.
            store::TaskConnection db(m_file->path());
            store::AppFunctions::AddTask(db, {0, "Oil the hinges", "", QDate(2026, 1, 5), store::StatusIncomplete});
        }
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 3, 30000);
        QCOMPARE(results[2].text(), QStringLiteral("1 sent, 0 received, 0 conflicts"));
        QCOMPARE(m_server->items(tasks).size(), 2);

        // A task added on the server comes down; writing it into the file is no change of ours to send.
        const QUrl item = tasks.resolved(QUrl("from-phone.ics"));
        QCOMPARE(
            m_server
                ->request("PUT", item,
                          "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VTODO\r\nUID:from-phone\r\n"
                          "DTSTAMP:20260101T000000Z\r\nSUMMARY:Buy stamps\r\nDUE;VALUE=DATE:20260105\r\n"
                          "END:VTODO\r\nEND:VCALENDAR\r\n",
                          {{"Content-Type", "text/calendar"}})
                .status,
            201);
        m_scheduler->syncNow();
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 4, 30000);
        QCOMPARE(results[3].text(), QStringLiteral("0 sent, 1 received, 0 conflicts"));
        // Long enough for the file's watcher to look twice.
        QTest::qWait(2 * live::ChangeWatcher::IntervalMs + 200);
        QVERIFY(!m_scheduler->changeSyncPending());
        QCOMPARE(results.size(), 4);

        // Timed syncs run by themselves.
        m_scheduler->setMinute(100ms);
        QTRY_VERIFY_WITH_TIMEOUT(results.size() >= 5, 30000);
        QCOMPARE(results[4].text(), QStringLiteral("0 sent, 0 received, 0 conflicts"));
        store::TaskConnection db(m_file->path());
        QCOMPARE(store::AppFunctions::DayTasks(db, QDate(2026, 1, 5)).size(), 3);
    }
};

QTEST_MAIN(TestSyncSettings)
#include "tst_syncsettings.moc"
