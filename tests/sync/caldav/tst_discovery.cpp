#include "cwl/sync/caldav/discovery.h"
#include "tests/support/radicale.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTest>

Q_DECLARE_METATYPE(QList<caldav::TaskList>)

namespace {

struct Outcome {
    QList<caldav::TaskList> lists;
    QString error;
};

Outcome discover(const QUrl& server, const QString& user, const QString& password, bool insecure = false)
{
    QNetworkAccessManager network;
    caldav::Discovery discovery(network);
    Outcome outcome;
    int calls = 0;
    QObject::connect(&discovery, &caldav::Discovery::finished,
                     [&](const QList<caldav::TaskList>& lists, const QString& error) {
                         ++calls;
                         outcome = {lists, error};
                     });
    discovery.start(server, user, password, insecure);
    if (!QTest::qWaitFor([&] { return calls > 0; }, 30000))
        outcome.error = QStringLiteral("(no answer)");
    QTest::qWait(0);
    if (calls > 1)
        outcome.error = QStringLiteral("(finished more than once)");
    return outcome;
}

QStringList paths(const QList<caldav::TaskList>& lists)
{
    QStringList found;
    for (const caldav::TaskList& list : lists)
        found.append(list.url.path() + QLatin1Char('=') + list.displayName);
    found.sort();
    return found;
}

} // namespace

class TestDiscovery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
        QVERIFY2(!m_server.makeTaskList(QStringLiteral("chores"), QStringLiteral("Chores")).isEmpty(),
                 qPrintable(m_server.errorString()));
        QVERIFY(!m_server.makeTaskList(QStringLiteral("work")).isEmpty());
        // An events-only calendar is no task list.
        const QByteArray events = "<?xml version=\"1.0\"?><C:mkcalendar xmlns:D=\"DAV:\" "
                                  "xmlns:C=\"urn:ietf:params:xml:ns:caldav\"><D:set><D:prop>"
                                  "<C:supported-calendar-component-set><C:comp name=\"VEVENT\"/>"
                                  "</C:supported-calendar-component-set></D:prop></D:set></C:mkcalendar>";
        QCOMPARE(m_server.request("MKCALENDAR", m_server.url().resolved(QUrl("tester/events/")), events).status, 201);
    }

    void findsTaskLists_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("expected");
        const QStringList both{"/tester/chores/=Chores", "/tester/work/=work"};
        QTest::newRow("server root") << "" << both;
        QTest::newRow("principal") << "tester/" << both;
        QTest::newRow("the collection itself") << "tester/chores/" << QStringList{"/tester/chores/=Chores"};
        QTest::newRow("collection without its slash") << "tester/work" << QStringList{"/tester/work/=work"};
    }

    void findsTaskLists()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, expected);
        const Outcome outcome = discover(m_server.url().resolved(QUrl(start)), m_server.user(), m_server.password());
        QCOMPARE(outcome.error, QString());
        QCOMPARE(paths(outcome.lists), expected);
        for (const caldav::TaskList& list : outcome.lists)
            QCOMPARE(list.url.port(), m_server.port());
    }

    void wrongPasswordIsSaid()
    {
        const Outcome outcome = discover(m_server.url(), m_server.user(), QStringLiteral("not-it-9z"));
        QVERIFY(outcome.lists.isEmpty());
        QVERIFY2(outcome.error.contains(QStringLiteral("user name or password was refused")),
                 qPrintable(outcome.error));
        QVERIFY(!outcome.error.contains(QStringLiteral("not-it-9z")));
    }

    // Refused before any connection is made: the address is in a block reserved for documentation.
    void plainHttpToAnotherHostIsRefused()
    {
        const Outcome outcome =
            discover(QUrl(QStringLiteral("http://192.0.2.7/dav/")), QStringLiteral("ann"), QStringLiteral("pw-x1"));
        QVERIFY(outcome.lists.isEmpty());
        QVERIFY2(outcome.error.contains(QStringLiteral("unencrypted to 192.0.2.7")), qPrintable(outcome.error));
        QVERIFY(!outcome.error.contains(QStringLiteral("pw-x1")));
    }

    void serverDown()
    {
        RadicaleServer gone;
        QVERIFY(gone.start());
        const QUrl url = gone.url();
        gone.stop();
        const Outcome outcome = discover(url, gone.user(), gone.password());
        QVERIFY2(outcome.error.contains(QStringLiteral("could not be reached")), qPrintable(outcome.error));
    }

    void tls_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::newRow("certificate from a trusted CA") << true;
        QTest::newRow("untrusted certificate") << false;
    }

    void tls()
    {
        QFETCH(bool, trusted);
        RadicaleServer secure(RadicaleServer::Options{.tls = true});
        QVERIFY2(secure.start(), qPrintable(secure.errorString()));
        QVERIFY2(!secure.makeTaskList(QStringLiteral("chores")).isEmpty(), qPrintable(secure.errorString()));

        const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
        if (trusted) {
            QSslConfiguration ssl = saved;
            ssl.addCaCertificates(secure.caCertificates());
            QSslConfiguration::setDefaultConfiguration(ssl);
        }
        const Outcome outcome = discover(secure.url(), secure.user(), secure.password());
        QSslConfiguration::setDefaultConfiguration(saved);

        if (trusted) {
            QCOMPARE(outcome.error, QString());
            QCOMPARE(paths(outcome.lists), QStringList{"/tester/chores/=chores"});
        } else {
            QVERIFY(outcome.lists.isEmpty());
            QVERIFY2(outcome.error.contains(QStringLiteral("certificate of 127.0.0.1 is not trusted")),
                     qPrintable(outcome.error));
        }
    }

private:
    RadicaleServer m_server;
};

QTEST_GUILESS_MAIN(TestDiscovery)
#include "tst_discovery.moc"
