// Sync against a local Radicale, one run, figures printed: sending N new tasks (against the same PUTs from a bare
// HTTP client), a sync with nothing changed, receiving N tasks into an empty file, and the memory each sync takes.
#include "cwl/store/schema.h"
#include "cwl/store/taskconnection.h"
#include "cwl/sync/caldav/syncengine.h"
#include "cwl/sync/ical/vtodo.h"
#include "tests/support/radicale.h"

#include <libical/ical.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUuid>

#include <cstdio>
#include <deque>

namespace {

// All figures go to stdout through this stream; it buffers, so output is flushed after each report
// to show progress during long runs.
QTextStream out(stdout);

// kB from /proc/self/status.
qint64 status(const char* field)
{
    // Returns the first space-separated token after the field name as a number, so a line like
    // "VmRSS:    20480 kB" gives 20480; the field must include its colon. Gives -1 when the file
    // cannot be read or has no such line.
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Starts a fresh peak (VmHWM) from the current resident size.
void resetPeak()
{
    // Writing 5 to clear_refs makes the kernel reset VmHWM to the current resident size; if the
    // file cannot be opened the old peak stays, and later figures include earlier work.
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

// Creates an empty task file and fills it inside one transaction: every fourth id gets a
// description, and dates run over 700 days from a fixed start, so ids 1 and 701 share a day.
QString taskFile(const QTemporaryDir& dir, const QString& name, int tasks)
{
    const QString path = dir.filePath(name);
    store::createEmptyDatabase(path);
    store::TaskConnection db(path);
    db.execute(QStringLiteral("BEGIN"));
    for (int id = 1; id <= tasks; ++id) {
        db.execute(QStringLiteral("INSERT INTO TASKS (TASK_ID, TASK_TITLE, DESCRIPTION, TASK_DATE, TASK_STATUS) "
                                  "VALUES (?, ?, ?, ?, 'INCOMPLETE')"),
                   {id, QStringLiteral("Task number %1").arg(id), id % 4 ? QString("") : QString("Some words"),
                    QDate(2026, 1, 1).addDays(id % 700).toString(Qt::ISODate)});
    }
    // With zero tasks nothing is written to sysIDS, so the receiver's file stays as
    // createEmptyDatabase left it.
    if (tasks > 0)
        db.execute(QStringLiteral("INSERT INTO sysIDS (CODE, VALUE) VALUES ('TASK', ?)"), {tasks});
    db.execute(QStringLiteral("COMMIT"));
    return path;
}

// One sync's outcome: idleKb is VmRSS just before the sync starts, peakKb the VmHWM after it
// finishes, and report prints their difference as the sync's memory.
struct Measured {
    caldav::SyncResult result;
    double seconds = 0;
    qint64 idleKb = 0;
    qint64 peakKb = 0;
};

Measured sync(const QString& path, const caldav::Account& account, const QString& password)
{
    // Opens a fresh connection, network manager and engine on every call, and blocks in a local
    // event loop until the engine's finished signal delivers the result.
    store::TaskConnection db(path);
    QNetworkAccessManager network;
    caldav::SyncEngine engine(db, network);
    Measured measured;
    QEventLoop loop;
    QObject::connect(&engine, &caldav::SyncEngine::finished, &loop, [&](const caldav::SyncResult& result) {
        measured.result = result;
        loop.quit();
    });
    // The peak is reset before the idle size is read, so peak minus idle covers only this sync.
    resetPeak();
    measured.idleKb = status("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    engine.start(account, password);
    loop.exec();
    measured.seconds = double(timer.nsecsElapsed()) / 1e9;
    measured.peakKb = status("VmHWM:");
    return measured;
}

// The same PUTs the engine makes for new tasks, from nothing but QNetworkAccessManager, six at a time.
double barePuts(RadicaleServer& server, const QUrl& collection, int count)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    std::deque<QPair<QUrl, QByteArray>> requests;
    // Every calendar body is built before the timer starts, so only the network and the server are
    // timed.
    for (int id = 1; id <= count; ++id) {
        const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        store::Task task{id, QStringLiteral("Task number %1").arg(id), QString(), QDate(2026, 1, 1).addDays(id % 700),
                         store::StatusIncomplete};
        ical::ComponentPtr calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
        icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Bench//Bench//EN"));
        icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
        icalcomponent_add_component(calendar.get(), ical::Vtodo::create(task, std::nullopt, uid, now).release());
        char* text = icalcomponent_as_ical_string_r(calendar.get());
        requests.push_back({collection.resolved(QUrl(uid + QStringLiteral(".ics"))), QByteArray(text)});
        icalmemory_free_buffer(text);
    }
    QNetworkAccessManager network;
    const QByteArray authorization =
        "Basic " + (server.user() + QLatin1Char(':') + server.password()).toUtf8().toBase64();
    int running = 0;
    int failed = 0;
    QEventLoop loop;
    // Keeps at most six requests in flight: each finished reply lowers running and calls next to
    // refill; once none run and the queue is empty the loop quits. With ten tasks, six go out at
    // once, then one more per finished reply. A std::function lets the lambda call itself through
    // its reference capture.
    std::function<void()> next = [&] {
        while (running < 6 && !requests.empty()) {
            QNetworkRequest request(requests.front().first);
            request.setRawHeader("Authorization", authorization);
            // If-None-Match: * asks the server to create each item and refuse to overwrite one
            // that exists, as for new tasks.
            request.setRawHeader("If-None-Match", "*");
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/calendar; charset=utf-8"));
            QNetworkReply* reply = network.put(request, requests.front().second);
            requests.pop_front();
            ++running;
            // reply is captured by value, as each handler needs its own reply while the other
            // captures are shared locals.
            QObject::connect(reply, &QNetworkReply::finished, &loop, [&, reply] {
                --running;
                // Failures are only counted and printed; the measured time still includes them.
                failed += reply->error() != QNetworkReply::NoError;
                reply->deleteLater();
                next();
            });
        }
        if (running == 0 && requests.empty())
            loop.quit();
    };
    QElapsedTimer timer;
    timer.start();
    next();
    loop.exec();
    if (failed)
        out << "  (" << failed << " bare PUTs failed)\n";
    return double(timer.nsecsElapsed()) / 1e9;
}

// A bare client's request, waited for; gives the seconds it took and the answer.
double bareRequest(RadicaleServer& server, const QByteArray& method, const QUrl& url, const QByteArray& body,
                   const QByteArray& depth, QByteArray* answer = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    // Times only the request itself; the answer body is copied out when the caller asks for it.
    const RadicaleServer::Reply reply = server.request(method, url, body, {{"Depth", depth}});
    if (answer)
        *answer = reply.body;
    return double(timer.nsecsElapsed()) / 1e9;
}

QByteArray syncReport(const QByteArray& token)
{
    // A sync-collection report asking for etags only; an empty token asks for the whole
    // collection, a later token only for what changed since it.
    return "<?xml version=\"1.0\"?><D:sync-collection xmlns:D=\"DAV:\"><D:sync-token>" + token +
           "</D:sync-token><D:sync-level>1</D:sync-level><D:prop><D:getetag/></D:prop></D:sync-collection>";
}

// What receiving costs the server itself: the listing, then every item by calendar-multiget, one batch at a time.
double bareReceive(RadicaleServer& server, const QUrl& collection, QByteArray* token)
{
    QByteArray listing;
    double seconds = bareRequest(server, "REPORT", collection, syncReport({}), "0", &listing);
    QByteArrayList hrefs;
    // "href>" matches both the opening and the closing tag; text after a closing tag is dropped by
    // the .ics test, and repeats by the contains check.
    for (qsizetype at = listing.indexOf("href>"); at >= 0; at = listing.indexOf("href>", at + 5)) {
        const qsizetype end = listing.indexOf('<', at);
        const QByteArray href = listing.mid(at + 5, end - at - 5);
        if (href.endsWith(".ics") && !hrefs.contains(href))
            hrefs.append(href);
    }
    // The token is the text between "sync-token>" and the next '<'; 11 is the length of that
    // marker.
    const qsizetype start = listing.indexOf("sync-token>") + 11;
    *token = listing.mid(start, listing.indexOf('<', start) - start);
    // Fetches items 250 hrefs per calendar-multiget, so 10,000 items take 40 requests; seconds
    // sums the listing and every batch.
    for (qsizetype i = 0; i < hrefs.size(); i += 250) {
        QByteArray body = "<?xml version=\"1.0\"?><C:calendar-multiget xmlns:D=\"DAV:\" "
                          "xmlns:C=\"urn:ietf:params:xml:ns:caldav\"><D:prop><D:getetag/><C:calendar-data/></D:prop>";
        for (const QByteArray& href : hrefs.mid(i, 250))
            body += "<D:href>" + href + "</D:href>";
        body += "</C:calendar-multiget>";
        seconds += bareRequest(server, "REPORT", collection, body, "1");
    }
    return seconds;
}

void report(const char* what, const Measured& m, const QString& goal)
{
    // Memory is peak minus idle in MiB: a peak of 51200 kB over 30720 kB idle prints +20.0.
    out << QString::asprintf("%-34s %8.3f s   memory +%6.1f MiB (idle %6.1f MiB)   %s   [%s]\n", what, m.seconds,
                             double(m.peakKb - m.idleKb) / 1024.0, double(m.idleKb) / 1024.0,
                             qPrintable(m.result.text()), qPrintable(goal));
    out.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Radicale's own cost per PUT grows with the collection (it scans the folder on every upload), so 10,000 PUTs
    // take it the better part of an hour: the send comparison can be run with fewer.
    const int sendCount = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    // Counts come from the first and second arguments, 10,000 each by default; a zero skips that
    // part.
    const int receiveCount = argc > 2 ? QByteArray(argv[2]).toInt() : 10000;
    RadicaleServer server;
    if (!server.start()) {
        out << server.errorString() << '\n';
        return 1;
    }
    out << "Radicale " << server.url().toString() << ": sending " << sendCount << ", receiving " << receiveCount
        << " tasks\n";
    out.flush();
    // Each task file in a folder of its own: the sync-state file lives beside it.
    QTemporaryDir senderDir;
    QTemporaryDir receiverDir;
    caldav::Account account;
    account.server = server.url();
    account.user = server.user();

    if (sendCount > 0) {
        // The bare client writes to a collection of its own, so the engine's send into "sent" also
        // starts from an empty collection.
        const QUrl bare = server.makeTaskList(QStringLiteral("bare"));
        const double bareSeconds = barePuts(server, bare, sendCount);
        out << QString::asprintf("%-34s %8.3f s\n", "bare client, PUTs", bareSeconds);
        account.collection = server.makeTaskList(QStringLiteral("sent"));
        const QString sender = taskFile(senderDir, store::DatabaseFileName, sendCount);
        const Measured sent = sync(sender, account, server.password());
        // The goal is a ratio: 12 s against a bare 10 s prints 1.20x.
        report("sync, sending new tasks", sent,
               QString::asprintf("%.2fx the bare client, goal <= 1.2x", sent.seconds / bareSeconds));
        // The three syncs run in order on the same file: the send, the one after it, and a third
        // with nothing left to do.
        report("sync after sending", sync(sender, account, server.password()),
               QStringLiteral("reads back its own changes once"));
        report("sync, nothing changed (sender)", sync(sender, account, server.password()),
               QStringLiteral("goal < 0.2 s"));
    }

    if (receiveCount > 0) {
        // Put there as another client would have, straight into the server's storage.
        account.collection = server.makeTaskList(QStringLiteral("stored"));
        QHash<QString, QByteArray> items;
        for (int i = 0; i < receiveCount; ++i) {
            const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
            items.insert(uid + QStringLiteral(".ics"), RadicaleServer::todo(uid, QStringLiteral("Remote %1").arg(i)));
        }
        if (!server.storeItems(account.collection, items)) {
            out << server.errorString() << '\n';
            return 1;
        }
        QByteArray token;
        // The listing's token is kept to time, after the engine's receive, a sync-collection
        // report that has nothing new to return.
        out << QString::asprintf("%-34s %8.3f s\n", "bare client, listing + multigets",
                                 bareReceive(server, account.collection, &token));
        out.flush();
        // Zero tasks: a file with the schema and no rows receives the whole collection.
        const QString receiver = taskFile(receiverDir, store::DatabaseFileName, 0);
        report("sync, receiving into an empty file", sync(receiver, account, server.password()),
               QStringLiteral("goal < 10 s"));
        out << QString::asprintf("%-34s %8.3f s\n", "bare client, sync-collection report",
                                 bareRequest(server, "REPORT", account.collection, syncReport(token), "0"));
        report("sync, nothing changed (receiver)", sync(receiver, account, server.password()),
               QStringLiteral("goal < 0.2 s"));
        report("sync, nothing changed (again)", sync(receiver, account, server.password()),
               QStringLiteral("goal < 0.2 s"));
    }
    out << "memory goal: each sync under idle + 30 MiB\n";
    return 0;
}
