// "Chorewell sync" and "sync --setup" as the user runs them: chorewell-cli handing over to chorewell-sync, a real
// Radicale on loopback, and the password in a real gnome-keyring on the test's own session bus.
#include "cwl/store/taskconnection.h"
#include "cwl/sync/account.h"
#include "cwl/sync/secretstore.h"
#include "cwl/sync/syncrun.h"
#include "tests/support/radicale.h"
#include "tests/support/secretservice.h"
#include "tests/support/testdatabase.h"

#include <QtTest>

#include <memory>
#include <vector>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Reads the settings file under the session's home. A missing file gives empty text, so the
// password check below passes trivially when nothing was saved.
QString settingsText(const SecretServiceSession& session)
{
    QFile file(session.home() + QStringLiteral("/.config/Chorewell/CWL.conf"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestCliSync : public QObject {
    Q_OBJECT

private:
    // The secret-service session lasts for the whole test case; the server and the task file are
    // made new for every test.
    std::unique_ptr<SecretServiceSession> m_session;
    std::unique_ptr<RadicaleServer> m_server;
    std::unique_ptr<TestDatabase> m_file;
    QString m_program;

    // Runs the command-line copy with the session's environment. Passing a session, such as one
    // without a secret service, replaces the default session for that run only.
    Run run(const QStringList& arguments, const QByteArray& input = {}, const SecretServiceSession* session = nullptr)
    {
        QProcess process;
        process.setProcessEnvironment((session ? session : m_session.get())->environment());
        process.start(m_program, arguments);
        if (!process.waitForStarted())
            qFatal("chorewell-cli did not start");
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(60000))
            qFatal("chorewell-cli did not finish");
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    // The password followed by a newline, as --setup reads it from standard input when no terminal
    // is attached.
    QByteArray password() const { return m_server->password().toUtf8() + '\n'; }

private slots:
    void initTestCase()
    {
        m_session = std::make_unique<SecretServiceSession>(true);
        // If the session can't start, the test case stops here and shows the reason, rather than
        // failing later in every test.
        QVERIFY2(m_session->isValid(), qPrintable(m_session->error()));
        // The test reads the same settings and secret service as the programs it runs.
        m_session->enter();
    }

    void init()
    {
        // Removing the settings and the last-sync state means each test begins with sync not set
        // up.
        QFile::remove(m_session->home() + QStringLiteral("/.config/Chorewell/CWL.conf"));
        QFile::remove(m_session->home() + QStringLiteral("/.local/state/Chorewell/CWL.state"));
        // A fresh server for each test, so task lists and items from earlier tests are gone.
        m_server = std::make_unique<RadicaleServer>();
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        // Both programs run from the test's folder and so work on the task file there.
        m_file = std::make_unique<TestDatabase>();
        m_program = m_file->folder() + "/chorewell-cli";
        QVERIFY(QFile::copy(QStringLiteral(CHOREWELL_CLI), m_program));
        // The sync program must sit beside the command-line copy, because sync is handed over to
        // it.
        QVERIFY(QFile::copy(QStringLiteral(CHOREWELL_SYNC), m_file->folder() + "/chorewell-sync"));
    }

    void cleanup()
    {
        m_server.reset();
        m_file.reset();
    }

    void cleanupTestCase() { m_session.reset(); }

    // The address given is the server's with one task list there, or a task list's own among several: either
    // way that list is taken, the password goes to the secret service only, and sync then works.
    void setupThenSync_data()
    {
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<int>("given"); // -1: the server's address; else the list's own
        // -1 gives the server's root address, which has to resolve to its only list; 1 gives the
        // "work" list's own address out of two.
        QTest::newRow("server address, one list") << QStringList{"tasks"} << -1;
        QTest::newRow("a list's own address among two") << QStringList{"home", "work"} << 1;
    }

    void setupThenSync()
    {
        QFETCH(QStringList, lists);
        QFETCH(int, given);
        QList<QUrl> urls;
        for (const QString& list : lists)
            urls << m_server->makeTaskList(list, list.toUpper());
        // An empty URL means one of the lists could not be made.
        QVERIFY(!urls.contains(QUrl()));
        const QUrl address = given < 0 ? m_server->url() : urls[given];
        const QUrl chosen = given < 0 ? urls[0] : urls[given];

        const Run setup = run({"sync", "--setup", address.toString(), m_server->user()}, password());
        QCOMPARE(setup.err, QString());
        QCOMPARE(setup.status, 0);
        // The output names the address of the list that was chosen.
        QVERIFY2(setup.out.contains(chosen.toDisplayString()), qPrintable(setup.out));

        const caldav::Account account = caldav::Account::load();
        QCOMPARE(account.collection, chosen);
        QCOMPARE(account.user, m_server->user());
        QCOMPARE(secrets::SecretStore::readNow(account.secretKey()), std::optional<QString>(m_server->password()));
        // The password is in the secret service under the account's key, and it appears nowhere in
        // the settings text.
        QVERIFY(!settingsText(*m_session).contains(m_server->password()));

        QCOMPARE(run({"add", "Water the plants"}).status, 0);
        const Run first = run({"sync"});
        QCOMPARE(first.err, QString());
        // The first sync sends the one local task. The second sync has nothing to do, and the
        // saved last-sync text is that same line without its newline.
        QCOMPARE(first.out, QStringLiteral("1 sent, 0 received, 0 conflicts\n"));
        QCOMPARE(first.status, 0);
        QCOMPARE(m_server->items(chosen).size(), 1);
        QVERIFY(m_server->items(chosen).begin().value().contains("SUMMARY:Water the plants"));
        QCOMPARE(run({"sync"}).out, QStringLiteral("0 sent, 0 received, 0 conflicts\n"));
        const caldav::LastSync last = caldav::LastSync::load();
        QVERIFY(last.ok);
        QCOMPARE(last.text, QStringLiteral("0 sent, 0 received, 0 conflicts"));
    }

    // At a terminal the password is asked for and not echoed.
    void passwordIsNotEchoedAtATerminal()
    {
        const QUrl tasks = m_server->makeTaskList("tasks");
        const QByteArray program = QFile::encodeName(m_program);
        // The byte arrays are kept alive so the argv and envp pointers taken from them below stay
        // valid through execve.
        QList<QByteArray> arguments{program, "sync", "--setup", tasks.toString().toUtf8(), m_server->user().toUtf8()};
        QList<QByteArray> environment;
        for (const QString& variable : m_session->environment().toStringList())
            environment << variable.toLocal8Bit();
        std::vector<char*> argv;
        std::vector<char*> envp;
        for (QByteArray& argument : arguments)
            argv.push_back(argument.data());
        for (QByteArray& variable : environment)
            envp.push_back(variable.data());
        // Both arrays end with a null pointer, as execve requires.
        argv.push_back(nullptr);
        envp.push_back(nullptr);

        int terminal = -1;
        // forkpty gives the child a terminal as its standard streams, so the program prompts for
        // the password instead of reading piped input.
        const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
        // The child runs only execve; if that fails, _exit(127) ends it without running any of the
        // test's own code.
        if (child == 0) {
            ::execve(program.constData(), argv.data(), envp.data());
            ::_exit(127);
        }
        QVERIFY(child > 0);
        QByteArray seen;
        // What the terminal shows, until timeoutMs pass with nothing new or the program ends.
        const auto readSome = [&](int timeoutMs) {
            pollfd ready{terminal, POLLIN, 0};
            // Returns false after timeoutMs pass with nothing to read, or when read gives 0 or
            // less, for example once the terminal has closed.
            if (::poll(&ready, 1, timeoutMs) <= 0)
                return false;
            char buffer[4096];
            const ssize_t got = ::read(terminal, buffer, sizeof buffer);
            if (got <= 0)
                return false;
            seen.append(buffer, got);
            return true;
        };
        const QDeadlineTimer deadline(30000);
        // Polls in 100 ms steps for up to 30 seconds until the prompt appears.
        while (!seen.contains("Password for tester: ") && !deadline.hasExpired())
            readSome(100);
        QVERIFY2(seen.contains("Password for tester: "), seen.constData());
        const QByteArray typed = m_server->password().toUtf8() + '\n';
        // The password is written to the terminal as if typed, in a single write that must be
        // taken whole.
        QCOMPARE(::write(terminal, typed.constData(), size_t(typed.size())), ssize_t(typed.size()));
        // Reads until 30 seconds pass with nothing new or the terminal closes, so seen holds the
        // whole transcript.
        while (readSome(30000)) {
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        ::close(terminal);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, seen.constData());
        QVERIFY2(seen.contains("Sync is set up"), seen.constData());
        // If the terminal had echoed the input, the password would show up in the transcript.
        QVERIFY2(!seen.contains(m_server->password().toUtf8()), seen.constData());
    }

    // A sync of the same file under way elsewhere (CWL's, say) is waited for, not run alongside.
    void waitsForTheSyncUnderWay()
    {
        const QUrl tasks = m_server->makeTaskList("tasks");
        QCOMPARE(run({"sync", "--setup", tasks.toString(), m_server->user()}, password()).status, 0);
        QCOMPARE(run({"add", "Defrost the freezer"}).status, 0);
        // Held as CWL holds it: a program named "Chorewell" whose file is named otherwise.
        const QString name = QCoreApplication::applicationName();
        // The lock path follows the application name, so the name is switched only while the lock
        // is taken and then put back.
        QCoreApplication::setApplicationName(QStringLiteral("Chorewell"));
        QLockFile other(syncrun::SyncRun::lockPath(m_file->path()));
        // tryLock(0) succeeds only if nobody holds the lock, and it does not wait.
        QVERIFY(other.tryLock(0));
        QCoreApplication::setApplicationName(name);

        QProcess sync;
        sync.setProcessEnvironment(m_session->environment());
        sync.start(m_program, {"sync"});
        QVERIFY(sync.waitForStarted());
        // Still running after 1.5 seconds, with nothing on the server yet, shows that the sync is
        // waiting for the lock.
        QVERIFY(!sync.waitForFinished(1500));
        QCOMPARE(m_server->items(tasks).size(), 0);
        other.unlock();
        // Once the lock is released, the waiting sync goes ahead and sends the one task.
        QVERIFY(sync.waitForFinished(60000));
        QCOMPARE(sync.exitCode(), 0);
        QCOMPARE(sync.readAllStandardOutput(), QByteArray("1 sent, 0 received, 0 conflicts\n"));
    }

    // Plain http that the user accepted in Sync Settings for a host holds for set-up from the command line.
    void plainHttpAcceptedInTheWindowHolds()
    {
        const QUrl tasks = m_server->makeTaskList("tasks");
        caldav::Account accepted;
        accepted.server = QUrl(QStringLiteral("http://0.0.0.0:%1/").arg(m_server->port()));
        accepted.user = m_server->user();
        accepted.insecureHttpAccepted = true;
        accepted.save();
        QUrl list = tasks;
        list.setHost(QStringLiteral("0.0.0.0"));
        const Run setup = run({"sync", "--setup", list.toString(), m_server->user()}, password());
        QVERIFY2(setup.status == 0, qPrintable(setup.err));
        const caldav::Account account = caldav::Account::load();
        QVERIFY(account.insecureHttpAccepted);
        QCOMPARE(account.collection.path(), tasks.path());
        QCOMPARE(run({"sync"}).out, QStringLiteral("0 sent, 0 received, 0 conflicts\n"));
    }

    // A server that lost most of the synced tasks deletes none of them here until the user says so.
    void massDeletionWaitsForTheFlag()
    {
        const QUrl tasks = m_server->makeTaskList("tasks", "Tasks");
        QCOMPARE(run({"sync", "--setup", tasks.toString(), m_server->user()}, password()).status, 0);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(run({"add", QStringLiteral("Chore %1").arg(i)}).status, 0);
        QCOMPARE(run({"sync"}).out, QStringLiteral("8 sent, 0 received, 0 conflicts\n"));
        const QStringList hrefs = m_server->items(tasks).keys();
        for (const QString& href : hrefs)
            QCOMPARE(m_server->request("DELETE", m_server->url().resolved(QUrl(href))).status / 100, 2);

        const Run held = run({"sync"});
        // Without the flag the sync fails with status 1, and all eight local tasks are still
        // there.
        QCOMPARE(held.status, 1);
        QVERIFY2(held.err.contains("no longer has 8 of the 8 synced tasks") && held.err.contains("--allow-mass-delete"),
                 qPrintable(held.err));
        QCOMPARE(run({"list", "--all"}).out.count('\n'), 8);

        const Run allowed = run({"sync", "--allow-mass-delete"});
        QVERIFY2(allowed.status == 0, qPrintable(allowed.err));
        // With the flag the deletions are applied here too, and the list comes out empty.
        QCOMPARE(run({"list", "--all"}).out, QString());
        // Combining --setup with --allow-mass-delete is a usage error, status 2.
        QCOMPARE(run({"sync", "--setup", "--allow-mass-delete", tasks.toString(), m_server->user()}).status, 2);
    }

    void severalListsAreNamedNotGuessed()
    {
        const QUrl home = m_server->makeTaskList("home", "Home");
        const QUrl work = m_server->makeTaskList("work", "Work");
        const Run setup = run({"sync", "--setup", m_server->url().toString(), m_server->user()}, password());
        // With two lists at the server's root, set-up fails and lists both addresses instead of
        // picking one.
        QCOMPARE(setup.status, 1);
        QVERIFY2(setup.err.contains(home.toDisplayString()) && setup.err.contains(work.toDisplayString()),
                 qPrintable(setup.err));
        QVERIFY(setup.err.contains(QStringLiteral("holds 2 task lists")));
        QVERIFY(!caldav::Account::load().isConfigured());
    }

    // A set-up that fails keeps nothing: no settings, no password.
    void refusedSetupKeepsNothing_data()
    {
        QTest::addColumn<QString>("address"); // %1: the server's port
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("secretService");
        QTest::addColumn<QString>("err");
        QTest::newRow("wrong password") << "http://127.0.0.1:%1/" << QByteArray("Xq9-wrong-Zz\n") << true
                                        << "The user name or password was refused";
        QTest::newRow("no password") << "http://127.0.0.1:%1/" << QByteArray() << true
                                     << "No password was given on standard input.\n";
        QTest::newRow("plain http to another host") << "http://0.0.0.0:%1/" << QByteArray("Xq9-wrong-Zz\n") << true
                                                    << "Plain http to 0.0.0.0 would send the password";
        QTest::newRow("no secret service") << "http://127.0.0.1:%1/" << QByteArray() << false
                                           << "no secret service (org.freedesktop.secrets) is available";
    }

    void refusedSetupKeepsNothing()
    {
        QFETCH(QString, address);
        QFETCH(QByteArray, input);
        QFETCH(bool, secretService);
        QFETCH(QString, err);
        m_server->makeTaskList("tasks");
        // Without a secret service a password is supplied, so the failure must come from the
        // missing service and not from a missing password.
        if (input.isEmpty() && !secretService)
            input = password();
        std::unique_ptr<SecretServiceSession> bare;
        if (!secretService) {
            // The false flag makes a session without a secret service; it is used for this row
            // only.
            bare = std::make_unique<SecretServiceSession>(false);
            QVERIFY2(bare->isValid(), qPrintable(bare->error()));
        }
        const Run setup = run({"sync", "--setup", address.arg(m_server->port()), m_server->user()}, input, bare.get());
        QCOMPARE(setup.status, 1);
        QVERIFY2(setup.err.contains(err), qPrintable(setup.err));
        // Neither the wrong password that was tried nor the real one may appear in the error.
        QVERIFY(!setup.err.contains(QStringLiteral("Xq9")));
        QVERIFY(!setup.err.contains(m_server->password()));
        QCOMPARE(setup.out, QString());
        QVERIFY(!caldav::Account::load().isConfigured());
        if (bare)
            QVERIFY(!QFile::exists(bare->home() + QStringLiteral("/.config/Chorewell/CWL.conf")));
        // An account with the same server and user gives the key the password would have been
        // stored under, and nothing may be stored there.
        caldav::Account probe;
        probe.server = QUrl(address.arg(m_server->port()));
        probe.user = m_server->user();
        QCOMPARE(secrets::SecretStore::readNow(probe.secretKey()), std::optional<QString>());
    }

    void failedSyncSaysWhy_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("err");
        QTest::newRow("not set up") << "no setup"
                                    << "Sync is not set up";
        QTest::newRow("password gone") << "password removed"
                                       << "No password for tester is stored";
        QTest::newRow("server stopped") << "server stopped"
                                        << "";
    }

    void failedSyncSaysWhy()
    {
        QFETCH(QString, fault);
        QFETCH(QString, err);
        const QUrl tasks = m_server->makeTaskList("tasks");
        // Every fault except "no setup" begins from a set-up that worked.
        if (fault != QLatin1String("no setup"))
            QCOMPARE(run({"sync", "--setup", tasks.toString(), m_server->user()}, password()).status, 0);
        if (fault == QLatin1String("password removed"))
            secrets::SecretStore::removeNow(caldav::Account::load().secretKey());
        if (fault == QLatin1String("server stopped"))
            m_server->stop(true);
        QCOMPARE(run({"add", "Kept here"}).status, 0);
        const Run sync = run({"sync"});
        QCOMPARE(sync.status, 1);
        QCOMPARE(sync.out, QString());
        // The error must be a real message ending in a newline and must not contain the password.
        QVERIFY2(sync.err.contains(err) && sync.err.endsWith('\n') && sync.err.size() > 1, qPrintable(sync.err));
        QVERIFY(!sync.err.contains(m_server->password()));
        if (fault == QLatin1String("server stopped")) {
            // A failed sync is recorded as the last sync, with ok false.
            QVERIFY(!caldav::LastSync::load().ok);
            // Nothing was lost: the next sync with the server back sends the task.
            QVERIFY(m_server->start());
            // The task added while the server was down is still sent on the next sync.
            QCOMPARE(run({"sync"}).out, QStringLiteral("1 sent, 0 received, 0 conflicts\n"));
        }
    }
};

QTEST_GUILESS_MAIN(TestCliSync)
#include "tst_clisync.moc"
