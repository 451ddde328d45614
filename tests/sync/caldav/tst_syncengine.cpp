#include "cwl/repeat/repeattask.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/repeatrules.h"
#include "cwl/store/schema.h"
#include "cwl/store/transaction.h"
#include "cwl/sync/caldav/syncengine.h"
#include "cwl/sync/syncstate.h"
#include "platform/core/clock.h"
#include "tests/support/radicale.h"
#include "tests/support/testdatabase.h"
#include "tests/sync/caldav/syncside.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Two task files (A and B) syncing through one collection of a real server, and the server changed behind
// their backs.
class TestSyncEngine : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RadicaleServer> m_server;
    QUrl m_collection;
    std::unique_ptr<SyncSide> m_a;
    std::unique_ptr<SyncSide> m_b;

    caldav::Account account() const
    {
        caldav::Account account;
        account.server = m_server->url();
        account.user = m_server->user();
        account.collection = m_collection;
        return account;
    }

    // Runs one step of a script: "A add T", "A rename T -> U", "A delete T", "A done T", "A sync 1/0/0".
    void step(const QString& line)
    {
        SyncSide& side = line.startsWith(QLatin1Char('A')) ? *m_a : *m_b;
        const QString verb = line.section(QLatin1Char(' '), 1, 1);
        const QString rest = line.section(QLatin1Char(' '), 2);
        if (verb == QLatin1String("add")) {
            side.add(rest);
        } else if (verb == QLatin1String("rename")) {
            const int id = side.idOf(rest.section(QStringLiteral(" -> "), 0, 0));
            QVERIFY2(id, qPrintable(line));
            store::AppFunctions::UpdateTitleAndDescription(side.db, id, rest.section(QStringLiteral(" -> "), 1),
                                                           QString());
        } else if (verb == QLatin1String("delete")) {
            const int id = side.idOf(rest);
            QVERIFY2(id, qPrintable(line));
            store::AppFunctions::DeleteTask(side.db, id);
        } else if (verb == QLatin1String("done")) {
            const int id = side.idOf(rest);
            QVERIFY2(id, qPrintable(line));
            // As every window and the command line complete a task: a repeating one moves on.
            QVERIFY(repeat::completeTask(side.db, id, platform::Clock::today()));
        } else if (verb == QLatin1String("sync")) {
            QCOMPARE(counts(side.sync()), rest);
        } else {
            QFAIL(qPrintable(line));
        }
    }

    // Syncs both files until neither has anything left to do; both must then hold the same tasks.
    void settle()
    {
        for (int round = 0; round < 3; ++round) {
            const caldav::SyncResult a = m_a->sync();
            const caldav::SyncResult b = m_b->sync();
            QVERIFY2(a.ok && b.ok, qPrintable(a.error + b.error));
            if (a.sent + a.received + b.sent + b.received == 0)
                break;
        }
        QCOMPARE(counts(m_a->sync()), QStringLiteral("0/0/0"));
        QCOMPARE(m_a->tasks(), m_b->tasks());
        QCOMPARE(m_server->items(m_collection).size(), m_a->tasks().size());
        // Whatever sync remembers, the password is not part of it.
        for (SyncSide* side : {m_a.get(), m_b.get()}) {
            QFile state(ical::SyncState::pathFor(side->file.path()));
            QVERIFY(state.open(QIODevice::ReadOnly));
            QVERIFY(!state.readAll().contains(m_server->password().toUtf8()));
        }
    }

    QString serverToken()
    {
        const RadicaleServer::Reply reply =
            m_server->request("PROPFIND", m_collection,
                              "<?xml version=\"1.0\"?><D:propfind xmlns:D=\"DAV:\"><D:prop><D:sync-token/>"
                              "</D:prop></D:propfind>",
                              {{"Depth", "0"}});
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("sync-token>([^<]+)<")).match(QString::fromUtf8(reply.body));
        return match.captured(1);
    }

    // The other client, python3-caldav: "put" (calendar on standard input) or "list" (every VTODO as JSON).
    QJsonArray otherClient(const QString& command, const QByteArray& input = {})
    {
        QProcess client;
        client.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(OTHER_CLIENT), command, m_collection.toString(), m_server->user(), m_server->password()});
        client.write(input);
        client.closeWriteChannel();
        if (!client.waitForFinished(60000) || client.exitCode() != 0) {
            qWarning("%s", client.readAllStandardError().constData());
            return {};
        }
        return QJsonDocument::fromJson(client.readAllStandardOutput()).array();
    }

    static std::optional<store::RepeatRule> ruleOf(SyncSide& side, const QString& title)
    {
        return store::RepeatRules::Get(side.db, side.idOf(title));
    }

    void setStoredToken(SyncSide& side, const QString& token)
    {
        ical::SyncState state(side.db);
        store::Transaction transaction(side.db);
        state.setSyncToken(m_collection.toString(QUrl::FullyEncoded), token);
        transaction.commit();
    }

private slots:
    void init()
    {
        m_server = std::make_unique<RadicaleServer>();
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
        m_collection = m_server->makeTaskList(QStringLiteral("tasks"));
        QVERIFY2(!m_collection.isEmpty(), qPrintable(m_server->errorString()));
        m_a = std::make_unique<SyncSide>(account(), m_server->password());
        m_b = std::make_unique<SyncSide>(account(), m_server->password());
        m_a->add(QStringLiteral("Walk dog"));
        m_a->add(QStringLiteral("Pay rent"), store::StatusSpecial);
        QCOMPARE(counts(m_a->sync()), QStringLiteral("2/0/0"));
        QCOMPARE(counts(m_b->sync()), QStringLiteral("0/2/0"));
        QCOMPARE(m_b->tasks(), m_a->tasks());
    }

    void cleanup()
    {
        platform::Clock::reset();
        m_a.reset();
        m_b.reset();
        m_server.reset();
    }

    void twoFiles_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("titles"); // on both sides in the end

        QTest::newRow("new here") << QStringList{"A add Buy milk", "A sync 1/0/0", "B sync 0/1/0"}
                                  << QStringList{"Buy milk", "Pay rent", "Walk dog"};
        QTest::newRow("new there") << QStringList{"B add Buy milk", "B sync 1/0/0", "A sync 0/1/0"}
                                   << QStringList{"Buy milk", "Pay rent", "Walk dog"};
        QTest::newRow("changed here") << QStringList{"A rename Walk dog -> Walk the dog", "A done Pay rent",
                                                     "A sync 2/0/0", "B sync 0/2/0"}
                                      << QStringList{"Pay rent", "Walk the dog"};
        QTest::newRow("changed there") << QStringList{"B rename Walk dog -> Walk the dog", "B sync 1/0/0",
                                                      "A sync 0/1/0"}
                                       << QStringList{"Pay rent", "Walk the dog"};
        QTest::newRow("deleted here") << QStringList{"A delete Walk dog", "A sync 1/0/0", "B sync 0/1/0"}
                                      << QStringList{"Pay rent"};
        QTest::newRow("deleted there") << QStringList{"B delete Walk dog", "B sync 1/0/0", "A sync 0/1/0"}
                                       << QStringList{"Pay rent"};
        QTest::newRow("changed on both sides")
            << QStringList{"A rename Walk dog -> Walk Rex", "B rename Walk dog -> Walk Fido", "B sync 1/0/0",
                           "A sync 1/1/1", "B sync 0/1/0"}
            << QStringList{"Pay rent", "Walk Fido", "Walk Rex (conflict)"};
        QTest::newRow("the same change on both sides")
            << QStringList{"A rename Walk dog -> Walk Rex", "B rename Walk dog -> Walk Rex", "B sync 1/0/0",
                           "A sync 0/0/0"}
            << QStringList{"Pay rent", "Walk Rex"};
        QTest::newRow("deleted here, changed there")
            << QStringList{"A delete Walk dog", "B rename Walk dog -> Walk Rex", "B sync 1/0/0", "A sync 0/1/0",
                           "B sync 0/0/0"}
            << QStringList{"Pay rent", "Walk Rex"};
        QTest::newRow("changed here, deleted there")
            << QStringList{"A rename Walk dog -> Walk Rex", "B delete Walk dog", "B sync 1/0/0", "A sync 1/0/0",
                           "B sync 0/1/0"}
            << QStringList{"Pay rent", "Walk Rex"};
        QTest::newRow("deleted on both sides")
            << QStringList{"A delete Walk dog", "B delete Walk dog", "B sync 1/0/0", "A sync 0/0/0"}
            << QStringList{"Pay rent"};
        QTest::newRow("everything at once")
            << QStringList{"A add One",    "B add Two",   "A rename Walk dog -> Dog", "B done Pay rent", "A sync 2/0/0",
                           "B sync 2/2/0", "A sync 0/2/0"}
            << QStringList{"Dog", "One", "Pay rent", "Two"};
    }

    void twoFiles()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, titles);
        for (const QString& line : script) {
            step(line);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("at: ") + line));
        }
        settle();
        QStringList found;
        for (const QString& task : m_a->tasks())
            found.append(task.section(QLatin1Char('|'), 0, 0));
        QCOMPARE(found, titles);
    }

    // What no task shows (categories, alarms, relations, X- properties) stays on the server as it was when a task
    // is changed here, and the item stays where it is. The item repeats: completed here, it is not sent back as a
    // finished series, but moves on to its next time, and the time done goes up as an item of its own.
    void richItemKeptIntactAfterLocalEdit()
    {
        platform::Clock::setFixed(QDateTime(QDate(2026, 5, 10), QTime(12, 0))); // a Sunday
        const QByteArray rich = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Elsewhere//Planner 2//EN\r\n"
                                "BEGIN:VTODO\r\nUID:rich-item-1\r\nDTSTAMP:20260101T080000Z\r\n"
                                "SUMMARY:Water plants\r\nDUE;VALUE=DATE:20260510\r\n"
                                "RRULE:FREQ=WEEKLY;BYDAY=MO\r\nCATEGORIES:Home,Garden\r\n"
                                "RELATED-TO:parent-uid-7\r\nX-PLANNER-COLOR:green\r\n"
                                "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Water!\r\nTRIGGER:-PT15M\r\n"
                                "END:VALARM\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
        const QUrl item = m_collection.resolved(QUrl(QStringLiteral("from-elsewhere.ics")));
        QCOMPARE(m_server->request("PUT", item, rich, {{"Content-Type", "text/calendar"}}).status, 201);
        step(QStringLiteral("A sync 0/1/0"));
        QVERIFY(m_a->tasks().contains(QStringLiteral("Water plants|2026-05-10|INCOMPLETE")));
        step(QStringLiteral("A rename Water plants -> Water the plants"));
        step(QStringLiteral("A done Water the plants"));
        step(QStringLiteral("A sync 2/0/0"));

        const RadicaleServer::Reply reply = m_server->request("GET", item);
        QCOMPARE(reply.status, 200);
        const QString text = QString::fromUtf8(reply.body).remove(QStringLiteral("\r\n "));
        for (const char* kept : {"UID:rich-item-1", "SUMMARY:Water the plants", "DUE;VALUE=DATE:20260511",
                                 "RRULE:FREQ=WEEKLY;BYDAY=MO", "RELATED-TO:parent-uid-7", "X-PLANNER-COLOR:green",
                                 "BEGIN:VALARM", "TRIGGER:-PT15M", "DESCRIPTION:Water!"})
            QVERIFY2(text.contains(QLatin1String(kept)), qPrintable(QLatin1String(kept) + QLatin1Char('\n') + text));
        QVERIFY2(!text.contains(QLatin1String("COMPLETED")), qPrintable(text));
        // libical may write a list of categories as one property per value: the same categories either way.
        QStringList categories;
        for (const QString& line : text.split(QStringLiteral("\r\n"))) {
            if (line.startsWith(QLatin1String("CATEGORIES:")))
                categories += line.mid(11).split(QLatin1Char(','));
        }
        categories.sort();
        QCOMPARE(categories, (QStringList{"Garden", "Home"}));
        QCOMPARE(m_server->items(m_collection).size(), 4);
        step(QStringLiteral("B sync 0/2/0"));
        QVERIFY(m_b->tasks().contains(QStringLiteral("Water the plants|2026-05-10|COMPLETE")));
        QVERIFY(m_b->tasks().contains(QStringLiteral("Water the plants|2026-05-11|INCOMPLETE")));
    }

    // A series synced before rules were read (the sync-state file of the version before): the next sync reads it
    // again, so completing it here moves it on instead of finishing it there.
    void seriesSyncedBeforeRulesIsReadAgain()
    {
        platform::Clock::setFixed(QDateTime(QDate(2026, 5, 6), QTime(9, 0)));
        const QUrl item = m_collection.resolved(QUrl(QStringLiteral("older.ics")));
        QCOMPARE(m_server
                     ->request("PUT", item,
                               "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Client//EN\r\nBEGIN:VTODO\r\n"
                               "UID:older-series\r\nDTSTAMP:20260501T080000Z\r\nSUMMARY:Bins\r\n"
                               "DTSTART;VALUE=DATE:20260506\r\nDUE;VALUE=DATE:20260506\r\n"
                               "RRULE:FREQ=WEEKLY\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
                               {{"Content-Type", "text/calendar"}})
                     .status,
                 201);
        step(QStringLiteral("A sync 0/1/0"));
        // Back to how the version before left things: no rule here, none remembered, no rule columns.
        store::RepeatRules::Set(m_a->db, m_a->idOf(QStringLiteral("Bins")), std::nullopt);
        {
            QSqlDatabase older = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
            older.setDatabaseName(ical::SyncState::pathFor(m_a->file.path()));
            QVERIFY(older.open());
            QSqlQuery query(older);
            for (const char* statement : {"ALTER TABLE SYNC_ITEMS DROP COLUMN RRULE",
                                          "ALTER TABLE SYNC_ITEMS DROP COLUMN REPEAT_FROM", "PRAGMA user_version = 4"})
                QVERIFY2(query.exec(QString::fromLatin1(statement)), statement);
            older.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("older"));

        step(QStringLiteral("A sync 0/1/0"));
        QCOMPARE(ruleOf(*m_a, QStringLiteral("Bins")), (store::RepeatRule{QStringLiteral("FREQ=WEEKLY"), false}));
        step(QStringLiteral("A done Bins"));
        step(QStringLiteral("A sync 2/0/0"));
        const QString text = QString::fromUtf8(m_server->request("GET", item).body);
        QVERIFY2(text.contains(QLatin1String("DUE;VALUE=DATE:20260513")) && !text.contains(QLatin1String("COMPLETED")),
                 qPrintable(text));
        settle();
    }

    // A rule set, changed or taken away on one side arrives on the other.
    void rulesTravelBothWays()
    {
        m_a->add(QStringLiteral("Bins"));
        store::RepeatRules::Set(m_a->db, m_a->idOf(QStringLiteral("Bins")),
                                store::RepeatRule{QStringLiteral("FREQ=WEEKLY;BYDAY=WE"), false});
        step(QStringLiteral("A sync 1/0/0"));
        step(QStringLiteral("B sync 0/1/0"));
        QCOMPARE(ruleOf(*m_b, QStringLiteral("Bins")),
                 (store::RepeatRule{QStringLiteral("FREQ=WEEKLY;BYDAY=WE"), false}));

        store::RepeatRules::Set(m_b->db, m_b->idOf(QStringLiteral("Bins")),
                                store::RepeatRule{QStringLiteral("FREQ=DAILY;INTERVAL=3"), true});
        step(QStringLiteral("B sync 1/0/0"));
        step(QStringLiteral("A sync 0/1/0"));
        QCOMPARE(ruleOf(*m_a, QStringLiteral("Bins")),
                 (store::RepeatRule{QStringLiteral("FREQ=DAILY;INTERVAL=3"), true}));

        store::RepeatRules::Set(m_a->db, m_a->idOf(QStringLiteral("Bins")), std::nullopt);
        step(QStringLiteral("A sync 1/0/0"));
        step(QStringLiteral("B sync 0/1/0"));
        QCOMPARE(ruleOf(*m_b, QStringLiteral("Bins")), std::nullopt);
        settle();
    }

    void anotherClientSeesTheSeriesGoOn_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QByteArray>("times"); // the series' DTSTART and DUE
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QDate>("doneDay");
        QTest::addColumn<QDate>("nextDay");
        QTest::addColumn<QString>("nextDue"); // on the server
        QTest::addColumn<QString>("start");   // kept with the rule by the second task file

        QTest::newRow("days") << QDateTime(QDate(2026, 5, 6), QTime(9, 0))
                              << QByteArray("DTSTART;VALUE=DATE:20260506\r\nDUE;VALUE=DATE:20260506\r\n")
                              << "FREQ=WEEKLY;BYDAY=WE" << QDate(2026, 5, 6) << QDate(2026, 5, 13) << "20260513"
                              << "";
        // Local time is Europe/Berlin (set by CTest): Mondays at 23:30 in New York are Tuesdays here.
        QTest::newRow("a time in New York")
            << QDateTime(QDate(2026, 5, 5), QTime(9, 0))
            << QByteArray("DTSTART;TZID=America/New_York:20260504T233000\r\n"
                          "DUE;TZID=America/New_York:20260504T233000\r\n")
            << "FREQ=WEEKLY;BYDAY=MO" << QDate(2026, 5, 5) << QDate(2026, 5, 12) << "20260511T233000"
            << "DTSTART;TZID=America/New_York:20260511T233000";
    }

    // A series made by another client (python3-caldav) and completed here: that client then sees one completed
    // time with a UID of its own and no rule, and the series, same UID, moved on to its next time and still open,
    // with nothing else on it changed. A series at a time of day in a zone steps through that zone.
    void anotherClientSeesTheSeriesGoOn()
    {
        QFETCH(QDateTime, now);
        QFETCH(QByteArray, times);
        QFETCH(QString, rule);
        QFETCH(QDate, doneDay);
        QFETCH(QDate, nextDay);
        QFETCH(QString, nextDue);
        QFETCH(QString, start);
        platform::Clock::setFixed(now);
        // The zone's definition, as other clients send it with a TZID.
        const QByteArray newYork =
            "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\n"
            "BEGIN:DAYLIGHT\r\nDTSTART:20070311T020000\r\nTZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\n"
            "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\nTZNAME:EDT\r\nEND:DAYLIGHT\r\n"
            "BEGIN:STANDARD\r\nDTSTART:20071104T020000\r\nTZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\n"
            "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\nTZNAME:EST\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
        const QByteArray series = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Client//EN\r\n" +
                                  (times.contains("TZID") ? newYork : QByteArray()) +
                                  "BEGIN:VTODO\r\nUID:other-series-1\r\nDTSTAMP:20260501T080000Z\r\n"
                                  "SUMMARY:Put the bins out\r\nDESCRIPTION:Green one too\r\n" +
                                  times + "RRULE:" + rule.toLatin1() +
                                  "\r\nCATEGORIES:Home\r\nSTATUS:NEEDS-ACTION\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
        QVERIFY(otherClient(QStringLiteral("put"), series).isEmpty());
        const QJsonArray before = otherClient(QStringLiteral("list"));
        QJsonObject made;
        for (const QJsonValue todo : before) {
            if (todo[QStringLiteral("UID")] == QStringLiteral("other-series-1"))
                made = todo.toObject();
        }
        QVERIFY2(!made.isEmpty(), "python3-caldav did not put the series on the server");

        step(QStringLiteral("A sync 0/1/0"));
        step(QStringLiteral("A done Put the bins out"));
        QVERIFY(
            m_a->tasks().contains(QStringLiteral("Put the bins out|%1|COMPLETE").arg(doneDay.toString(Qt::ISODate))));
        QVERIFY(
            m_a->tasks().contains(QStringLiteral("Put the bins out|%1|INCOMPLETE").arg(nextDay.toString(Qt::ISODate))));
        step(QStringLiteral("A sync 2/0/0"));

        QJsonObject seriesNow;
        QJsonObject done;
        for (const QJsonValue todo : otherClient(QStringLiteral("list"))) {
            if (todo[QStringLiteral("SUMMARY")] != QStringLiteral("Put the bins out"))
                continue;
            (todo[QStringLiteral("UID")] == QStringLiteral("other-series-1") ? seriesNow : done) = todo.toObject();
        }
        QCOMPARE(seriesNow[QStringLiteral("DUE")].toString(), nextDue);
        QCOMPARE(seriesNow[QStringLiteral("DTSTART")].toString(), nextDue);
        QCOMPARE(seriesNow[QStringLiteral("STATUS")].toString(), QStringLiteral("NEEDS-ACTION"));
        // Nothing else on the series changed but its stamps.
        for (const QString& name : made.keys()) {
            if (QStringList{"DUE", "DTSTART", "DTSTAMP", "LAST-MODIFIED", "SEQUENCE"}.contains(name))
                continue;
            QCOMPARE(seriesNow[name], made[name]);
        }
        QVERIFY2(!done.isEmpty(), "the completed time is not on the server");
        QVERIFY(done[QStringLiteral("UID")].toString() != QStringLiteral("other-series-1"));
        QCOMPARE(done[QStringLiteral("STATUS")].toString(), QStringLiteral("COMPLETED"));
        QCOMPARE(done[QStringLiteral("DUE")].toString(), doneDay.toString(QStringLiteral("yyyyMMdd")));
        QVERIFY(!done.contains(QStringLiteral("RRULE")));
        QCOMPARE(done[QStringLiteral("DESCRIPTION")], made[QStringLiteral("DESCRIPTION")]);

        step(QStringLiteral("B sync 0/2/0"));
        const QHash<int, store::RepeatRule> rules = store::RepeatRules::All(m_b->db);
        QCOMPARE(rules.values(), (QList<store::RepeatRule>{{rule, false}}));
        QCOMPARE(store::RepeatRules::Start(m_b->db, rules.keys().first()), start);
        settle();
    }

    // A token the server no longer knows (or none at all) falls back to comparing every ETag, which finds
    // changes, removals and additions alike.
    void tokenExpiry_data()
    {
        QTest::addColumn<QString>("token");
        QTest::newRow("forgotten") << QString();
        QTest::newRow("malformed") << QStringLiteral("not a token");
        QTest::newRow("unknown to the server") << QStringLiteral("http://radicale.org/ns/sync/") + QString(64, '0');
    }

    void tokenExpiry()
    {
        QFETCH(QString, token);
        for (const char* line :
             {"B rename Walk dog -> Walk Rex", "B delete Pay rent", "B add Buy milk", "B sync 3/0/0"})
            step(QLatin1String(line));
        setStoredToken(*m_a, token);
        step(QStringLiteral("A sync 0/3/0"));
        QCOMPARE(m_a->tasks(), m_b->tasks());
        {
            ical::SyncState state(m_a->db);
            QCOMPARE(state.syncToken(m_collection.toString(QUrl::FullyEncoded)), serverToken());
        }
        step(QStringLiteral("A sync 0/0/0"));
    }

    // The server changed an item after this side last read it, unseen (its token already past the change): the
    // conditional request fails with 412, and the item is read again and settled like any change from there.
    void preconditionFailed_data()
    {
        QTest::addColumn<QString>("here");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("changed here") << "A rename Walk dog -> Walk Rex"
                                      << "1/1/1" << QStringList{"Pay rent", "Walk Fido", "Walk Rex (conflict)"};
        QTest::newRow("deleted here") << "A delete Walk dog"
                                      << "0/1/0" << QStringList{"Pay rent", "Walk Fido"};
    }

    void preconditionFailed()
    {
        QFETCH(QString, here);
        QFETCH(QString, expected);
        QFETCH(QStringList, titles);
        step(here);
        step(QStringLiteral("B rename Walk dog -> Walk Fido"));
        step(QStringLiteral("B sync 1/0/0"));
        setStoredToken(*m_a, serverToken());
        step(QStringLiteral("A sync ") + expected);
        settle();
        QStringList found;
        for (const QString& task : m_a->tasks())
            found.append(task.section(QLatin1Char('|'), 0, 0));
        QCOMPARE(found, titles);
    }

    // A task file that is not the one last synced (put in its place, or beside it sharing the sync state) merges
    // with the server: nothing there is deleted or overwritten. Deleting tasks in the windows still deletes them
    // there, except every synced task at once, which cannot be told from an empty file put in place: merged back.
    void otherTaskFile_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("expected");   // the next sync of the file at the synced path
        QTest::addColumn<QStringList>("titles"); // here, on the other side (B) and on the server in the end

        const QStringList both{"Pay rent", "Walk dog"};
        QTest::newRow("some deleted here") << "delete Walk dog"
                                           << "1/0/0" << QStringList{"Pay rent"};
        QTest::newRow("every task deleted here") << "delete all"
                                                 << "0/2/0" << both;
        QTest::newRow("replaced by an empty file") << "replace empty"
                                                   << "0/2/0" << both;
        QTest::newRow("replaced by another file with the same task numbers")
            << "replace other"
            << "2/2/0" << QStringList{"Buy milk", "Call mum", "Pay rent", "Walk dog"};
        QTest::newRow("restored from an older copy") << "restore"
                                                     << "0/1/0" << QStringList{"Buy milk", "Pay rent", "Walk dog"};
        QTest::newRow("another task file in the same folder")
            << "beside"
            << "0/2/0" << QStringList{"Buy milk", "Call mum", "Pay rent", "Walk dog"};
    }

    void otherTaskFile()
    {
        QFETCH(QString, change);
        QFETCH(QString, expected);
        QFETCH(QStringList, titles);
        QTemporaryDir folder;
        const QString path = folder.filePath(store::DatabaseFileName);
        store::createEmptyDatabase(path);
        auto here = std::make_unique<SyncSide>(account(), m_server->password(), path);
        std::unique_ptr<SyncSide> other; // a second task file in the same folder
        QCOMPARE(counts(here->sync()), QStringLiteral("0/2/0"));

        // A file of two other tasks numbered 1 and 2, as the synced file's are.
        const auto makeOther = [](const QString& otherPath) {
            store::createEmptyDatabase(otherPath);
            store::TaskConnection db(otherPath);
            TestDatabase::addTask(db, 1, QStringLiteral("Buy milk"), QDate(2026, 6, 1));
            TestDatabase::addTask(db, 2, QStringLiteral("Call mum"), QDate(2026, 6, 2));
        };
        if (change == QLatin1String("delete Walk dog")) {
            store::AppFunctions::DeleteTask(here->db, here->idOf(QStringLiteral("Walk dog")));
        } else if (change == QLatin1String("delete all")) {
            store::AppFunctions::DeleteTask(here->db, here->idOf(QStringLiteral("Walk dog")));
            store::AppFunctions::DeleteTask(here->db, here->idOf(QStringLiteral("Pay rent")));
        } else if (change.startsWith(QLatin1String("replace"))) {
            here.reset();
            QVERIFY(QFile::remove(path));
            if (change == QLatin1String("replace empty"))
                store::createEmptyDatabase(path);
            else
                makeOther(path);
            here = std::make_unique<SyncSide>(account(), m_server->password(), path);
        } else if (change == QLatin1String("restore")) {
            here.reset();
            const QString copy = folder.filePath(QStringLiteral("copy.mdb"));
            QVERIFY(QFile::copy(path, copy));
            here = std::make_unique<SyncSide>(account(), m_server->password(), path);
            here->add(QStringLiteral("Buy milk"));
            QCOMPARE(counts(here->sync()), QStringLiteral("1/0/0"));
            here.reset();
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::copy(copy, path));
            here = std::make_unique<SyncSide>(account(), m_server->password(), path);
        } else if (change == QLatin1String("beside")) {
            const QString otherPath = folder.filePath(QStringLiteral("other.mdb"));
            makeOther(otherPath);
            other = std::make_unique<SyncSide>(account(), m_server->password(), otherPath);
            QCOMPARE(counts(other->sync()), QStringLiteral("2/2/0"));
        }
        QCOMPARE(counts(here->sync()), expected);
        QCOMPARE(counts(here->sync()), QStringLiteral("0/0/0"));
        if (other) {
            // Taking turns, each file pairs its tasks with the same ones there again: no task comes twice.
            QCOMPARE(counts(other->sync()), QStringLiteral("0/0/0"));
            QCOMPARE(counts(here->sync()), QStringLiteral("0/0/0"));
            QCOMPARE(other->tasks(), here->tasks());
        }
        QCOMPARE(m_server->items(m_collection).size(), here->tasks().size());
        QVERIFY2(m_b->sync().ok, "B");
        for (SyncSide* side : {here.get(), m_b.get()}) {
            QStringList found;
            for (const QString& task : side->tasks())
                found.append(task.section(QLatin1Char('|'), 0, 0));
            QCOMPARE(found, titles);
        }
    }
};

QTEST_GUILESS_MAIN(TestSyncEngine)
#include "tst_syncengine.moc"
