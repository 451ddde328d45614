#include "cwl/sync/account.h"
#include "cwl/sync/caldav/davclient.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestCaldavAccount : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", (m_config.path() + "/state").toLocal8Bit());
    }

    void loopback_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("loopback");
        QTest::newRow("127.0.0.1") << "http://127.0.0.1:5232/" << true;
        QTest::newRow("127.8.9.10") << "http://127.8.9.10/" << true;
        QTest::newRow("::1") << "http://[::1]:8080/dav/" << true;
        QTest::newRow("localhost") << "http://LocalHost/" << true;
        QTest::newRow("LAN address") << "http://192.168.1.5/" << false;
        QTest::newRow("name") << "http://dav.example.org/" << false;
        QTest::newRow("localhost as a subdomain") << "http://localhost.example.org/" << false;
        QTest::newRow("128.0.0.1") << "http://128.0.0.1/" << false;
        QTest::newRow("no host") << "file:///tmp/x" << false;
    }

    void loopback()
    {
        QFETCH(QString, url);
        QFETCH(bool, loopback);
        QCOMPARE(caldav::isLoopback(QUrl(url)), loopback);
    }

    // What the user typed comes back, and a password written into the address never reaches the settings file.
    void savedAndLoaded()
    {
        caldav::Account account;
        account.server = QUrl(QStringLiteral("https://ann:hunter2@dav.example.org/"));
        account.user = QStringLiteral("ann");
        account.collection = QUrl(QStringLiteral("https://dav.example.org/ann/tasks/"));
        account.insecureHttpAccepted = true;
        account.intervalMinutes = 0;
        account.save();

        const caldav::Account loaded = caldav::Account::load();
        QCOMPARE(loaded.server, QUrl(QStringLiteral("https://dav.example.org/")));
        QCOMPARE(loaded.user, account.user);
        QCOMPARE(loaded.collection, account.collection);
        QCOMPARE(loaded.insecureHttpAccepted, true);
        QCOMPARE(loaded.intervalMinutes, 0);
        QVERIFY(loaded.isConfigured());
        QVERIFY(!loaded.secretKey().contains(QStringLiteral("hunter2")));

        QFile file(m_config.filePath(QStringLiteral("Chorewell/CWL.conf")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("hunter2"));

        caldav::LastSync last;
        last.finished = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC);
        last.ok = true;
        last.text = QStringLiteral("3 sent, 1 received, 0 conflicts");
        last.save();
        const caldav::LastSync read = caldav::LastSync::load();
        QCOMPARE(read.finished, last.finished);
        QCOMPARE(read.ok, true);
        QCOMPARE(read.text, last.text);
    }

    void secretKeyPerUserAndServer()
    {
        caldav::Account a;
        a.server = QUrl(QStringLiteral("https://one.example.org/"));
        a.user = QStringLiteral("ann");
        caldav::Account b = a;
        b.user = QStringLiteral("bob");
        caldav::Account c = a;
        c.server = QUrl(QStringLiteral("https://two.example.org/"));
        QVERIFY(a.secretKey() != b.secretKey());
        QVERIFY(a.secretKey() != c.secretKey());
    }

private:
    QTemporaryDir m_config;
};

QTEST_GUILESS_MAIN(TestCaldavAccount)
#include "tst_caldavaccount.moc"
