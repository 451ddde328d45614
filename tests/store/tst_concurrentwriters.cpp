#include "cwl/store/appfunctions.h"
#include "cwl/store/schema.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"
#include "tests/support/testdatabase.h"

#include <QProcess>
#include <QtTest>

#include <memory>

using namespace store;

namespace {

// One taskwriter process and the numbers it reported.
struct Writer {
    QString prefix;
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QList<int> ids;
    QString error;

    void start(const QString& file, int count, int busyMs = -1)
    {
        QStringList args{file, QString::number(count), prefix};
        if (busyMs >= 0)
            args.append(QString::number(busyMs));
        process->start(QStringLiteral(TASKWRITER), args);
    }

    // Reads every whole line written so far.
    void collect()
    {
        while (process->canReadLine()) {
            const QString line = QString::fromUtf8(process->readLine()).trimmed();
            if (line.startsWith(QLatin1String("ERROR ")))
                error = line.mid(6);
            else if (line != QLatin1String("ready"))
                ids.append(line.toInt());
        }
    }

    void go() { process->write("go\n"); }

    bool waitForReady()
    {
        while (process->waitForReadyRead(10000)) {
            if (process->canReadLine())
                return QString::fromUtf8(process->readLine()).trimmed() == QLatin1String("ready");
        }
        return false;
    }
};

qint64 counter(TaskConnection& db)
{
    QSqlQuery q = db.execute(QStringLiteral("SELECT VALUE FROM sysIDS WHERE CODE = 'TASK'"));
    return q.next() ? q.value(0).toLongLong() : 0;
}

// An empty task file in memory-backed storage where there is one: hundreds of durable commits then cost no disk
// flushes, and the file locking between the processes is the same.
struct SharedFile {
    QTemporaryDir dir{QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/cwl-XXXXXX")
                                                                         : QDir::tempPath() + "/cwl-XXXXXX"};
    QString path = dir.filePath(DatabaseFileName);
    SharedFile() { createEmptyDatabase(path); }
};

int taskCount(TaskConnection& db)
{
    QSqlQuery q = db.execute(QStringLiteral("SELECT COUNT(*) FROM TASKS"));
    return q.next() ? q.value(0).toInt() : -1;
}

} // namespace

// Separate processes writing one task file through the store's new-task path: nothing is lost or overwritten,
// the counter only grows, and a busy or interrupted writer leaves the file whole.
class TestConcurrentWriters : public QObject {
    Q_OBJECT

private slots:
    void writersSideBySideLoseNothing_data()
    {
        QTest::addColumn<int>("writers");
        QTest::addColumn<int>("perWriter");
        QTest::addColumn<int>("tasksBefore");
        QTest::newRow("two writers, empty file") << 2 << 300 << 0;
        QTest::newRow("three writers, counter behind the tasks") << 3 << 200 << 5;
    }

    void writersSideBySideLoseNothing()
    {
        QFETCH(int, writers);
        QFETCH(int, perWriter);
        QFETCH(int, tasksBefore);
        SharedFile file;
        TaskConnection db(file.path);
        // Tasks put in by hand, with no counter row at all.
        for (int id = 1; id <= tasksBefore; ++id)
            AppFunctions::SaveTask(
                db, {id, QStringLiteral("by hand %1").arg(id), QString(), QDate(2004, 1, 5), StatusIncomplete});

        std::vector<Writer> running(writers);
        for (int w = 0; w < writers; ++w) {
            running[w].prefix = QStringLiteral("writer%1").arg(w);
            // Writers adding tasks back to back keep the file busy between them for as long as they run: a long
            // time-out lets each get its turn. The time-out running out is the next test.
            running[w].start(file.path, perWriter, 60000);
        }
        for (Writer& w : running)
            QVERIFY(w.waitForReady());
        for (Writer& w : running)
            w.go();
        // The counter, read between the writers' transactions, never moves backwards.
        QList<qint64> seen;
        QDeadlineTimer deadline(std::chrono::minutes(3));
        auto anyRunning = [&running] {
            return std::any_of(running.begin(), running.end(),
                               [](const Writer& w) { return w.process->state() != QProcess::NotRunning; });
        };
        while (anyRunning() && !deadline.hasExpired()) {
            try {
                seen.append(counter(db));
            } catch (const StoreError&) {
                // Busy for longer than the time-out: no reading this time.
            }
            for (Writer& w : running) {
                w.process->waitForFinished(5);
                w.collect();
            }
        }
        QVERIFY(!anyRunning());
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));

        QSet<int> all;
        for (Writer& w : running) {
            w.collect();
            QVERIFY2(w.error.isEmpty(), qPrintable(w.error));
            QCOMPARE(w.process->exitCode(), 0);
            QCOMPARE(w.ids.size(), perWriter);
            QVERIFY(std::is_sorted(w.ids.begin(), w.ids.end()));
            for (int i = 0; i < perWriter; ++i) {
                QVERIFY2(w.ids[i] > tasksBefore, "a number of a task put in by hand was handed out");
                all.insert(w.ids[i]);
                // Each task still holds what its writer stored under that number.
                const auto task = AppFunctions::FindTask(db, w.ids[i]);
                QVERIFY(task);
                QCOMPARE(task->title, QStringLiteral("%1 %2").arg(w.prefix).arg(i));
            }
        }
        QCOMPARE(all.size(), writers * perWriter);
        QCOMPARE(taskCount(db), tasksBefore + writers * perWriter);
        QCOMPARE(counter(db), qint64(*std::max_element(all.begin(), all.end())));
        for (int id = 1; id <= tasksBefore; ++id)
            QCOMPARE(AppFunctions::FindTask(db, id)->title, QStringLiteral("by hand %1").arg(id));
    }

    // A file held by another program is waited for; held past the time-out, the writer reports it and
    // nothing of its task is in the file.
    void busyFileIsWaitedForThenReported_data()
    {
        QTest::addColumn<int>("heldMs");
        QTest::addColumn<bool>("written");
        QTest::newRow("released in time") << 300 << true;
        QTest::newRow("held past the time-out") << -1 << false;
    }

    void busyFileIsWaitedForThenReported()
    {
        QFETCH(int, heldMs);
        QFETCH(bool, written);
        TestDatabase file;
        TaskConnection holder(file.path());
        AppFunctions::AddTask(holder, {0, "mine", QString(), QDate(2004, 1, 5), StatusIncomplete});

        holder.execute("BEGIN IMMEDIATE");
        Writer writer;
        writer.prefix = "waiting";
        writer.start(file.path(), 1, 2000);
        QVERIFY(writer.waitForReady());
        writer.go();
        if (heldMs >= 0) {
            QThread::msleep(heldMs); // the writer is inside its busy wait now
            holder.execute("COMMIT");
        }
        QVERIFY(writer.process->waitForFinished(30000));
        if (heldMs < 0)
            holder.execute("COMMIT");
        writer.collect();

        if (written) {
            QCOMPARE(writer.process->exitCode(), 0);
            QCOMPARE(writer.ids, QList<int>{2});
            QCOMPARE(AppFunctions::FindTask(holder, 2)->title, QString("waiting 0"));
        } else {
            QCOMPARE(writer.process->exitCode(), 2);
            QVERIFY2(writer.error.contains("Another program is writing to the task file; try again."),
                     qPrintable(writer.error));
            QVERIFY(writer.ids.isEmpty());
            QCOMPARE(taskCount(holder), 1);
            QCOMPARE(counter(holder), qint64(1));
        }
    }

    // A writer killed in the middle of its work leaves a whole file: every number it reported is there, the
    // counter stands above every task, and the next new task goes above them.
    void writerKilledMidWayLeavesAWholeFile()
    {
        TestDatabase file;
        Writer writer;
        writer.prefix = "killed";
        writer.start(file.path(), 1000000);
        QVERIFY(writer.waitForReady());
        writer.go();
        while (writer.ids.size() < 50 && writer.process->waitForReadyRead(10000))
            writer.collect();
        QVERIFY(writer.ids.size() >= 50);
        writer.process->kill();
        QVERIFY(writer.process->waitForFinished(10000));
        writer.collect();

        TaskConnection db(file.path());
        QSqlQuery check = db.execute("PRAGMA integrity_check");
        QVERIFY(check.next());
        QCOMPARE(check.value(0).toString(), QString("ok"));
        check.finish();
        for (int id : writer.ids)
            QVERIFY(AppFunctions::FindTask(db, id));
        QSqlQuery highest = db.execute("SELECT MAX(TASK_ID) FROM TASKS");
        QVERIFY(highest.next());
        const int last = highest.value(0).toInt();
        highest.finish();
        QVERIFY(counter(db) >= last);
        QVERIFY(AppFunctions::AddTask(db, {0, "after", QString(), QDate(2004, 1, 5), StatusIncomplete}) > last);
    }
};

QTEST_GUILESS_MAIN(TestConcurrentWriters)
#include "tst_concurrentwriters.moc"
