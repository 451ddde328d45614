/*
 * Drives the CalDAV sync engine into server, network and process faults and checks that each one
 * ends in a readable error that never holds the password, with the local tasks left as they were.
 * CannedServer replies to requests in order from a list of raw HTTP answers and records what it
 * was sent. A bare QTcpServer trickles bytes to test deadlines. The real-server cases start
 * Radicale, stop it or kill a runner process part way, then check that a later sync finishes the
 * work exactly once. Each `_data` function feeds rows to the test of the same name.
 */
#include "cwl/store/appfunctions.h"
#include "cwl/store/transaction.h"
#include "cwl/sync/caldav/syncengine.h"
#include "cwl/sync/syncstate.h"
#include "tests/support/radicale.h"
#include "tests/sync/caldav/syncside.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QSqlQuery>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

#include <memory>

namespace {

// Given to every SyncSide that does not use Radicale's own password; the fault tests check it
// never appears in an error text.
const QString Password = QStringLiteral("s3cret-Pa55");

// Builds a complete HTTP response whose Content-Length is the body's size. Each header in `extra`
// must end in CRLF because it goes straight before `Connection: close`. For example, `answer("201
// Created", {}, "ETag: \"3\"\r\n")` gives the status line, Content-Type, `Content-Length: 0`, the
// ETag line, `Connection: close` and a blank line.
QByteArray answer(const QByteArray& status, const QByteArray& body = {}, const QByteArray& extra = {})
{
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: application/xml; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n" + extra + "Connection: close\r\n\r\n" + body;
}

// An HTTP server that gives its canned answers in order, one per request, and then never answers again: the
// server faults Radicale cannot be made to show on demand.
class CannedServer : public QObject {
public:
    // Port 0 lets the system pick a free port, which collection() reads back. The result of
    // listen() is not checked here.
    explicit CannedServer(QByteArrayList answers) : m_answers(std::move(answers))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // Loops because one newConnection signal can stand for several pending sockets. Each
            // socket is parented to the server so it is deleted along with it.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            }
        });
    }

    // The path matches the hrefs written into the canned listings, so the engine treats those
    // members as part of this collection.
    QUrl collection() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/tester/tasks/").arg(m_server.serverPort()));
    }
    // The first word of each complete request, such as "REPORT" or "PUT", which tests compare to
    // see what the engine sent.
    QByteArrayList methods; // in the order asked
    // Raw bytes of all requests, headers and bodies, so a test can check that a string never
    // reached the server.
    QByteArray received;    // every request as it came

private:
    // Buffers each socket's bytes until the header block and as many body bytes as Content-Length
    // gives have arrived. For example, if the header ends at index 100 with Content-Length 50, it
    // waits for at least 154 bytes. Once the answers run out, a request is still recorded but
    // nothing is written back, so the client waits until its own timeout; this is how the "no
    // answer" rows work.
    void read(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        qsizetype length = 0;
        // Lines are split on LF only, so each keeps its trailing CR, which trimmed() removes. The
        // prefix "content-length:" is 15 characters, hence mid(15). The match is case-insensitive
        // through toLower().
        for (const QByteArray& line : buffer.left(end).split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        if (buffer.size() < end + 4 + length)
            return;
        // The method is everything before the first space of the request line.
        methods.append(buffer.left(buffer.indexOf(' ')));
        received += buffer;
        buffer.clear();
        // Each answer is used once. Closing right after writing matches the `Connection: close`
        // header, so every request comes on a fresh connection.
        if (!m_answers.isEmpty()) {
            socket->write(m_answers.takeFirst());
            socket->disconnectFromHost();
        }
    }

    QTcpServer m_server;
    QByteArrayList m_answers;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

// Counts the `.ics` files below the folder, searching subfolders too. On Radicale's storage
// folder, this shows how many items have reached disk without asking over HTTP.
int countItems(const QString& folder)
{
    int count = 0;
    QDirIterator it(folder, {QStringLiteral("*.ics")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

// Returns -1 if the query yields no row, so a failed query can't pass for an empty table.
int countTasks(store::TaskConnection& db)
{
    QSqlQuery query = db.execute(QStringLiteral("SELECT COUNT(*) FROM TASKS"));
    return query.next() ? query.value(0).toInt() : -1;
}

// All inserts run in one transaction. Titles are zero-padded to four digits, so i = 7 gives "Task
// 0007" and "Task 0199" names the 200th task.
void addTasks(SyncSide& side, int count)
{
    store::Transaction transaction(side.db);
    for (int i = 0; i < count; ++i)
        side.add(QStringLiteral("Task %1").arg(i, 4, 10, QLatin1Char('0')));
    transaction.commit();
}

// Puts items straight into Radicale, bypassing the engine, with uids `stored-0`, `stored-1`, … in
// files named `<uid>.ics`. Returns false when storeItems fails.
bool storeTasks(RadicaleServer& radicale, const QUrl& collection, int count)
{
    QHash<QString, QByteArray> items;
    for (int i = 0; i < count; ++i) {
        const QString uid = QStringLiteral("stored-%1").arg(i);
        items.insert(uid + QStringLiteral(".ics"),
                     RadicaleServer::todo(uid, QStringLiteral("Task %1").arg(i, 4, 10, QLatin1Char('0'))));
    }
    return radicale.storeItems(collection, items);
}

} // namespace

class TestSyncFaults : public QObject {
    Q_OBJECT

private:
    caldav::Account account(const QUrl& collection) const
    {
        caldav::Account account;
        account.server = collection.resolved(QUrl(QStringLiteral("/")));
        account.user = QStringLiteral("tester");
        account.collection = collection;
        return account;
    }

private slots:
    // Each fault gives a clear sentence (never the password), leaves the task file as it was and sends nothing.
    void serverFaults_data()
    {
        // Each row holds the answers given to successive requests and a fragment the error text
        // must contain.
        QTest::addColumn<QByteArrayList>("answers");
        QTest::addColumn<QString>("expected");
        // A valid sync-collection reply listing one member, a.ics. Rows that start with it fail on
        // the engine's next request, the fetch.
        const QByteArray listing = "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\">"
                                   "<D:response><D:href>/tester/tasks/a.ics</D:href><D:propstat><D:prop>"
                                   "<D:getetag>\"1\"</D:getetag></D:prop>"
                                   "<D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>"
                                   "<D:sync-token>t1</D:sync-token></D:multistatus>";
        // The only answer goes to the first request, the REPORT on the collection.
        QTest::newRow("503") << QByteArrayList{answer("503 Service Unavailable")}
                             << "failed (503 Service Unavailable) on REPORT /tester/tasks/";
        // The listing succeeds; the fetch that follows is also a REPORT and gets a 500.
        QTest::newRow("500 while fetching") << QByteArrayList{answer("207 Multi-Status", listing), answer("500 Oops")}
                                            << "failed (500 Internal Server Error) on REPORT";
        // No answers at all: the first request hangs until the 500 ms transfer timeout set in
        // serverFaults ends it.
        QTest::newRow("no answer") << QByteArrayList{} << "did not answer in time";
        QTest::newRow("no answer while fetching")
            << QByteArrayList{answer("207 Multi-Status", listing)} << "did not answer in time";
        QTest::newRow("401") << QByteArrayList{answer("401 Unauthorized", {},
                                                      "WWW-Authenticate: Basic realm=\"x\"\r\n")}
                             << "The user name or password was refused by 127.0.0.1";
        // Refused for the report, the listing is asked for the old way, and refused too.
        QTest::newRow("403") << QByteArrayList{answer("403 Forbidden"), answer("403 Forbidden")}
                             << "refused access to /tester/tasks/ (403 Forbidden): the user name or password was "
                                "refused";
        // Cutting the listing to 150 bytes leaves XML that stops part way.
        QTest::newRow("malformed XML") << QByteArrayList{answer("207 Multi-Status", listing.left(150))}
                                       << "sent an answer that could not be read";
        QTest::newRow("not a multistatus")
            << QByteArrayList{answer("207 Multi-Status", "<html><body>hello</body></html>")}
            << "sent an answer that could not be read";
        // Only the header and an XML declaration are sent. The claimed length of 3000000000 bytes
        // exceeds 128 MiB (134217728 bytes), so the error is expected from the header alone.
        QTest::newRow("answer past the size limit")
            << QByteArrayList{"HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\nContent-Length: "
                              "3000000000\r\n\r\n<?xml version=\"1.0\"?>"}
            << "sent an answer larger than 128 MiB";
        QTest::newRow("an ETag with a line break in it")
            << QByteArrayList{answer("207 Multi-Status", listing),
                              answer("207 Multi-Status",
                                     "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\" "
                                     "xmlns:C=\"urn:ietf:params:xml:ns:caldav\"><D:response>"
                                     "<D:href>/tester/tasks/a.ics</D:href><D:propstat><D:prop>"
                                     "<D:getetag>\"e1\"&#13;&#10;X-Injected: yes</D:getetag><C:calendar-data>"
                                     "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:a\r\nSUMMARY:Injected\r\nEND:VTODO\r\n"
                                     "END:VCALENDAR\r\n</C:calendar-data></D:prop><D:status>HTTP/1.1 200 OK</D:status>"
                                     "</D:propstat></D:response></D:multistatus>"),
                              answer("201 Created", {}, "ETag: \"3\"\r\n")}
            << "could not be read: its ETag is not an entity tag";
        // A redirect to a different host; only the status code is required in the error.
        QTest::newRow("redirect elsewhere")
            << QByteArrayList{answer("301 Moved", {}, "Location: http://192.0.2.9/tasks/\r\n")} << "301";
    }

    void serverFaults()
    {
        QFETCH(QByteArrayList, answers);
        QFETCH(QString, expected);
        CannedServer server(answers);
        SyncSide side(account(server.collection()), Password);
        // A short timeout keeps the "no answer" rows to about half a second each.
        side.engine.setTransferTimeout(500);
        side.add(QStringLiteral("Keep me"));
        // A snapshot to compare after the failed sync, showing the local list was left alone.
        const QStringList before = side.tasks();

        const caldav::SyncResult result = side.sync();
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(expected), qPrintable(result.error));
        QVERIFY(!result.error.contains(Password));
        // For a failed sync, the summary text is exactly the error.
        QCOMPARE(result.text(), result.error);
        QCOMPARE(side.tasks(), before);
        // Only an item refused for its ETag leaves the rest of the sync, local work going up, to run.
        QVERIFY(!server.methods.contains("PUT") || result.error.contains("ETag"));
        // The injected text must not have been echoed back, for example as an If-Match header on
        // the PUT.
        QVERIFY(!server.received.contains("X-Injected"));
    }

    // A server that answers and then sends a byte now and then never times out for silence: the request's and
    // the sync's deadlines end it, with a message.
    void tricklingServer_data()
    {
        // Deadlines are in milliseconds. Each row makes one deadline 1 second and the other 60
        // seconds, so the message must come from the short one.
        QTest::addColumn<int>("requestDeadline");
        QTest::addColumn<int>("syncDeadline");
        QTest::addColumn<QString>("expected");
        QTest::newRow("request") << 1000 << 60000 << "did not finish answering within 1 second";
        QTest::newRow("sync") << 60000 << 1000 << "took longer than 1 second and was stopped";
    }

    void tricklingServer()
    {
        QFETCH(int, requestDeadline);
        QFETCH(int, syncDeadline);
        QFETCH(QString, expected);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QTimer drip;
        QList<QTcpSocket*> sockets;
        // The lambdas capture locals by reference, which holds because they all live until the
        // test returns.
        connect(&server, &QTcpServer::newConnection, &server, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            // The headers promise 100000 bytes but only "<" is sent, then one space per socket
            // every 100 ms. That would take about 10000 seconds to finish, and a byte always comes
            // well inside the 500 ms transfer timeout.
            socket->write("HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\nContent-Length: 100000\r\n"
                          "\r\n<");
            sockets.append(socket);
        });
        connect(&drip, &QTimer::timeout, &server, [&] {
            for (QTcpSocket* socket : std::as_const(sockets))
                socket->write(" ");
        });
        drip.start(100);
        SyncSide side(account(QUrl(QStringLiteral("http://127.0.0.1:%1/tester/tasks/").arg(server.serverPort()))),
                      Password);
        side.engine.setTransferTimeout(500);
        side.engine.setDeadlines(requestDeadline, syncDeadline);
        const caldav::SyncResult result = side.sync();
        QVERIFY2(result.error.contains(expected), qPrintable(result.error));
    }

    // A server whose listing suddenly lacks most synced tasks deletes none of them here until allowed; a few
    // gone are deleted as always.
    void massDeletionAsksFirst_data()
    {
        // Out of ten synced tasks, `gone` vanish from the server. The rows put the line for
        // holding back between 5 and 6.
        QTest::addColumn<int>("gone");
        QTest::addColumn<bool>("heldBack");
        QTest::newRow("all ten") << 10 << true;
        QTest::newRow("six of ten") << 6 << true;
        QTest::newRow("five of ten") << 5 << false;
    }

    void massDeletionAsksFirst()
    {
        QFETCH(int, gone);
        QFETCH(bool, heldBack);
        // Three bodies: `listing` (t0 to t9 with ETags), `items` (their calendar data), and
        // `removed` (a sync-collection reply marking the first `gone` hrefs 404, with a new
        // token).
        QByteArray listing = "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\">";
        QByteArray items = "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\" "
                           "xmlns:C=\"urn:ietf:params:xml:ns:caldav\">";
        QByteArray removed = listing;
        for (int i = 0; i < 10; ++i) {
            const QByteArray href = "<D:href>/tester/tasks/t" + QByteArray::number(i) + ".ics</D:href>";
            listing += "<D:response>" + href +
                       "<D:propstat><D:prop><D:getetag>\"1\"</D:getetag></D:prop>"
                       "<D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>";
            items += "<D:response>" + href +
                     "<D:propstat><D:prop><D:getetag>\"1\"</D:getetag><C:calendar-data>"
                     "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:t" +
                     QByteArray::number(i) + "\r\nSUMMARY:Task " + QByteArray::number(i) +
                     "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n</C:calendar-data></D:prop>"
                     "<D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>";
            if (i < gone)
                removed += "<D:response>" + href + "<D:status>HTTP/1.1 404 Not Found</D:status></D:response>";
        }
        listing += "<D:sync-token>t1</D:sync-token></D:multistatus>";
        items += "</D:multistatus>";
        removed += "<D:sync-token>t2</D:sync-token></D:multistatus>";
        // The first sync uses the listing and the fetch. The second gets `removed`. The fourth
        // answer is only asked for when deletions were held back and the test syncs a third time.
        CannedServer server({answer("207 Multi-Status", listing), answer("207 Multi-Status", items),
                             answer("207 Multi-Status", removed), answer("207 Multi-Status", removed)});
        SyncSide side(account(server.collection()), Password);
        // The first sync brings all ten tasks here.
        QCOMPARE(counts(side.sync()), "0/10/0");

        const caldav::SyncResult held = side.sync();
        QCOMPARE(held.heldBackDeletions, heldBack ? gone : 0);
        // When held back, nothing is deleted; otherwise exactly `gone` tasks are.
        QCOMPARE(side.tasks().size(), heldBack ? 10 : 10 - gone);
        if (!heldBack)
            return;
        QVERIFY2(held.error.contains(QStringLiteral("no longer has %1 of the 10 synced tasks").arg(gone)) &&
                     held.error.contains("--allow-mass-delete"_L1),
                 qPrintable(held.error));
        // Syncing with true lets the held deletions go through, and the remaining tasks drop to 10
        // - gone.
        QCOMPARE(counts(side.sync(true)), QStringLiteral("0/%1/0").arg(gone));
        QCOMPARE(side.tasks().size(), 10 - gone);
    }

    // A member whose name holds a control character (here NUL, as %00) is no file the collection keeps: it is
    // neither fetched nor stored, and the rest of the sync runs.
    void controlCharacterInNameIgnored()
    {
        // The single member's name is `%00`, a percent-encoded NUL.
        const QByteArray listing = "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\">"
                                   "<D:response><D:href>/tester/tasks/%00.ics</D:href><D:propstat><D:prop>"
                                   "<D:getetag>\"1\"</D:getetag></D:prop>"
                                   "<D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>"
                                   "<D:sync-token>t1</D:sync-token></D:multistatus>";
        CannedServer server({answer("207 Multi-Status", listing)});
        SyncSide side(account(server.collection()), Password);
        side.engine.setTransferTimeout(500);
        const caldav::SyncResult result = side.sync();
        QVERIFY2(result.ok, qPrintable(result.error));
        // Only the listing REPORT was sent: there was no fetch for the member and nothing to
        // upload.
        QCOMPARE(server.methods, QByteArrayList{"REPORT"});
        QVERIFY(side.tasks().isEmpty());
    }

    // One item that is no iCalendar does not stop the rest: the good one arrives, local work goes up, and the
    // sync says which item could not be read.
    void malformedItem()
    {
        // Two members are listed, good.ics and bad.ics.
        const QByteArray listing =
            "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\">"
            "<D:response><D:href>/tester/tasks/good.ics</D:href><D:propstat><D:prop><D:getetag>\"1\"</D:getetag>"
            "</D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>"
            "<D:response><D:href>/tester/tasks/bad.ics</D:href><D:propstat><D:prop><D:getetag>\"2\"</D:getetag>"
            "</D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response></D:multistatus>";
        const QByteArray items =
            "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\">"
            "<D:response><D:href>/tester/tasks/good.ics</D:href><D:propstat><D:prop><D:getetag>\"1\"</D:getetag>"
            "<C:calendar-data>BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VTODO\r\nUID:good-1\r\n"
            "SUMMARY:Good one\r\nDUE;VALUE=DATE:20260601\r\nEND:VTODO\r\nEND:VCALENDAR\r\n</C:calendar-data>"
            "</D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>"
            "<D:response><D:href>/tester/tasks/bad.ics</D:href><D:propstat><D:prop><D:getetag>\"2\"</D:getetag>"
            "<C:calendar-data>BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:Cut off</C:calendar-data>"
            "</D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response></D:multistatus>";
        // A server without sync-collection: the collection is listed by PROPFIND instead.
        CannedServer server({answer("403 Forbidden", "<?xml version=\"1.0\"?><D:error xmlns:D=\"DAV:\">"
                                                     "<D:supported-report/></D:error>"),
                             answer("207 Multi-Status", listing), answer("207 Multi-Status", items),
                             answer("201 Created", {}, "ETag: \"3\"\r\n")});
        // The local task "Mine" gives the sync something to upload once the fetch is done.
        SyncSide side(account(server.collection()), Password);
        side.add(QStringLiteral("Mine"));

        const caldav::SyncResult result = side.sync();
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(QStringLiteral("/tester/tasks/bad.ics")) &&
                     result.error.contains(QStringLiteral("could not be read")),
                 qPrintable(result.error));
        // Tasks read as title, due date and status. The good remote one arrived alongside the
        // local one despite the bad item.
        QCOMPARE(side.tasks(), (QStringList{"Good one|2026-06-01|INCOMPLETE", "Mine|2026-05-01|INCOMPLETE"}));
        // The refused REPORT, the PROPFIND listing, the REPORT fetching both items, then the PUT
        // of "Mine".
        QCOMPARE(server.methods, (QByteArrayList{"REPORT", "PROPFIND", "REPORT", "PUT"}));
    }

    void wrongPassword()
    {
        // A real Radicale server, so the refusal comes from its own authentication.
        RadicaleServer radicale;
        QVERIFY2(radicale.start(), qPrintable(radicale.errorString()));
        const QUrl collection = radicale.makeTaskList(QStringLiteral("tasks"));
        SyncSide side(account(collection), QStringLiteral("wrong-Pa55"));
        side.add(QStringLiteral("Keep me"));
        const caldav::SyncResult result = side.sync();
        QVERIFY2(result.error.contains(QStringLiteral("user name or password was refused")), qPrintable(result.error));
        QVERIFY(!result.error.contains(QStringLiteral("wrong-Pa55")));
        // The local task was not uploaded under the refused login.
        QCOMPARE(radicale.items(collection).size(), 0);
    }

    // Refused before anything is sent: no network is needed (the address is reserved for documentation).
    void plainHttpToAnotherHostRefused()
    {
        SyncSide side(account(QUrl(QStringLiteral("http://192.0.2.7/tester/tasks/"))), Password);
        const caldav::SyncResult result = side.sync();
        // The error must name the host the unencrypted request would have gone to.
        QVERIFY2(result.error.contains(QStringLiteral("unencrypted to 192.0.2.7")), qPrintable(result.error));
    }

    void tls_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::newRow("trusted CA") << true;
        QTest::newRow("untrusted certificate") << false;
    }

    void tls()
    {
        QFETCH(bool, trusted);
        // Radicale serves over TLS. Only the "trusted CA" row adds its CA to the default
        // configuration.
        RadicaleServer radicale(RadicaleServer::Options{.tls = true});
        QVERIFY2(radicale.start(), qPrintable(radicale.errorString()));
        const QUrl collection = radicale.makeTaskList(QStringLiteral("tasks"));
        QVERIFY(!collection.isEmpty());
        // The default SSL configuration is process-wide. It is put back right after the sync and
        // before any check, because a failing QCOMPARE returns early and would otherwise leave it
        // changed for later tests.
        const QSslConfiguration saved = QSslConfiguration::defaultConfiguration();
        if (trusted) {
            QSslConfiguration ssl = saved;
            ssl.addCaCertificates(radicale.caCertificates());
            QSslConfiguration::setDefaultConfiguration(ssl);
        }
        SyncSide side(account(collection), radicale.password());
        side.add(QStringLiteral("Over TLS"));
        const caldav::SyncResult result = side.sync();
        QSslConfiguration::setDefaultConfiguration(saved);
        if (trusted) {
            // One local task went up, and the server now stores exactly one item.
            QCOMPARE(counts(result), QStringLiteral("1/0/0"));
            QCOMPARE(radicale.items(collection).size(), 1);
        } else {
            QVERIFY2(result.error.contains(QStringLiteral("certificate of 127.0.0.1 is not trusted")),
                     qPrintable(result.error));
            // The untrusted certificate stopped the upload entirely.
            QCOMPARE(radicale.items(collection).size(), 0);
        }
    }

    // The server goes away part way (sending, or receiving): the sync says so, and the next one completes the
    // work with nothing lost or twice.
    void serverStoppedMidSync_data()
    {
        QTest::addColumn<bool>("sending");
        QTest::newRow("while sending") << true;
        QTest::newRow("while receiving") << false;
    }

    void serverStoppedMidSync()
    {
        QFETCH(bool, sending);
        RadicaleServer radicale;
        QVERIFY2(radicale.start(), qPrintable(radicale.errorString()));
        const QUrl collection = radicale.makeTaskList(QStringLiteral("tasks"));
        SyncSide here(account(collection), radicale.password());
        SyncSide there(account(collection), radicale.password());
        // The counts are large enough that the sync is still running when the server stops: 200 to
        // send, or 2000 to receive.
        const int count = sending ? 200 : 2000;
        if (sending)
            addTasks(here, count);
        else
            QVERIFY2(storeTasks(radicale, collection, count), qPrintable(radicale.errorString()));

        std::optional<caldav::SyncResult> result;
        // `result` stays empty until the engine reports its end, which the waits below poll for.
        connect(&here.engine, &caldav::SyncEngine::finished, this, [&](const caldav::SyncResult& r) { result = r; });
        // Receiving, the server goes the moment the first batch is written, so more is still to come.
        connect(&here.engine, &caldav::SyncEngine::tasksChanged, this, [&] { radicale.stop(true); });
        here.engine.start(here.account, here.password);
        if (sending) {
            QTRY_VERIFY_WITH_TIMEOUT(countItems(radicale.storageFolder()) >= 20 || result, 60000);
            radicale.stop(true);
        }
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 60000);
        QVERIFY(!result->ok);
        QVERIFY2(result->error.contains(QStringLiteral("could not be reached")), qPrintable(result->error));
        // Cut both connections so later syncs on `here.engine` don't stop Radicale again through
        // tasksChanged.
        disconnect(&here.engine, nullptr, this, nullptr);
        // Shows the fault hit part way, with fewer than `count` items having reached the receiving
        // side.
        QVERIFY2(sending ? countItems(radicale.storageFolder()) < count : countTasks(here.db) < count,
                 "the sync was over before the server stopped");

        QVERIFY2(radicale.start(), qPrintable(radicale.errorString()));
        // After Radicale starts again, one sync finishes the work and a second has nothing left to
        // do. The exact counts on both sides mean nothing was lost or sent twice.
        const caldav::SyncResult again = here.sync();
        QVERIFY2(again.ok, qPrintable(again.error));
        QCOMPARE(counts(here.sync()), QStringLiteral("0/0/0"));
        QCOMPARE(countTasks(here.db), count);
        QCOMPARE(radicale.items(collection).size(), count);
        // A fresh side receives all `count` items and ends with the same task list.
        QCOMPARE(counts(there.sync()), QStringLiteral("0/%1/0").arg(count));
        QCOMPARE(here.tasks(), there.tasks());
    }

    // A task edited in a window while its upload is under way is neither overwritten nor forgotten: the next
    // sync sends the edit.
    void editedDuringSync()
    {
        RadicaleServer radicale;
        QVERIFY2(radicale.start(), qPrintable(radicale.errorString()));
        const QUrl collection = radicale.makeTaskList(QStringLiteral("tasks"));
        SyncSide here(account(collection), radicale.password());
        addTasks(here, 200);
        // The last of the 200 tasks, so its upload is still pending when the edit is made.
        const int last = here.idOf(QStringLiteral("Task 0199"));

        std::optional<caldav::SyncResult> result;
        connect(&here.engine, &caldav::SyncEngine::finished, this, [&](const caldav::SyncResult& r) { result = r; });
        here.engine.start(here.account, here.password);
        // Wait for 5 items on the server, proving the upload is under way, then edit while it
        // runs.
        QTRY_VERIFY_WITH_TIMEOUT(countItems(radicale.storageFolder()) >= 5 || result, 60000);
        QVERIFY2(!result, "the sync was over before the edit");
        // The edit goes through the app's own database functions, as an edit from a window would.
        store::AppFunctions::UpdateTitleAndDescription(here.db, last, QStringLiteral("Edited meanwhile"), QString());
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 60000);
        // The running sync still reports all 200 uploads and keeps the local edit.
        QCOMPARE(counts(*result), QStringLiteral("200/0/0"));
        disconnect(&here.engine, nullptr, this, nullptr);
        QVERIFY(here.tasks().contains(QStringLiteral("Edited meanwhile|2026-05-01|INCOMPLETE")));

        // The next sync uploads just the edited task, and the one after finds nothing to do.
        QCOMPARE(counts(here.sync()), QStringLiteral("1/0/0"));
        bool found = false;
        for (const QByteArray& item : radicale.items(collection))
            found = found || item.contains("SUMMARY:Edited meanwhile");
        QVERIFY(found);
        QCOMPARE(counts(here.sync()), QStringLiteral("0/0/0"));
    }

    // The process is killed part way (a runner program of its own) and run again: everything arrives once.
    void processKilledMidSync_data()
    {
        QTest::addColumn<bool>("sending");
        QTest::newRow("while sending") << true;
        QTest::newRow("while receiving") << false;
    }

    void processKilledMidSync()
    {
        QFETCH(bool, sending);
        RadicaleServer radicale;
        QVERIFY2(radicale.start(), qPrintable(radicale.errorString()));
        const QUrl collection = radicale.makeTaskList(QStringLiteral("tasks"));
        SyncSide here(account(collection), radicale.password());
        SyncSide there(account(collection), radicale.password());
        const int count = sending ? 200 : 2000;
        if (sending)
            addTasks(here, count);
        else
            QVERIFY2(storeTasks(radicale, collection, count), qPrintable(radicale.errorString()));

        // Starts caldav_syncrunner from the test's own directory with the task file, collection
        // URL and user name. The password goes through an environment variable rather than the
        // argument list.
        const auto runner = [&] {
            auto process = std::make_unique<QProcess>();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("CHOREWELL_TEST_PASSWORD"), radicale.password());
            process->setProcessEnvironment(environment);
            process->start(QCoreApplication::applicationDirPath() + QStringLiteral("/caldav_syncrunner"),
                           {here.file.path(), collection.toString(), radicale.user()});
            return process;
        };
        std::unique_ptr<QProcess> first = runner();
        QVERIFY(first->waitForStarted());
        // Waits for the first items on the server when sending, or the first local tasks when
        // receiving, before killing.
        if (sending)
            QTRY_VERIFY_WITH_TIMEOUT(countItems(radicale.storageFolder()) >= 20, 60000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(countTasks(here.db) > 0, 60000);
        first->kill();
        QVERIFY2(sending ? countItems(radicale.storageFolder()) < count : countTasks(here.db) < count,
                 "the sync was over before it could be killed");
        QVERIFY(first->waitForFinished());
        QCOMPARE(first->exitStatus(), QProcess::CrashExit);

        // The second run must finish within 120 seconds; its standard output becomes the failure
        // message if it exits with a nonzero code.
        std::unique_ptr<QProcess> second = runner();
        QVERIFY(second->waitForFinished(120000));
        QVERIFY2(second->exitCode() == 0, second->readAllStandardOutput().constData());
        // A later in-process sync finds nothing left, and both sides hold exactly `count` tasks.
        QCOMPARE(counts(here.sync()), QStringLiteral("0/0/0"));
        QCOMPARE(countTasks(here.db), count);
        QCOMPARE(radicale.items(collection).size(), count);
        QCOMPARE(counts(there.sync()), QStringLiteral("0/%1/0").arg(count));
        QCOMPARE(here.tasks(), there.tasks());
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestSyncFaults)
#include "tst_syncfaults.moc"
