/*
 * Exercises the named task operations in store::AppFunctions against a real SQLite file. init
 * gives every test a new template file, a connection to it, a clock fixed at 15:00 on 2004-01-05,
 * and an error sink that collects reported messages in m_reported. cleanup undoes that in reverse.
 * The tests cover the per-code id counter and its range reservations, status and date setters with
 * their error reports, the past-due and day listings, Procrastinate, exact text storage, SaveTask
 * and AddTask numbering, nested transactions as savepoints, and whether the two frequent queries
 * are served by their indexes.
 */
#include "cwl/store/appfunctions.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"
#include "cwl/store/transaction.h"
#include "platform/core/clock.h"
#include "tests/support/testdatabase.h"

#include <QtTest>

#include <limits>
#include <memory>

using namespace store;
using namespace store::AppFunctions;

// The named task operations on a real SQLite file, on a fixed "today" of 1/5/2004.
class TestTaskStore : public QObject {
    Q_OBJECT

private:
    // These are held through pointers so that init can build fresh ones for each test and cleanup
    // can destroy them in a chosen order.
    std::unique_ptr<TestDatabase> m_file;
    std::unique_ptr<TaskConnection> m_db;
    // Holds the messages the connection's error sink received during the current test. A setter
    // that fails returns false and adds one message here.
    QStringList m_reported;
    const QDate m_today{2004, 1, 5};

private slots:
    void init()
    {
        // The fixed clock reads 15:00 of today, which is the exact value GetTaskDate returns for a
        // missing task.
        platform::Clock::setFixed(m_today.startOfDay().addSecs(15 * 3600));
        m_file = std::make_unique<TestDatabase>();
        m_db = std::make_unique<TaskConnection>(m_file->path());
        m_reported.clear();
        m_db->setErrorSink([this](const QString& message) { m_reported.append(message); });
    }

    void cleanup()
    {
        // The connection is closed before its file is deleted.
        m_db.reset();
        m_file.reset();
        // The clock goes back to real time so a fixed time does not leak past this test.
        platform::Clock::reset();
    }

    void counterStartsAtOneAndNeverReusesNumbers()
    {
        QCOMPARE(GetNextID(*m_db, "TASK"), 1);
        QCOMPARE(GetNextID(*m_db, "TASK"), 2);
        QCOMPARE(GetNextID(*m_db, "TASK"), 3);
        // Deleting task 3 does not give its number back, so the next number is 4. The code "OTHER"
        // keeps its own counter, starting at 1.
        DeleteTask(*m_db, 3);
        QCOMPARE(GetNextID(*m_db, "TASK"), 4);
        QCOMPARE(GetNextID(*m_db, "OTHER"), 1);
    }

    void counterAtLargestValueFailsWithoutWriting()
    {
        // A counter already at the largest 32-bit value has no next number. The call throws, and
        // the stored value stays as it was.
        m_db->execute("INSERT INTO sysIDS (CODE, VALUE) VALUES ('TASK', ?)", {std::numeric_limits<qint32>::max()});
        QVERIFY_THROWS_EXCEPTION(StoreError, GetNextID(*m_db, "TASK"));
        QSqlQuery q = m_db->execute("SELECT VALUE FROM sysIDS WHERE CODE = 'TASK'");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toLongLong(), qint64(std::numeric_limits<qint32>::max()));
    }

    void takingManyIdsReservesTheRangeOrNothing()
    {
        // Task 7 is added without touching the counter. TakeTaskIds(5) therefore reserves 8 to 12
        // and returns 8, leaving the counter at 12, so the next single number is 13.
        TestDatabase::addTask(*m_db, 7, "Hand-added", m_today);
        QCOMPARE(TakeTaskIds(*m_db, 5), 8); // past the task, as GetNextID would
        QCOMPARE(GetNextID(*m_db, TaskCounter), 13);

        const int last = std::numeric_limits<qint32>::max();
        // From last - 3, four numbers would be last - 2 to last + 1, past the largest value, so
        // none are taken. Three numbers, last - 2 to last, fit exactly.
        m_db->execute("UPDATE sysIDS SET VALUE = ? WHERE CODE = 'TASK'", {last - 3});
        QVERIFY_THROWS_EXCEPTION(StoreError, TakeTaskIds(*m_db, 4)); // would pass the largest value
        QSqlQuery q = m_db->execute("SELECT VALUE FROM sysIDS WHERE CODE = 'TASK'");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), last - 3);
        QCOMPARE(TakeTaskIds(*m_db, 3), last - 2);
    }

    void statusRoundTripAndUnknownIds()
    {
        TestDatabase::addTask(*m_db, 1, "Milk", m_today);
        // A task added without a status starts as incomplete.
        QCOMPARE(GetTaskStatus(*m_db, 1), StatusIncomplete);
        QVERIFY(SetTaskStatus(*m_db, 1, StatusSpecial));
        QCOMPARE(GetTaskStatus(*m_db, 1), StatusSpecial);

        QVERIFY(SetTaskStatus(*m_db, 99, StatusComplete)); // no such task: no error, nothing changed
        // An unknown id reads as a null status rather than an error.
        QCOMPARE(GetTaskStatus(*m_db, 99), QString());
        QVERIFY(GetTaskStatus(*m_db, 99).isEmpty());
        // Neither the setter on a missing task nor the lookup reported anything to the sink.
        QVERIFY(m_reported.isEmpty());
    }

    void settersReportDatabaseErrorsAndChangeNothing()
    {
        TestDatabase::addTask(*m_db, 1, "Milk", m_today);

        QVERIFY(!SetTaskStatus(*m_db, 1, "DONE")); // refused by the column's check
        QVERIFY(!SetTaskDate(*m_db, 1, QDate()));  // a day that does not read as a date
        // Each failing setter reports exactly one message. "ERROR:\n" is 7 characters, so a size
        // above 7 means some text follows the prefix.
        QCOMPARE(m_reported.size(), 2);
        for (const QString& message : m_reported)
            QVERIFY2(message.startsWith("ERROR:\n") && message.size() > 7, qPrintable(message));

        // Both refused changes left the row exactly as it was added.
        const auto task = FindTask(*m_db, 1);
        QCOMPARE(task->status, StatusIncomplete);
        QCOMPARE(task->date, m_today);
    }

    void dateThatIsNoDateIsRefusedForEveryId_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("a task") << 1;
        // For id 99 no row exists, yet the invalid day is still refused and reported once.
        QTest::newRow("no such task") << 99;
    }

    void dateThatIsNoDateIsRefusedForEveryId()
    {
        QFETCH(int, id);
        TestDatabase::addTask(*m_db, 1, "Milk", m_today);
        QVERIFY(!SetTaskDate(*m_db, id, QDate()));
        QCOMPARE(m_reported.size(), 1);
        QVERIFY2(m_reported.first().startsWith("ERROR:\n") && m_reported.first().size() > 7,
                 qPrintable(m_reported.first()));
        // In both rows, task 1 keeps its day.
        QCOMPARE(FindTask(*m_db, 1)->date, m_today);
    }

    void unreadableDaysArePastDue_data()
    {
        QTest::addColumn<QString>("stored");
        // No value here is a valid day written as a four-digit year, a two-digit month and a
        // two-digit day. The 2030 rows would sort after today as text and still must count as past
        // due.
        QTest::newRow("a word") << "someday";
        QTest::newRow("empty") << "";
        QTest::newRow("no such day") << "2004-02-30";
        QTest::newRow("slashes") << "2004/01/05";
        QTest::newRow("with a time of day") << "2030-01-05 10:00";
        QTest::newRow("short numbers, later") << "2030-1-5";
        QTest::newRow("short numbers, earlier") << "2003-1-5";
        QTest::newRow("leading blank") << " 2030-01-05";
    }

    // Written by another tool: listed first among the past-due tasks without a day, and movable back onto one.
    void unreadableDaysArePastDue()
    {
        QFETCH(QString, stored);
        // Task 1 is open and dated yesterday, so it is past due on its own. Tasks 2 and 3 get the
        // odd stored text below.
        TestDatabase::addTask(*m_db, 1, "dated", m_today.addDays(-1));
        TestDatabase::addTask(*m_db, 2, "odd", m_today);
        TestDatabase::addTask(*m_db, 3, "odd but complete", m_today, StatusComplete);
        m_db->execute("UPDATE TASKS SET TASK_DATE = ? WHERE TASK_ID IN (2, 3)", {stored});

        // Task 3 is complete, so it is left out even with an unreadable day: 2 counts task 1 and
        // task 2.
        QCOMPARE(CountPastDueTasks(*m_db), 2);
        const QList<Task> tasks = PastDueTasks(*m_db);
        QCOMPARE(tasks.size(), 2);
        QCOMPARE(tasks[0].id, 2);
        QVERIFY(!tasks[0].date.isValid());
        QCOMPARE(tasks[1].date, m_today.addDays(-1));
        QVERIFY(!FindTask(*m_db, 2)->date.isValid());

        // Once given a real day, task 2 lists under today and leaves the past-due count, which
        // drops to task 1 alone.
        QVERIFY(SetTaskDate(*m_db, 2, m_today));
        QCOMPARE(DayTasks(*m_db, m_today).size(), 1);
        QCOMPARE(CountPastDueTasks(*m_db), 1);
    }

    void setTaskDateStoresTheDay()
    {
        TestDatabase::addTask(*m_db, 1, "Milk", m_today);
        QVERIFY(SetTaskDate(*m_db, 1, QDate(2004, 11, 12)));
        // GetTaskDate returns the stored day as a date-time at the start of that day.
        QCOMPARE(GetTaskDate(*m_db, 1), QDate(2004, 11, 12).startOfDay());
        QCOMPARE(DayTasks(*m_db, QDate(2004, 11, 12)).size(), 1);
    }

    void getTaskDateOfMissingTaskIsNow() { QCOMPARE(GetTaskDate(*m_db, 42), platform::Clock::now()); }

    void procrastinate_data()
    {
        QTest::addColumn<QDate>("due");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("across a month end") << QDate(2004, 1, 30) << 3 << QDate(2004, 2, 2);
        QTest::newRow("across a year end") << QDate(2004, 12, 28) << 7 << QDate(2005, 1, 4);
        QTest::newRow("into a leap day") << QDate(2004, 2, 28) << 1 << QDate(2004, 2, 29);
        // Procrastinate adds to the task's own day, so a task from 2003-06-01 moved by 1 lands on
        // 2003-06-02, not on the day after today.
        QTest::newRow("from a past day, not from today") << QDate(2003, 6, 1) << 1 << QDate(2003, 6, 2);
    }

    void procrastinate()
    {
        QFETCH(QDate, due);
        QFETCH(int, days);
        QFETCH(QDate, expected);
        TestDatabase::addTask(*m_db, 7, "Taxes", due);
        Procrastinate(*m_db, 7, days);
        QCOMPARE(FindTask(*m_db, 7)->date, expected);
    }

    void procrastinateLeavesMissingAndUnreadableTasksAlone()
    {
        Procrastinate(*m_db, 404, 3); // no such task: no error
        TestDatabase::addTask(*m_db, 1, "Odd", m_today);
        // A day that does not read as a date is left unchanged rather than moved or replaced.
        m_db->execute("UPDATE TASKS SET TASK_DATE = 'someday' WHERE TASK_ID = 1");
        Procrastinate(*m_db, 1, 3);
        QSqlQuery q = m_db->execute("SELECT TASK_DATE FROM TASKS WHERE TASK_ID = 1");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("someday"));
    }

    void pastDueRule()
    {
        QCOMPARE(CountPastDueTasks(*m_db), 0);
        const QDate yesterday = m_today.addDays(-1);
        TestDatabase::addTask(*m_db, 1, "special yesterday", yesterday, StatusSpecial);
        TestDatabase::addTask(*m_db, 2, "complete yesterday", yesterday, StatusComplete);
        TestDatabase::addTask(*m_db, 3, "open today", m_today, StatusIncomplete);
        TestDatabase::addTask(*m_db, 4, "open last year", QDate(2003, 3, 1), StatusIncomplete);
        TestDatabase::addTask(*m_db, 5, "open tomorrow", m_today.addDays(1), StatusIncomplete);
        TestDatabase::addTask(*m_db, 6, "second special yesterday", yesterday, StatusSpecial);

        // Past due means dated before today and not complete. Tasks 1 and 6 (special, yesterday)
        // and task 4 (last year) count. Task 2 is complete, task 3 is due today and task 5
        // tomorrow, so the count is 3.
        QCOMPARE(CountPastDueTasks(*m_db), 3);
        QList<int> ids;
        for (const Task& t : PastDueTasks(*m_db))
            ids.append(t.id);
        QCOMPARE(ids, (QList<int>{4, 1, 6})); // oldest first, then creation order
    }

    void dayTasksInCreationOrder()
    {
        QVERIFY(DayTasks(*m_db, m_today).isEmpty());
        // The tasks are added out of id order, yet DayTasks returns 1, 3 and 5 by id. Task 2 is on
        // another day, and the complete task 5 is still listed.
        TestDatabase::addTask(*m_db, 3, "c", m_today);
        TestDatabase::addTask(*m_db, 1, "a", m_today);
        TestDatabase::addTask(*m_db, 2, "other day", m_today.addDays(1));
        TestDatabase::addTask(*m_db, 5, "e", m_today, StatusComplete, "with notes");
        const QList<Task> tasks = DayTasks(*m_db, m_today);
        QCOMPARE(tasks.size(), 3);
        QCOMPARE(tasks[0].id, 1);
        QCOMPARE(tasks[1].id, 3);
        QCOMPARE(tasks[2].description, QString("with notes"));
        QCOMPARE(tasks[2].status, StatusComplete);
    }

    void textIsStoredExactly()
    {
        TestDatabase::addTask(*m_db, 1, "x", m_today);
        // Quotes, a semicolon, an SQL comment marker, line breaks and non-ASCII letters must come
        // back unchanged with the table intact.
        const QString hostile = "'); DROP TABLE TASKS; -- \"\n\t€ ünïcode";
        UpdateTitleAndDescription(*m_db, 1, hostile, QString()); // a null description is the empty text
        const auto task = FindTask(*m_db, 1);
        QCOMPARE(task->title, hostile);
        QCOMPARE(task->description, QString(""));
        // An empty title is stored as empty rather than being refused.
        UpdateTitleAndDescription(*m_db, 1, "", "notes");
        QCOMPARE(FindTask(*m_db, 1)->title, QString(""));
        UpdateTitleAndDescription(*m_db, 99, "ghost", ""); // unknown id: nothing happens
        QVERIFY(!FindTask(*m_db, 99));
    }

    void saveTaskNeverReplacesAnExistingTask()
    {
        // SaveTask inserts with the id it is given. A second save with the same id throws and
        // leaves the first row's title and day in place.
        SaveTask(*m_db, {1, "first", "", m_today, StatusIncomplete});
        QVERIFY_THROWS_EXCEPTION(StoreError, SaveTask(*m_db, {1, "second", "d", m_today.addDays(2), StatusSpecial}));
        const auto task = FindTask(*m_db, 1);
        QCOMPARE(task->title, QString("first"));
        QCOMPARE(task->date, m_today);
    }

    // A file whose counter is behind its tasks (filled by hand, an older copy of sysIDS): new numbers start above
    // every task, and the counter moves past them in the same step.
    void newNumbersStartAboveEveryTask_data()
    {
        QTest::addColumn<QVariant>("counter"); // null: no "TASK" row at all
        QTest::addColumn<int>("expected");
        // With tasks 1 and 2 present, a missing or lagging counter gives 3, one above the highest
        // task. A counter at 10 gives 11.
        QTest::newRow("no counter row") << QVariant() << 3;
        QTest::newRow("counter behind") << QVariant(1) << 3;
        QTest::newRow("counter ahead") << QVariant(10) << 11;
    }

    void newNumbersStartAboveEveryTask()
    {
        QFETCH(QVariant, counter);
        QFETCH(int, expected);
        SaveTask(*m_db, {1, "one", "", m_today, StatusIncomplete});
        SaveTask(*m_db, {2, "two", "", m_today, StatusIncomplete});
        if (!counter.isNull())
            m_db->execute("INSERT INTO sysIDS (CODE, VALUE) VALUES ('TASK', ?)", {counter});

        const int id = AddTask(*m_db, {0, "three", "notes", m_today, StatusSpecial});
        QCOMPARE(id, expected);
        QCOMPARE(FindTask(*m_db, 1)->title, QString("one"));
        QCOMPARE(FindTask(*m_db, 2)->title, QString("two"));
        QCOMPARE(FindTask(*m_db, id)->title, QString("three"));
        QCOMPARE(FindTask(*m_db, id)->status, StatusSpecial);
        QSqlQuery q = m_db->execute("SELECT VALUE FROM sysIDS WHERE CODE = 'TASK'");
        QVERIFY(q.next());
        // The counter is left at the id just given out.
        QCOMPARE(q.value(0).toInt(), id);
    }

    void aTaskAtTheLargestIdStillFailsBeforeWriting()
    {
        // With a task at the largest id, AddTask has no higher number to use. It throws before
        // inserting a row or creating the counter row.
        SaveTask(*m_db, {std::numeric_limits<qint32>::max(), "last", "", m_today, StatusIncomplete});
        QVERIFY_THROWS_EXCEPTION(StoreError, AddTask(*m_db, {0, "one too many", "", m_today, StatusIncomplete}));
        QSqlQuery rows = m_db->execute("SELECT COUNT(*) FROM TASKS");
        QVERIFY(rows.next());
        QCOMPARE(rows.value(0).toInt(), 1);
        QVERIFY(!m_db->execute("SELECT VALUE FROM sysIDS WHERE CODE = 'TASK'").next());
    }

    // A failed save inside a transaction leaves neither the task nor a used number; nested transactions are
    // savepoints of the outer one.
    void transactionsRollBackWhatTheyDid()
    {
        SaveTask(*m_db, {5, "taken", "", m_today, StatusIncomplete});
        // The counter agrees with task 5, so the next number is 6.
        m_db->execute("INSERT INTO sysIDS (CODE, VALUE) VALUES ('TASK', 5)");
        {
            Transaction outer(*m_db);
            // This number is taken inside the outer transaction, so its use is undone with it.
            QCOMPARE(GetNextID(*m_db, TaskCounter), 6);
            {
                Transaction inner(*m_db);
                SaveTask(*m_db, {6, "inner", "", m_today, StatusIncomplete});
            } // rolled back to the savepoint
            QVERIFY(!FindTask(*m_db, 6));
            // The clashing save throws inside the outer transaction, which then ends without a
            // commit.
            QVERIFY_THROWS_EXCEPTION(StoreError, SaveTask(*m_db, {5, "clash", "", m_today, StatusIncomplete}));
        } // rolled back: the number 6 is not used up
        QCOMPARE(FindTask(*m_db, 5)->title, QString("taken"));
        // The rollback also undid the counter, so 6 is handed out again.
        QCOMPARE(GetNextID(*m_db, TaskCounter), 6);

        {
            Transaction outer(*m_db);
            // The inner transaction is committed first, then the outer one, the reverse of the
            // order they were opened.
            Transaction inner(*m_db);
            SaveTask(*m_db, {7, "kept", "", m_today, StatusIncomplete});
            inner.commit();
            outer.commit();
        }
        QCOMPARE(FindTask(*m_db, 7)->title, QString("kept"));
    }

    void hotQueriesUseTheirIndexes()
    {
        // Runs EXPLAIN QUERY PLAN with one bound day and joins column 3 of each row, SQLite's step
        // description, into one line.
        auto plan = [this](const QString& sql) {
            QSqlQuery q = m_db->execute("EXPLAIN QUERY PLAN " + sql, {"2004-01-05"});
            QStringList steps;
            while (q.next())
                steps.append(q.value(3).toString());
            return steps.join(" | ");
        };
        const QString count = plan("SELECT COUNT(*) FROM TASKS WHERE TASK_DATE < ? AND TASK_STATUS <> 'COMPLETE'");
        QVERIFY2(count.contains("TASKS_OPEN_BY_DATE"), qPrintable(count));
        const QString day = plan("SELECT TASK_ID FROM TASKS WHERE TASK_DATE = ? ORDER BY TASK_ID");
        // The day query must use the date index, and its ORDER BY must need no temporary B-tree
        // for sorting.
        QVERIFY2(day.contains("TASKS_BY_DATE") && !day.contains("TEMP B-TREE"), qPrintable(day));
    }
};

QTEST_GUILESS_MAIN(TestTaskStore)
#include "tst_taskstore.moc"
