// The one reader of WebDAV multistatus answers: what each response hands on, and the answers it refuses.
#include "cwl/sync/caldav/multistatus.h"

#include <QtTest>

using caldav::DavNs;
using caldav::DavResponse;

namespace {

const QUrl Collection(QStringLiteral("https://dav.example.org/alice/tasks/"));

QByteArray multistatus(const QByteArray& inside)
{
    return "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\">" +
           inside + "</D:multistatus>";
}

QByteArray member(const QByteArray& href, const QByteArray& props, const QByteArray& status = "200 OK")
{
    return "<D:response><D:href>" + href + "</D:href><D:propstat><D:prop>" + props + "</D:prop><D:status>HTTP/1.1 " +
           status + "</D:status></D:propstat></D:response>";
}

// Each response as one line: its address, its own status, its ETag, "collection" when it is one.
QString describe(const DavResponse& response)
{
    return QStringLiteral("%1 %2 %3%4")
        .arg(response.url.toString(), QString::number(response.status), response.text(DavNs, QStringLiteral("getetag")),
             response.isCollection() ? QStringLiteral(" collection") : QString());
}

} // namespace

class TestMultistatus : public QObject {
    Q_OBJECT

private slots:
    void readsEachResponse_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("responses");
        QTest::addColumn<QString>("token");

        QTest::newRow("listing") << multistatus(member("/alice/tasks/", "<D:resourcetype><D:collection/>"
                                                                        "</D:resourcetype>") +
                                                member("/alice/tasks/a.ics", "<D:getetag> \"1\" </D:getetag>") +
                                                member("b.ics", "<D:getetag>\"2\"</D:getetag>"))
                                 << QStringList{"https://dav.example.org/alice/tasks/ 0  collection",
                                                "https://dav.example.org/alice/tasks/a.ics 0 \"1\"",
                                                "https://dav.example.org/alice/tasks/b.ics 0 \"2\""}
                                 << QString();
        QTest::newRow("sync report with a removed member")
            << multistatus(member("/alice/tasks/a.ics", "<D:getetag>\"3\"</D:getetag>") +
                           "<D:response><D:href>/alice/tasks/gone.ics</D:href>"
                           "<D:status>HTTP/1.1 404 Not Found</D:status></D:response>"
                           "<D:sync-token> http://example.org/sync/7 </D:sync-token>")
            << QStringList{"https://dav.example.org/alice/tasks/a.ics 0 \"3\"",
                           "https://dav.example.org/alice/tasks/gone.ics 404 "}
            << QStringLiteral("http://example.org/sync/7");
        QTest::newRow("properties not found are left out")
            << multistatus(member("/alice/tasks/a.ics", "<D:getetag>\"4\"</D:getetag>", "404 Not Found"))
            << QStringList{"https://dav.example.org/alice/tasks/a.ics 0 "} << QString();
        QTest::newRow("a response without an address is skipped")
            << multistatus("<D:response><D:propstat><D:prop><D:getetag>\"5\"</D:getetag></D:prop>"
                           "<D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>")
            << QStringList() << QString();
        QTest::newRow("unknown elements are skipped")
            << multistatus("<X:extra xmlns:X=\"urn:x\"><D:response><D:href>/nope</D:href></D:response></X:extra>" +
                           member("/alice/tasks/a.ics", "<D:getetag>\"6\"</D:getetag>"))
            << QStringList{"https://dav.example.org/alice/tasks/a.ics 0 \"6\""} << QString();
    }

    void readsEachResponse()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, responses);
        QFETCH(QString, token);
        QStringList read;
        QString syncToken;
        QString error;
        QVERIFY2(caldav::readMultistatus(
                     body, Collection, [&](const DavResponse& response) { read.append(describe(response)); }, syncToken,
                     error),
                 qPrintable(error));
        QCOMPARE(read, responses);
        QCOMPARE(syncToken, token);
    }

    // The properties a discovery asks for: hrefs inside a property and the calendar's component set.
    void readsDiscoveryProperties()
    {
        const QByteArray body = multistatus(
            member("/alice/",
                   "<D:current-user-principal><D:href>/principals/alice/</D:href></D:current-user-principal>"
                   "<C:calendar-home-set><D:href>https://other.example.org/cal/</D:href></C:calendar-home-set>"
                   "<C:supported-calendar-component-set><C:comp name=\"vtodo\"/></C:supported-calendar-component-set>"
                   "<D:displayname>Alice</D:displayname>"));
        QList<DavResponse> read;
        QString token;
        QString error;
        QVERIFY(caldav::readMultistatus(
            body, Collection, [&](const DavResponse& response) { read.append(response); }, token, error));
        QCOMPARE(read.size(), 1);
        const DavResponse& alice = read.first();
        QCOMPARE(alice.property(DavNs, QStringLiteral("current-user-principal"))->hrefs,
                 QStringList{"https://dav.example.org/principals/alice/"});
        QCOMPARE(alice.property(caldav::CalDavNs, QStringLiteral("calendar-home-set"))->hrefs,
                 QStringList{"https://other.example.org/cal/"});
        QCOMPARE(alice.property(caldav::CalDavNs, QStringLiteral("supported-calendar-component-set"))->components,
                 QStringList{"VTODO"});
        QCOMPARE(alice.text(DavNs, QStringLiteral("displayname")), QStringLiteral("Alice"));
        QVERIFY(!alice.property(DavNs, QStringLiteral("getetag")));
    }

    // Refused with a reason; responses read before a fault further on have been handed on one by one already.
    void refuses_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("handedOn");
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("not XML") << QByteArray("HTTP error page") << 0;
        QTest::newRow("not a multistatus") << QByteArray("<?xml version=\"1.0\"?><D:error xmlns:D=\"DAV:\"/>") << 0;
        QTest::newRow("cut off after two responses")
            << multistatus(member("a.ics", "<D:getetag>\"1\"</D:getetag>") +
                           member("b.ics", "<D:getetag>\"2\"</D:getetag>") + "<D:response><D:href>c.ics")
                   .chopped(int(qstrlen("</D:multistatus>")))
            << 2;
    }

    void refuses()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, handedOn);
        int responses = 0;
        QString token;
        QString error;
        QVERIFY(!caldav::readMultistatus(
            body, Collection, [&](const DavResponse&) { ++responses; }, token, error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(responses, handedOn);
    }
};

QTEST_GUILESS_MAIN(TestMultistatus)
#include "tst_multistatus.moc"
