/*
 * Tests importCalendar and exportCalendar against real files, checking that tasks, repeat rules,
 * UIDs and ids survive a round trip and that repeated imports are matched rather than duplicated.
 * Each test starts in init with the clock fixed at 15:00 on m_today, a fresh TestDatabase file and
 * a connection opened on it, and cleanup releases them in the reverse order. Reports are checked
 * by their text, which names an "unchanged" count only when it is not zero. The failure tests
 * check that a broken file, a refused row or an unreadable sync-state file leave the tasks, the id
 * counter and the sync state as they were.
 */
#include "cwl/repeat/repeattask.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/repeatrules.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"
#include "cwl/sync/ical/icalerror.h"
#include "cwl/sync/ical/taskcalendar.h"
#include "cwl/sync/syncstate.h"
#include "platform/core/clock.h"
#include "tests/support/testdatabase.h"

#include <QtTest>

#include <memory>

using namespace ical;
using store::Task;

namespace {

// Wraps each body in its own VTODO inside a minimal VCALENDAR with CRLF endings. Each body must
// end in CRLF itself, because END:VTODO is appended straight after it.
QByteArray todos(const QList<QByteArray>& bodies)
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n";
    for (const QByteArray& body : bodies)
        text += "BEGIN:VTODO\r\n" + body + "END:VTODO\r\n";
    return text + "END:VCALENDAR\r\n";
}

// Reads the TASK row of sysIDS, the counter that new task ids are drawn from, and gives 0 when
// that row does not exist yet.
int counter(store::TaskConnection& db)
{
    QSqlQuery query = db.execute("SELECT VALUE FROM sysIDS WHERE CODE = 'TASK'");
    return query.next() ? query.value(0).toInt() : 0;
}

// Opens a separate connection on the path and lists its table names in name order, so a test can
// compare the schema of the task file before and after an import.
QStringList tables(const QString& path)
{
    store::TaskConnection db(path);
    QStringList names;
    QSqlQuery query = db.execute("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (query.next())
        names << query.value(0).toString();
    return names;
}

} // namespace

// Import and export against real task and sync-state files, on a fixed "today" of 1/5/2004.
class TestTaskCalendar : public QObject {
    Q_OBJECT

private:
    // Declared before m_db so that the file outlives the connection, and cleanup resets them in
    // that same order.
    std::unique_ptr<TestDatabase> m_file;
    std::unique_ptr<store::TaskConnection> m_db;
    // Matches the date the clock is fixed to in init, so a VTODO without a day and "today" in the
    // checks agree.
    const QDate m_today{2004, 1, 5};

    // Tests read the result by position, and their checks expect entries in ascending id order, so
    // all[1] is the second task added.
    QList<Task> tasks() { return store::AppFunctions::AllTasks(*m_db); }

private slots:
    void init()
    {
        // A fixed clock makes import defaults and stamps repeatable: a VTODO with no DUE or
        // DTSTART falls on m_today.
        platform::Clock::setFixed(QDateTime(m_today, QTime(15, 0)));
        m_file = std::make_unique<TestDatabase>();
        m_db = std::make_unique<store::TaskConnection>(m_file->path());
    }

    void cleanup()
    {
        // The connection is closed before its file is removed, and the clock is restored so the
        // next test starts from real time.
        m_db.reset();
        m_file.reset();
        platform::Clock::reset();
    }

    void roundTripKeepsEveryField()
    {
        // The cases cover characters that need escaping, multi-line text with a blank line, a
        // UTF-8 title over 75 octets that forces folding, the first and last representable days,
        // and all three statuses.
        const QList<Task> original{
            {3, "Plain", "", QDate(2004, 1, 5), "INCOMPLETE"},
            {8, "Commas, semicolons; backslash \\ and \"quotes\"", "Line one\nline two\n\nafter a blank line",
             QDate(1999, 12, 31), "COMPLETE"},
            {9, QString::fromUtf8("Ünïcödé ✓ 日本語 and a title well beyond seventy-five octets, so it is folded"),
             QString(300, QChar(u'é')), QDate(9999, 12, 31), "SPECIAL"},
            {12, "Inner  spaces\tand a tab", "Ends with a line break\n", QDate(1, 1, 1), "INCOMPLETE"},
        };
        for (const Task& task : original)
            TestDatabase::addTask(*m_db, task.id, task.title, task.date, task.status, task.description);
        int exported = 0;
        const QByteArray calendar = exportCalendar(*m_db, &exported);
        QCOMPARE(exported, original.size());
        QVERIFY(calendar.startsWith("BEGIN:VCALENDAR\r\n"));
        QVERIFY(calendar.contains("PRODID:-//Chorewell//Chorewell " CHOREWELL_VERSION_TEXT "//EN\r\n"));
        QVERIFY(calendar.contains("VERSION:2.0\r\n"));
        // Splitting on LF leaves the CR on each line, so 76 bytes is the 75-octet fold limit plus
        // that CR.
        for (const QByteArray& line : calendar.split('\n'))
            QVERIFY2(line.size() <= 76, line.constData()); // folded at 75 octets, plus the CR

        // Importing into a second, empty database shows that the file alone carries every field.
        TestDatabase other;
        store::TaskConnection otherDb(other.path());
        const ImportReport report = importCalendar(otherDb, calendar);
        QCOMPARE(report.text(), "4 added, 0 updated, 0 skipped");
        const QList<Task> imported = store::AppFunctions::AllTasks(otherDb);
        QCOMPARE(imported.size(), original.size());
        // Compared index by index, so the import must also keep the original order of the tasks.
        for (qsizetype i = 0; i < original.size(); ++i) {
            QCOMPARE(imported[i].title, original[i].title);
            QCOMPARE(imported[i].description, original[i].description);
            QCOMPARE(imported[i].date, original[i].date);
            QCOMPARE(imported[i].status, original[i].status);
        }
    }

    // Rules go out as RRULE (counting from completion as an X- property) and come back as they were; a file that
    // changes or drops a task's rule changes it here too, and a rule exported and brought back unchanged is no
    // update.
    void rulesTravelWithTheTasks()
    {
        // "Once" has no rule, so exactly two RRULE lines are expected, and only the plants rule,
        // which counts from completion, carries the X- mark.
        TestDatabase::addTask(*m_db, 1, "Bins", QDate(2004, 1, 7), "INCOMPLETE");
        TestDatabase::addTask(*m_db, 2, "Water the plants", QDate(2004, 1, 5), "INCOMPLETE");
        TestDatabase::addTask(*m_db, 3, "Once", QDate(2004, 1, 5), "INCOMPLETE");
        const store::RepeatRule bins{"FREQ=WEEKLY;BYDAY=WE", false};
        const store::RepeatRule plants{"FREQ=DAILY;INTERVAL=3", true};
        store::RepeatRules::Set(*m_db, 1, bins);
        store::RepeatRules::Set(*m_db, 2, plants);
        const QByteArray calendar = exportCalendar(*m_db);
        QCOMPARE(calendar.count("RRULE:"), 2);
        QCOMPARE(calendar.count("X-CHOREWELL-REPEAT-FROM:DONE\r\n"), 1);

        TestDatabase other;
        store::TaskConnection otherDb(other.path());
        QCOMPARE(importCalendar(otherDb, calendar).text(), "3 added, 0 updated, 0 skipped");
        const QHash<int, store::RepeatRule> rules = store::RepeatRules::All(otherDb);
        QHash<QString, store::RepeatRule> byTitle;
        for (const Task& task : store::AppFunctions::AllTasks(otherDb)) {
            if (rules.contains(task.id))
                byTitle.insert(task.title, rules.value(task.id));
        }
        QCOMPARE(byTitle, (QHash<QString, store::RepeatRule>{{"Bins", bins}, {"Water the plants", plants}}));

        // Importing the export back into the source database matches all three tasks by UID, and
        // because their rules are equal, no task counts as updated.
        QCOMPARE(importCalendar(*m_db, calendar).text(), "0 added, 0 updated, 3 unchanged, 0 skipped");
        // Bins moves to a monthly rule, while the plants task loses both its mark and its RRULE
        // and so ends up with no rule. "Once" is left alone, which gives 2 updated and 1
        // unchanged.
        QByteArray changed = calendar;
        changed.replace("RRULE:FREQ=WEEKLY;BYDAY=WE\r\n", "RRULE:FREQ=MONTHLY\r\n")
            .replace("X-CHOREWELL-REPEAT-FROM:DONE\r\n", "")
            .replace("RRULE:FREQ=DAILY;INTERVAL=3\r\n", "");
        QCOMPARE(importCalendar(*m_db, changed).text(), "0 added, 2 updated, 1 unchanged, 0 skipped");
        QCOMPARE(store::RepeatRules::All(*m_db), (QHash<int, store::RepeatRule>{{1, {"FREQ=MONTHLY", false}}}));
    }

    // A rule imported with its time of day in a zone keeps stepping in that zone: Tuesdays at 05:30 in Berlin are
    // Mondays here (America/New_York, set by CTest), so completing one puts the task on the next Monday.
    void importedSeriesStepsInItsZone()
    {
        // One Tuesday VTODO is due at 05:30 Berlin time, and the other has only a DATE.
        const QByteArray file =
            todos({"UID:z\r\nSUMMARY:Call\r\nDUE;TZID=Europe/Berlin:20040106T053000\r\nRRULE:FREQ=WEEKLY;BYDAY=TU\r\n",
                   "UID:d\r\nSUMMARY:Bins\r\nDUE;VALUE=DATE:20040106\r\nRRULE:FREQ=WEEKLY;BYDAY=TU\r\n"});
        QCOMPARE(importCalendar(*m_db, file).text(), "2 added, 0 updated, 0 skipped");
        int call = 0;
        int bins = 0;
        for (const Task& task : tasks())
            (task.title == "Call" ? call : bins) = task.id;
        // 05:30 on 6 January in Berlin (UTC+1) is 04:30 UTC, which is 23:30 on 5 January in New
        // York (UTC-5), so the task lands on m_today, a Monday.
        QCOMPARE(store::AppFunctions::FindTask(*m_db, call)->date, m_today);
        // The zone time is stored as a DTSTART line for later steps, while the DATE-only task gets
        // an empty start and steps in whole days.
        QCOMPARE(store::RepeatRules::Start(*m_db, call), QString("DTSTART;TZID=Europe/Berlin:20040106T053000"));
        QCOMPARE(store::RepeatRules::Start(*m_db, bins), QString());

        // Call steps to the next Tuesday at 05:30 Berlin time, which is Monday 12 January locally.
        // Bins steps one week from 6 to 13 January.
        repeat::completeTask(*m_db, call, m_today);
        repeat::completeTask(*m_db, bins, QDate(2004, 1, 6));
        QCOMPARE(store::AppFunctions::FindTask(*m_db, call)->date, QDate(2004, 1, 12));
        QCOMPARE(store::AppFunctions::FindTask(*m_db, bins)->date, QDate(2004, 1, 13));
    }

    void reimportingDuplicatesNothing()
    {
        TestDatabase::addTask(*m_db, 1, "Mine", QDate(2004, 1, 6), "SPECIAL");
        const QByteArray own = exportCalendar(*m_db);
        QCOMPARE(exportCalendar(*m_db).count("UID:"), 1);
        // The 40 bytes from "UID:" are the same in two separate exports, so a task's UID does not
        // change from one export to the next.
        QCOMPARE(own.mid(own.indexOf("UID:"), 40), exportCalendar(*m_db).mid(own.indexOf("UID:"), 40));

        QCOMPARE(importCalendar(*m_db, own).text(), "0 added, 0 updated, 1 unchanged, 0 skipped");
        // Foreign UIDs are added the first time and matched the second time, so the database ends
        // up with three tasks.
        const QByteArray foreign = todos({"UID:x-1\r\nSUMMARY:Theirs\r\n", "UID:x-2\r\nSUMMARY:Also\r\n"});
        QCOMPARE(importCalendar(*m_db, foreign).text(), "2 added, 0 updated, 0 skipped");
        QCOMPARE(importCalendar(*m_db, foreign).text(), "0 added, 0 updated, 2 unchanged, 0 skipped");
        QCOMPARE(tasks().size(), 3);

        // An import writes over the task with the VTODO's fields.
        const QByteArray changed = todos({"UID:x-1\r\nSUMMARY:Renamed\r\nSTATUS:COMPLETED\r\n"
                                          "DUE;VALUE=DATE:20040301\r\n"});
        QCOMPARE(importCalendar(*m_db, changed).text(), "0 added, 1 updated, 0 skipped");
        // Position 1 holds x-1, the first foreign task after "Mine".
        const Task renamed = tasks()[1];
        QCOMPARE(renamed.title, "Renamed");
        QCOMPARE(renamed.status, "COMPLETE");
        QCOMPARE(renamed.date, QDate(2004, 3, 1));
        // ... and the export of that task goes out under the UID it came with.
        QVERIFY(exportCalendar(*m_db).contains("UID:x-1\r\n"));
    }

    void newTasksTakeTheirIdsFromTheCounter()
    {
        // The counter is set to 41 while an existing task uses id 7, so the checks below show that
        // new ids follow the counter and not the highest id.
        m_db->execute("INSERT INTO sysIDS (CODE, VALUE) VALUES ('TASK', 41)");
        TestDatabase::addTask(*m_db, 7, "Old", m_today);
        // The second "a" updates the task that the first "a" added in this same import, which
        // gives 3 added and 1 updated. The ids come out as a=42 (titled "a again"), the no-uid
        // task 43 and b=44.
        const QByteArray file = todos(
            {"UID:a\r\nSUMMARY:a\r\n", "SUMMARY:no uid\r\n", "UID:a\r\nSUMMARY:a again\r\n", "UID:b\r\nSUMMARY:b\r\n"});
        QCOMPARE(importCalendar(*m_db, file).text(), "3 added, 1 updated, 0 skipped");
        const QList<Task> all = tasks();
        QCOMPARE(all.size(), 4);
        QCOMPARE(all[1].id, 42);
        QCOMPARE(all[1].title, "a again");
        QCOMPARE(all[2].id, 43);
        QCOMPARE(all[3].id, 44);
        QCOMPARE(counter(*m_db), 44);
        // After the import the counter reads 44, so the next task added through the application
        // gets 45.
        QCOMPARE(store::AppFunctions::AddTask(*m_db, {0, "next", "", m_today, "INCOMPLETE"}), 45);
    }

    // Rows are written many to a statement: every row lands, at any count, including a UID that comes again in a
    // later statement than its first VTODO.
    void everyRowLandsWhateverTheCount_data()
    {
        QTest::addColumn<int>("count");
        // Counts just below, at and just above 100, plus one well past it.
        for (const int count : {1, 99, 100, 101, 250})
            QTest::addRow("%d", count) << count;
    }

    void everyRowLandsWhateverTheCount()
    {
        QFETCH(int, count);
        TestDatabase::addTask(*m_db, 1, "Known", m_today);
        const QByteArray own = exportCalendar(*m_db);
        // The exported "UID:..." line of the known task, without its CRLF, so it can be reused as
        // a VTODO body.
        const QByteArray knownUid =
            own.mid(own.indexOf("UID:"), own.indexOf("\r\n", own.indexOf("UID:")) - own.indexOf("UID:"));
        QList<QByteArray> bodies;
        // VTODO i is due on 1 January plus i days, and every third one starting at i=1 is
        // completed.
        for (int i = 0; i < count; ++i) {
            const QByteArray day = QDate(2004, 1, 1).addDays(i).toString("yyyyMMdd").toLatin1();
            bodies << "UID:u" + QByteArray::number(i) + "\r\nSUMMARY:t" + QByteArray::number(i) +
                          "\r\nDUE;VALUE=DATE:" + day + (i % 3 == 1 ? "\r\nSTATUS:COMPLETED\r\n" : "\r\n");
        }
        // Two extra VTODOs update the known task and u0 (u0 becomes SPECIAL through PRIORITY:1),
        // so the report shows count added and 2 updated.
        bodies << knownUid + "\r\nSUMMARY:Known, renamed\r\n"
               << "UID:u0\r\nSUMMARY:first again\r\nPRIORITY:1\r\n";
        QCOMPARE(importCalendar(*m_db, todos(bodies)).text(), QString("%1 added, 2 updated, 0 skipped").arg(count));

        const QList<Task> all = tasks();
        // The known task keeps id 1, u0 gets id 2 and each ui gets id i+2, so the last id and the
        // counter are both count+1.
        QCOMPARE(all.size(), count + 1);
        QCOMPARE(all[0].title, "Known, renamed");
        QCOMPARE(all[1].title, "first again");
        QCOMPARE(all[1].status, "SPECIAL");
        for (int i = 1; i < count; ++i) {
            const Task& task = all[i + 1];
            QCOMPARE(task.id, i + 2);
            QCOMPARE(task.title, "t" + QString::number(i));
            QCOMPARE(task.date, QDate(2004, 1, 1).addDays(i));
            QCOMPARE(task.status, i % 3 == 1 ? "COMPLETE" : "INCOMPLETE");
        }
        QCOMPARE(counter(*m_db), count + 1);
        // The same file again: only u0's first VTODO differs from the task (its second one renamed it).
        QCOMPARE(importCalendar(*m_db, todos(bodies)).text(),
                 QString("0 added, 1 updated, %1 unchanged, 0 skipped").arg(count + 1));
    }

    // An import enlarges the connection's page cache while it runs; CWL's connection must not keep that memory.
    void pageCacheIsGivenBack()
    {
        // In SQLite, a negative cache_size is a size in KiB, so -1000 is a value the test can
        // recognise, and it should come back after each kind of import.
        const auto cacheSize = [this] {
            QSqlQuery query = m_db->execute("PRAGMA cache_size");
            return query.next() ? query.value(0).toInt() : 0;
        };
        m_db->execute("PRAGMA cache_size = -1000");
        importCalendar(*m_db, todos({"UID:a\r\nSUMMARY:a\r\n"}));
        QCOMPARE(cacheSize(), -1000);
        // A calendar with no END fails parsing with IcalError.
        QVERIFY_THROWS_EXCEPTION(IcalError, importCalendar(*m_db, "BEGIN:VCALENDAR\r\n"));
        QCOMPARE(cacheSize(), -1000);
        // The trigger aborts every task insert, so this import fails in the store with StoreError
        // after parsing succeeded.
        m_db->execute("CREATE TRIGGER refuse BEFORE INSERT ON TASKS BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QVERIFY_THROWS_EXCEPTION(store::StoreError, importCalendar(*m_db, todos({"SUMMARY:b\r\n"})));
        QCOMPARE(cacheSize(), -1000);
    }

    void uidOfADeletedTaskAddsItAgain()
    {
        const QByteArray file = todos({"UID:gone\r\nSUMMARY:Back\r\n"});
        // Deleting the task leaves its UID known from this import, yet the next import adds it
        // again instead of updating nothing, and a further import then finds it unchanged.
        importCalendar(*m_db, file);
        store::AppFunctions::DeleteTask(*m_db, tasks()[0].id);
        QCOMPARE(importCalendar(*m_db, file).text(), "1 added, 0 updated, 0 skipped");
        QCOMPARE(importCalendar(*m_db, file).text(), "0 added, 0 updated, 1 unchanged, 0 skipped");
        QCOMPARE(tasks().size(), 1);
    }

    void brokenFileWritesNothing()
    {
        TestDatabase::addTask(*m_db, 1, "Before", m_today);
        QByteArray file = todos({"UID:a\r\nSUMMARY:fine\r\n", "UID:b\r\nSUMMARY:fine too\r\n"});
        // Without END:VCALENDAR the parse fails, and after the throw there is still one task and
        // the counter still reads 1.
        file.chop(QByteArray("END:VCALENDAR\r\n").size()); // truncated
        QVERIFY_THROWS_EXCEPTION(IcalError, importCalendar(*m_db, file));
        QCOMPARE(tasks().size(), 1);
        QCOMPARE(counter(*m_db), 1);
    }

    void failureHalfWayRollsBackBothFiles()
    {
        // The database refuses the last of many rows, after earlier statements have gone through.
        m_db->execute("CREATE TRIGGER refuse BEFORE INSERT ON TASKS WHEN NEW.TASK_TITLE = 'poison' "
                      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QList<QByteArray> bodies;
        // 999 valid rows come first and the poisoned row is the 1000th, so it is refused after
        // earlier rows have already been written.
        for (int i = 0; i < 999; ++i)
            bodies << "UID:u" + QByteArray::number(i) + "\r\nSUMMARY:t\r\n";
        bodies << "UID:last\r\nSUMMARY:poison\r\n";
        QVERIFY_THROWS_EXCEPTION(store::StoreError, importCalendar(*m_db, todos(bodies)));
        // No task, no counter row and no UID in the sync state remain, so both the task file and
        // the sync file are rolled back.
        QCOMPARE(tasks().size(), 0);
        QCOMPARE(counter(*m_db), 0);
        SyncState sync(*m_db);
        QVERIFY(sync.uidsByTaskId().isEmpty());
    }

    void syncStateLivesInItsOwnFile()
    {
        // The task database's table list is the same after an import and an export, while the sync
        // state goes to the .sync file beside it.
        const QStringList before = tables(m_file->path());
        importCalendar(*m_db, todos({"UID:a\r\nSUMMARY:a\r\n"}));
        exportCalendar(*m_db);
        QCOMPARE(tables(m_file->path()), before);
        const QString syncPath = m_file->folder() + "/Chorewell.sync";
        QCOMPARE(SyncState::pathFor(m_file->path()), syncPath);
        QVERIFY(QFile::exists(syncPath));
    }

    void unreadableSyncFileIsAClearError()
    {
        // 4096 bytes of junk sit where the sync file belongs. The import must throw a StoreError
        // that names the file and must add no task.
        QFile junk(m_file->folder() + "/Chorewell.sync");
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'j'));
        junk.close();
        try {
            importCalendar(*m_db, todos({"SUMMARY:a\r\n"}));
            QFAIL("imported with a broken sync-state file");
        } catch (const store::StoreError& error) {
            QVERIFY2(error.description().contains("Chorewell.sync could not be opened"),
                     qPrintable(error.description()));
        }
        QCOMPARE(tasks().size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTaskCalendar)
#include "tst_taskcalendar.moc"
