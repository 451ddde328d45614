// The secret store against a real secret service: gnome-keyring-daemon, unlocked, on a session bus of the test's
// own. Without a secret service nothing may be stored anywhere.
#include "cwl/sync/secretstore.h"
#include "tests/support/secretservice.h"

#include <QDirIterator>
#include <QtTest>

#include <memory>

namespace {

// Status -1 means the client ran past the timeout or did not exit normally. Otherwise it holds
// secretclient's exit code: 0 on success, 1 on a SecretError, and 2 on bad arguments.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// The blocking calls run in a process of their own, in the given session.
Outcome runClient(const SecretServiceSession& session, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    // The client gets the session's environment, so its blocking calls reach that session's bus
    // rather than the one this process entered.
    process.setProcessEnvironment(session.environment());
    process.start(QStringLiteral(SECRETCLIENT), arguments);
    process.write(input);
    // Closing the write channel gives the client end of file, so its readAll on standard input
    // returns; "read" and "remove" get empty input.
    process.closeWriteChannel();
    Outcome outcome;
    // After 30 seconds the client is killed and reaped, and the outcome keeps status -1 and empty
    // output.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    // A crashed client maps to -1, so a crash can never pass as the expected exit code 1.
    outcome.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    outcome.out = QString::fromUtf8(process.readAllStandardOutput());
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}

} // namespace

class TestSecretStore : public QObject {
    Q_OBJECT

private:
    // The in-process store calls in the tests below rely on this session having been entered in
    // initTestCase.
    std::unique_ptr<SecretServiceSession> m_session;

private slots:
    void initTestCase()
    {
        m_session = std::make_unique<SecretServiceSession>(true);
        QVERIFY2(m_session->isValid(), qPrintable(m_session->error()));
        m_session->enter();
    }

    void cleanupTestCase() { m_session.reset(); }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::newRow("plain") << "correct horse battery staple";
        QTest::newRow("non-ASCII") << QStringLiteral("pässwörd ключ \U0001F511");
        QTest::newRow("spaces, tab and line break") << " lead\tand \n trail ";
        QTest::newRow("quotes and backslashes") << "a'b\"c\\d$e;f";
        // A 4096-character secret, to show length is kept whole.
        QTest::newRow("4 KiB") << QString(4096, QLatin1Char('x'));
    }

    void roundTrip()
    {
        QFETCH(QString, secret);
        // The data tag gives each row its own key, so a row cannot pass by reading a value written
        // by an earlier row.
        const QString key = QStringLiteral("alice@https://dav.example.org/") + QTest::currentDataTag();
        secrets::SecretStore::writeNow(key, secret);
        QCOMPARE(secrets::SecretStore::readNow(key), std::optional<QString>(secret));
    }

    // Another program reading the secret service finds it under our service name and the key.
    void keptInTheSecretServiceUnderChorewell()
    {
        secrets::SecretStore::writeNow(QStringLiteral("bob@https://tasks.example.org/"), QStringLiteral("s3cret"));
        QProcess lookup;
        // secret-tool looks the secret up by its server and user attributes, independently of
        // SecretStore's own read path.
        lookup.start(QStringLiteral("secret-tool"),
                     {QStringLiteral("lookup"), QStringLiteral("server"), QStringLiteral("Chorewell"),
                      QStringLiteral("user"), QStringLiteral("bob@https://tasks.example.org/")});
        QVERIFY(lookup.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(lookup.readAllStandardOutput()).trimmed(), QStringLiteral("s3cret"));
    }

    void asynchronousFormsOverwriteAndRemove()
    {
        const QString key = QStringLiteral("carol@http://127.0.0.1:5232/");
        QObject context;
        QStringList errors;
        // The outer optional is empty until the callback has run; the inner one is empty when no
        // secret was found.
        std::optional<std::optional<QString>> read;
        const auto write = [&](const QString& secret) {
            bool done = false;
            secrets::SecretStore::write(key, secret, &context, [&](const QString& error) {
                errors << error;
                done = true;
            });
            QTRY_VERIFY(done);
        };
        const auto readBack = [&] {
            // Resetting first makes the wait below see this read's result, not the previous one's.
            read.reset();
            secrets::SecretStore::read(key, &context, [&](const std::optional<QString>& secret, const QString& error) {
                errors << error;
                read = secret;
            });
            QTRY_VERIFY(read.has_value());
        };

        write(QStringLiteral("first"));
        write(QStringLiteral("second"));
        readBack();
        QCOMPARE(*read, std::optional<QString>(QStringLiteral("second")));

        // The second removal targets a key already gone and must still report an empty error.
        for (int round = 0; round < 2; ++round) { // removing what is gone is no failure
            bool removed = false;
            secrets::SecretStore::remove(key, &context, [&](const QString& error) {
                errors << error;
                removed = true;
            });
            QTRY_VERIFY(removed);
        }
        readBack();
        QCOMPARE(*read, std::optional<QString>());
        // Six callbacks ran (two writes, two reads, two removes), and each reported an empty error
        // string.
        QCOMPARE(errors, QStringList(6, QString()));
    }

    void keysAreKeptApart()
    {
        const QString first = QStringLiteral("dave@https://one.example.org/");
        const QString second = QStringLiteral("dave@https://two.example.org/");
        secrets::SecretStore::writeNow(first, QStringLiteral("one"));
        secrets::SecretStore::writeNow(second, QStringLiteral("two"));
        // Removing the first key must leave the second in place, and a key never written must read
        // as empty.
        secrets::SecretStore::removeNow(first);
        QCOMPARE(secrets::SecretStore::readNow(first), std::optional<QString>());
        QCOMPARE(secrets::SecretStore::readNow(second), std::optional<QString>(QStringLiteral("two")));
        QCOMPARE(secrets::SecretStore::readNow(QStringLiteral("nobody@https://never.example.org/")),
                 std::optional<QString>());
    }

    // No secret service on the bus: every call fails, saying so, and not a byte lands anywhere else.
    void noSecretService()
    {
        // This session lacks a secret service, so its calls run through secretclient with this
        // session's environment, apart from the session this process entered.
        SecretServiceSession bare(false);
        QVERIFY2(bare.isValid(), qPrintable(bare.error()));
        const QString key = QStringLiteral("erin@https://dav.example.org/");

        // The secret goes in on standard input; the last check on the output makes sure no part of
        // it is echoed in the error.
        const Outcome written = runClient(bare, {QStringLiteral("write"), key}, "hunter2-secret");
        QCOMPARE(written.status, 1);
        QVERIFY2(written.err.startsWith(QStringLiteral("The password was not stored: ")), qPrintable(written.err));
        QVERIFY2(written.err.contains(QStringLiteral("no secret service (org.freedesktop.secrets) is available")),
                 qPrintable(written.err));
        QVERIFY(!written.err.contains(QStringLiteral("hunter2")));

        const Outcome read = runClient(bare, {QStringLiteral("read"), key});
        QCOMPARE(read.status, 1);
        QVERIFY2(read.err.startsWith(QStringLiteral("The password could not be read: ")), qPrintable(read.err));

        QStringList files;
        // Every file under the bare session's home is listed, hidden ones and subdirectories
        // included; any file at all fails the test.
        for (QDirIterator it(bare.home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            files << it.next();
        QCOMPARE(files, QStringList());
    }
};

// The GUI-less main still runs an event loop, which the QTRY waits and the asynchronous callbacks
// need.
QTEST_GUILESS_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
