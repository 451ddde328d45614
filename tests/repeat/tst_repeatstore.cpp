#include "cwl/repeat/repeattask.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/repeatrules.h"
#include "cwl/store/schema.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"
#include "tests/support/testdatabase.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <functional>
#include <memory>

using namespace store;
using namespace store::AppFunctions;

namespace {

int userVersion(TaskConnection& db)
{
    QSqlQuery query = db.execute("PRAGMA user_version");
    return query.next() ? query.value(0).toInt() : -1;
}

// Works on the file straight through SQLite, as an older program or another tool would; false when that fails.
bool onRawFile(const QString& path, const std::function<bool(QSqlQuery&)>& work)
{
    bool done = false;
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        raw.setDatabaseName(path);
        if (raw.open()) {
            QSqlQuery query(raw);
            done = work(query);
        }
    }
    QSqlDatabase::removeDatabase("raw");
    return done;
}

} // namespace

// Repeat rules in the task file, and completing and skipping repeating tasks there.
class TestRepeatStore : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestDatabase> m_file;
    std::unique_ptr<TaskConnection> m_db;
    const QDate m_wed{2024, 1, 10};

    int add(const QString& title, const QDate& day, const std::optional<RepeatRule>& rule,
            const QString& status = StatusIncomplete)
    {
        return AddTask(*m_db, Task{0, title, "described", day, status}, rule);
    }

private slots:
    void init()
    {
        m_file = std::make_unique<TestDatabase>();
        m_db = std::make_unique<TaskConnection>(m_file->path());
    }

    void cleanup()
    {
        m_db.reset();
        m_file.reset();
    }

    // A file made before rules existed gains their table at its first writable opening; the tasks stay as they
    // were, and a program that knows only TASKS still reads and writes them.
    void writerUpgradesAnOlderFile()
    {
        m_db.reset();
        TestDatabase older;
        QVERIFY(onRawFile(older.path(), [](QSqlQuery& query) {
            return query.exec("SELECT COUNT(*) FROM sqlite_master WHERE name = 'TASK_REPEAT'") && query.next() &&
                   query.value(0).toInt() == 0 &&
                   query.exec("INSERT INTO TASKS VALUES (7, 'Old', '', '2004-01-05', 'INCOMPLETE')");
        }));

        TaskConnection db(older.path());
        QCOMPARE(userVersion(db), SchemaVersion);
        QCOMPARE(FindTask(db, 7)->title, QString("Old"));
        RepeatRules::Set(db, 7, RepeatRule{"FREQ=DAILY", false});
        QCOMPARE(RepeatRules::Get(db, 7), RepeatRule({"FREQ=DAILY", false}));
        // Opening it again changes nothing.
        TaskConnection again(older.path());
        QCOMPARE(RepeatRules::Get(again, 7), RepeatRule({"FREQ=DAILY", false}));
        // Whoever deletes the task deletes its rule.
        db.execute("DELETE FROM TASKS WHERE TASK_ID = 7");
        QCOMPARE(RepeatRules::Get(db, 7), std::nullopt);
    }

    // A file from before the series' start was kept (version 1) gains the column, its rules as they were.
    void versionOneFileGainsTheSeriesStart()
    {
        m_db.reset();
        TestDatabase older;
        QVERIFY(onRawFile(older.path(), [](QSqlQuery& query) {
            for (const char* statement :
                 {"CREATE TABLE TASK_REPEAT (TASK_ID INTEGER PRIMARY KEY, RRULE TEXT NOT NULL, REPEAT_FROM TEXT NOT "
                  "NULL DEFAULT 'DUE' CHECK (REPEAT_FROM IN ('DUE','DONE')))",
                  "INSERT INTO TASKS VALUES (7, 'Old', '', '2004-01-05', 'INCOMPLETE')",
                  "INSERT INTO TASK_REPEAT VALUES (7, 'FREQ=DAILY', 'DONE')", "PRAGMA user_version = 1"}) {
                if (!query.exec(statement))
                    return false;
            }
            return true;
        }));

        TaskConnection db(older.path());
        QCOMPARE(userVersion(db), SchemaVersion);
        QCOMPARE(RepeatRules::Get(db, 7), RepeatRule({"FREQ=DAILY", true}));
        QCOMPARE(RepeatRules::Start(db, 7), QString());
        RepeatRules::SetStart(db, 7, "DTSTART:20040105T230000Z");
        QCOMPARE(RepeatRules::Start(db, 7), QString("DTSTART:20040105T230000Z"));
    }

    // A series from elsewhere keeps its start in its zone through a new rule and through completing it, and its
    // next day is the rule's in that zone (local time is Europe/Berlin, set by CTest): Monday 23:30 in New York
    // is Tuesday here.
    void seriesStartInAZone()
    {
        const QString start = "DTSTART;TZID=America/New_York:20240108T233000";
        const QDate tuesday(2024, 1, 9);
        const int id = add("Call", tuesday, RepeatRule{"FREQ=WEEKLY;BYDAY=MO", false});
        RepeatRules::SetStart(*m_db, id, start);
        RepeatRules::Set(*m_db, id, RepeatRule{"FREQ=WEEKLY;BYDAY=MO;COUNT=5", false});
        QCOMPARE(RepeatRules::Start(*m_db, id), start);

        const int done = repeat::completeTask(*m_db, id, tuesday);
        QCOMPARE(FindTask(*m_db, done)->date, tuesday);
        QCOMPARE(FindTask(*m_db, id)->date, QDate(2024, 1, 16));
        QCOMPARE(RepeatRules::Get(*m_db, id)->rrule, repeat::normalized("FREQ=WEEKLY;BYDAY=MO;COUNT=4"));
        QCOMPARE(RepeatRules::Start(*m_db, id), start);
        QVERIFY(repeat::skipTask(*m_db, id, QDate(2024, 1, 16)));
        QCOMPARE(FindTask(*m_db, id)->date, QDate(2024, 1, 23));
        // Only a task with a rule keeps a start.
        const int plain = add("Plain", tuesday, std::nullopt);
        RepeatRules::SetStart(*m_db, plain, start);
        QCOMPARE(RepeatRules::Start(*m_db, plain), QString());
    }

    // An older file that cannot be written opens as it is: no rules, every task readable, a rule refused.
    void readOnlyOlderFileOpensWithoutRules()
    {
        m_db.reset();
        TestDatabase older;
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
            raw.setDatabaseName(older.path());
            QVERIFY(raw.open());
            QVERIFY(QSqlQuery(raw).exec("INSERT INTO TASKS VALUES (7, 'Old', '', '2004-01-05', 'INCOMPLETE')"));
        }
        QSqlDatabase::removeDatabase("raw");
        const auto unlock = qScopeGuard([&] { QProcess::execute("chattr", {"-i", older.path()}); });
        if (QProcess::execute("chattr", {"+i", older.path()}) != 0)
            QSKIP("this file system or container does not allow immutable files");

        TaskConnection db(older.path());
        QVERIFY(db.isReadOnly());
        QCOMPARE(userVersion(db), 0);
        const QList<Task> day = DayTasks(db, QDate(2004, 1, 5));
        QCOMPARE(day.size(), 1);
        QVERIFY(RepeatRules::ForTasks(db, day).isEmpty());
        QCOMPARE(RepeatRules::Get(db, 7), std::nullopt);
        QVERIFY(RepeatRules::RepeatingTasks(db).isEmpty());
        QVERIFY_THROWS_EXCEPTION(StoreError, RepeatRules::Set(db, 7, RepeatRule{"FREQ=DAILY", false}));
    }

    void rulesTravelWithTheirTasks()
    {
        const int plain = add("Plain", m_wed, std::nullopt);
        const int weekly = add("Bins", m_wed, RepeatRule{"FREQ=WEEKLY;BYDAY=WE", false});
        const int plants = add("Water the plants", m_wed, RepeatRule{"FREQ=DAILY;INTERVAL=3", true});
        const QHash<int, RepeatRule> rules = RepeatRules::ForTasks(*m_db, DayTasks(*m_db, m_wed));
        QCOMPARE(rules.size(), 2);
        QVERIFY(!rules.contains(plain));
        QCOMPARE(rules.value(weekly), RepeatRule({"FREQ=WEEKLY;BYDAY=WE", false}));
        QCOMPARE(rules.value(plants), RepeatRule({"FREQ=DAILY;INTERVAL=3", true}));
        QCOMPARE(RepeatRules::ForTasks(*m_db, QList<int>{plain, weekly, 999}).keys(), QList<int>{weekly});
        RepeatRules::Set(*m_db, weekly, std::nullopt);
        QCOMPARE(RepeatRules::Get(*m_db, weekly), std::nullopt);
        DeleteTask(*m_db, plants);
        QVERIFY(RepeatRules::RepeatingTasks(*m_db).isEmpty());
    }

    void completing_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("nextDay"); // invalid: the task is simply completed
        QTest::addColumn<QString>("nextRule");

        QTest::newRow("on the day") << StatusIncomplete << "FREQ=WEEKLY;BYDAY=WE" << m_wed << QDate(2024, 1, 17)
                                    << "FREQ=WEEKLY;BYDAY=WE";
        QTest::newRow("special, late") << StatusSpecial << "FREQ=WEEKLY;BYDAY=WE" << QDate(2024, 1, 25)
                                       << QDate(2024, 1, 31) << "FREQ=WEEKLY;BYDAY=WE";
        QTest::newRow("counted") << StatusIncomplete << "FREQ=DAILY;COUNT=3" << m_wed << QDate(2024, 1, 11)
                                 << "FREQ=DAILY;COUNT=2";
        QTest::newRow("last time") << StatusIncomplete << "FREQ=DAILY;COUNT=1" << m_wed << QDate() << "";
    }

    // The time done stays complete on its day as a task of its own; the task, its state and its rule move on.
    void completing()
    {
        QFETCH(QString, status);
        QFETCH(QString, rule);
        QFETCH(QDate, today);
        QFETCH(QDate, nextDay);
        QFETCH(QString, nextRule);
        const int id = add("Bins", m_wed, RepeatRule{rule, false}, status);

        const int done = repeat::completeTask(*m_db, id, today);

        const Task series = *FindTask(*m_db, id);
        if (!nextDay.isValid()) {
            QCOMPARE(done, id);
            QCOMPARE(series.status, StatusComplete);
            QCOMPARE(series.date, m_wed);
            QCOMPARE(DayTasks(*m_db, m_wed).size(), 1);
            return;
        }
        QVERIFY(done != id);
        const Task copy = *FindTask(*m_db, done);
        QCOMPARE(copy.date, m_wed);
        QCOMPARE(copy.status, StatusComplete);
        QCOMPARE(copy.title, QString("Bins"));
        QCOMPARE(copy.description, QString("described"));
        QCOMPARE(RepeatRules::Get(*m_db, done), std::nullopt);
        QCOMPARE(series.date, nextDay);
        QCOMPARE(series.status, status);
        QCOMPARE(series.title, QString("Bins"));
        QCOMPARE(RepeatRules::Get(*m_db, id), RepeatRule({repeat::normalized(nextRule), false}));
        // Marking the copy incomplete again leaves the next time where it is.
        QVERIFY(SetTaskStatus(*m_db, done, StatusIncomplete));
        QCOMPARE(FindTask(*m_db, id)->date, nextDay);
    }

    void plainAndCompleteTasksAreJustCompleted()
    {
        const int plain = add("Plain", m_wed, std::nullopt);
        QCOMPARE(repeat::completeTask(*m_db, plain, m_wed), plain);
        QCOMPARE(GetTaskStatus(*m_db, plain), StatusComplete);
        const int finished = add("Finished", m_wed, RepeatRule{"FREQ=DAILY", false}, StatusComplete);
        QCOMPARE(repeat::completeTask(*m_db, finished, m_wed), finished);
        QCOMPARE(DayTasks(*m_db, m_wed).size(), 2);
        QCOMPARE(repeat::completeTask(*m_db, 999, m_wed), 0);
    }

    void skipping()
    {
        const int id = add("Bins", m_wed, RepeatRule{"FREQ=WEEKLY;COUNT=2", false}, StatusSpecial);
        QVERIFY(repeat::skipTask(*m_db, id, m_wed));
        const Task moved = *FindTask(*m_db, id);
        QCOMPARE(moved.date, QDate(2024, 1, 17));
        QCOMPARE(moved.status, StatusSpecial);
        QCOMPARE(RepeatRules::Get(*m_db, id)->rrule, repeat::normalized("FREQ=WEEKLY;COUNT=1"));
        QCOMPARE(DayTasks(*m_db, m_wed).size(), 0);
        // The last time cannot be skipped; nor can a task that does not repeat.
        QVERIFY(!repeat::skipTask(*m_db, id, m_wed));
        QCOMPARE(FindTask(*m_db, id)->date, QDate(2024, 1, 17));
        QVERIFY(!repeat::skipTask(*m_db, add("Plain", m_wed, std::nullopt), m_wed));
    }
};

QTEST_GUILESS_MAIN(TestRepeatStore)
#include "tst_repeatstore.moc"
