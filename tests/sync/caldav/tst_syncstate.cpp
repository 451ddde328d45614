/*
 * Checks that a sync-state file holding only the older TASK_UIDS table still works with SyncState:
 * its UIDs are read, and it reports no items and no token until they are stored. The test first
 * writes task 4 through a TaskConnection and the UID table through a separate named SQLite
 * connection, and closes both. Only then does it open a TaskConnection and a SyncState on the same
 * task file. Tokens and items are saved in one committed transaction and read back per collection.
 * The last check shows the UID map is unchanged.
 */
#include "cwl/store/taskconnection.h"
#include "cwl/store/transaction.h"
#include "cwl/sync/syncstate.h"
#include "tests/support/testdatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

// The sync-state file: what calendar sync remembers, and a file from before calendar sync keeping its UIDs.
class TestSyncState : public QObject {
    Q_OBJECT

private slots:
    void olderFileKeepsItsUids()
    {
        TestDatabase file;
        {
            store::TaskConnection db(file.path());
            TestDatabase::addTask(db, 4, QStringLiteral("Exported once"), QDate(2026, 1, 2));
        }
        {
            // The file as import and export left it before sync: the UID table and nothing else.
            QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
            // pathFor turns the task file's path into the sync-state path, so the raw SQL writes
            // into the same file SyncState opens later; the connection name keeps it apart from
            // the default connection.
            old.setDatabaseName(ical::SyncState::pathFor(file.path()));
            QVERIFY(old.open());
            QSqlQuery query(old);
            QVERIFY(query.exec(
                QStringLiteral("CREATE TABLE TASK_UIDS (TASK_ID INTEGER PRIMARY KEY, UID TEXT NOT NULL UNIQUE)")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO TASK_UIDS VALUES (4, 'uid-four')")));
            old.close();
        }
        // Called after the block has destroyed `old`, because Qt wants every QSqlDatabase handle
        // for a connection gone before that connection is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("old"));

        store::TaskConnection db(file.path());
        ical::SyncState state(db);
        QCOMPARE(state.taskIdsByUid(), (QHash<QString, int>{{QStringLiteral("uid-four"), 4}}));
        const QString collection = QStringLiteral("https://dav.example.org/ann/tasks/");
        // No sync rows exist yet in the older file, so the item list and the token for the
        // collection both come back empty instead of failing.
        QVERIFY(state.syncItems(collection).isEmpty());
        QCOMPARE(state.syncToken(collection), QString());

        // Token and items are written inside one transaction and checked only after commit.
        store::Transaction transaction(db);
        state.setSyncToken(collection, QStringLiteral("token-1"));
        // The calendar bytes hold double quotes and an apostrophe, so the comparison further down
        // shows such text is stored and read back byte for byte.
        const QByteArray calendar = "BEGIN:VCALENDAR\r\nX-WITH-QUOTES:\"it's\"\r\nEND:VCALENDAR\r\n";
        // The second item has an empty UID, an empty calendar, a default task and no repeat rule;
        // it must still be saved and counted.
        state.saveSyncItems(
            collection, {{QStringLiteral("/ann/tasks/uid-four.ics"),
                          QStringLiteral("uid-four"),
                          QStringLiteral("\"etag-1\""),
                          calendar,
                          {0, QStringLiteral("Exported once"), QString(), QDate(2026, 1, 2), QStringLiteral("SPECIAL")},
                          store::RepeatRule{QStringLiteral("FREQ=WEEKLY;BYDAY=WE"), true}},
                         {QStringLiteral("/ann/tasks/event.ics"),
                          QString(),
                          QStringLiteral("e2"),
                          QByteArray(),
                          {},
                          std::nullopt}});
        transaction.commit();

        QCOMPARE(state.syncToken(collection), QStringLiteral("token-1"));
        // Tokens are kept per collection URL, so another collection has none.
        QCOMPARE(state.syncToken(QStringLiteral("https://dav.example.org/ann/other/")), QString());
        // Asking for one href returns just that item, with every field saved above.
        const QList<ical::SyncItem> items =
            state.syncItems(collection, {QStringLiteral("/ann/tasks/uid-four.ics")}, true);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().uid, QStringLiteral("uid-four"));
        QCOMPARE(items.first().rule, (store::RepeatRule{QStringLiteral("FREQ=WEEKLY;BYDAY=WE"), true}));
        QCOMPARE(items.first().etag, QStringLiteral("\"etag-1\""));
        QCOMPARE(items.first().calendar, calendar);
        QCOMPARE(items.first().task.title, QStringLiteral("Exported once"));
        QCOMPARE(items.first().task.date, QDate(2026, 1, 2));
        QCOMPARE(items.first().task.status, QStringLiteral("SPECIAL"));
        // Without an href list, every item of the collection comes back: both of them.
        QCOMPARE(state.syncItems(collection).size(), 2);
        QVERIFY(state.syncItems(QStringLiteral("https://dav.example.org/ann/other/")).isEmpty());

        // Removal is by href within the collection, so one of the two items remains.
        state.removeSyncItems(collection, {QStringLiteral("/ann/tasks/event.ics")});
        QCOMPARE(state.syncItems(collection).size(), 1);
        // The UIDs import and export use are untouched by all of it.
        QCOMPARE(state.uidsByTaskId(), (QHash<int, QString>{{4, QStringLiteral("uid-four")}}));
    }
};

// Runs with a core application only, since nothing here needs widgets.
QTEST_GUILESS_MAIN(TestSyncState)
#include "tst_syncstate.moc"
