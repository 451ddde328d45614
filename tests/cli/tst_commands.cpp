#include "cli/commandline.h"
#include "cli/commands.h"
#include "cwl/repeat/recurrence.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "cwl/sync/ical/taskcalendar.h"
#include "platform/core/clock.h"
#include "tests/support/testdatabase.h"

#include <QtTest>

#include <memory>

namespace {

struct Result {
    int status = -1;
    QString out;
    QString err;
};

// A task as one line, for comparing whole rows.
QString describe(const std::optional<store::Task>& task)
{
    if (!task)
        return QStringLiteral("none");
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(task->id)
        .arg(task->title, task->description, task->date.toString(Qt::ISODate), task->status);
}

} // namespace

// The command line's grammar and commands, run in-process on a task file of three tasks and a fixed today of
// 2004-01-05: 1 due today, 2 special and three days late, 3 complete and past its day.
class TestCommands : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestDatabase> m_template;
    std::unique_ptr<TestDatabase> m_file;

    Result run(const QStringList& arguments, const QByteArray& input = {}, const QString& taskFile = {})
    {
        QBuffer in;
        in.setData(input);
        in.open(QIODevice::ReadOnly);
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        Result result;
        result.status = cli::run(arguments, taskFile.isEmpty() ? m_file->path() : taskFile, in, out, err);
        result.out = QString::fromUtf8(out.data());
        result.err = QString::fromUtf8(err.data());
        return result;
    }

    QString task(int id)
    {
        store::TaskConnection db(m_file->path());
        return describe(store::AppFunctions::FindTask(db, id));
    }

private slots:
    void initTestCase()
    {
        // Made once and copied for each test: every write to a task file waits for the disk.
        m_template = std::make_unique<TestDatabase>();
        store::TaskConnection db(m_template->path());
        TestDatabase::addTask(db, 1, "Today task", QDate(2004, 1, 5), "INCOMPLETE", "desc one");
        TestDatabase::addTask(db, 2, "Late special", QDate(2004, 1, 2), "SPECIAL");
        TestDatabase::addTask(db, 3, "Done late", QDate(2004, 1, 1), "COMPLETE");
        // Sync runs in a program of its own; here it only says what it was asked.
        cli::setSyncRunner([](const cli::Command& command, const QStringList&, const QString&, QIODevice&,
                              QIODevice& out, QIODevice&) {
            out.write(QStringLiteral("sync setup=%1 url=%2 user=%3\n")
                          .arg(int(command.setup))
                          .arg(command.url, command.user)
                          .toUtf8());
            return 0;
        });
    }

    void init()
    {
        platform::Clock::setFixed(QDateTime(QDate(2004, 1, 5), QTime(9, 0)));
        m_file = std::make_unique<TestDatabase>();
        QVERIFY(QFile::remove(m_file->path()));
        QVERIFY(QFile::copy(m_template->path(), m_file->path()));
    }

    void cleanup()
    {
        m_file.reset();
        platform::Clock::reset();
    }

    void grammar_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");   // contained in standard error
        QTest::addColumn<int>("id");        // the task to look at afterwards
        QTest::addColumn<QString>("after"); // that task afterwards

        const QString usage = "Try \"Chorewell --help\" for more information.";
        const QString untouched1 = "1|Today task|desc one|2004-01-05|INCOMPLETE";

        // add
        QTest::newRow("add") << QStringList{"add", "Buy milk"} << 0 << "4\n"
                             << "" << 4 << "4|Buy milk||2004-01-05|INCOMPLETE";
        QTest::newRow("add, every option")
            << QStringList{"add", "Pay", "--due", "tomorrow", "--description", "by card", "--special"} << 0 << "4\n"
            << "" << 4 << "4|Pay|by card|2004-01-06|SPECIAL";
        QTest::newRow("add, options first, --due=") << QStringList{"add", "--due=+3", "Later"} << 0 << "4\n"
                                                    << "" << 4 << "4|Later||2004-01-08|INCOMPLETE";
        QTest::newRow("add, negative offset") << QStringList{"add", "Earlier", "--due", "-2"} << 0 << "4\n"
                                              << "" << 4 << "4|Earlier||2004-01-03|INCOMPLETE";
        QTest::newRow("add, ISO day") << QStringList{"add", "Leap", "--due", "2004-02-29"} << 0 << "4\n"
                                      << "" << 4 << "4|Leap||2004-02-29|INCOMPLETE";
        QTest::newRow("add, yesterday") << QStringList{"add", "Y", "--due", "yesterday"} << 0 << "4\n"
                                        << "" << 4 << "4|Y||2004-01-04|INCOMPLETE";
        QTest::newRow("add, title after --") << QStringList{"add", "--", "-dash"} << 0 << "4\n"
                                             << "" << 4 << "4|-dash||2004-01-05|INCOMPLETE";
        QTest::newRow("add, empty title") << QStringList{"add", ""} << 2 << ""
                                          << "Please Enter A Title" << 4 << "none";
        QTest::newRow("add, no title") << QStringList{"add"} << 2 << ""
                                       << "add needs an argument" << 4 << "none";
        QTest::newRow("add, two titles") << QStringList{"add", "a", "b"} << 2 << ""
                                         << "too many arguments" << 4 << "none";
        QTest::newRow("add, 30 February") << QStringList{"add", "x", "--due", "2004-02-30"} << 2 << ""
                                          << "\"2004-02-30\" is not a day" << 4 << "none";
        QTest::newRow("add, day in words") << QStringList{"add", "x", "--due", "someday"} << 2 << ""
                                           << "\"someday\" is not a day (YYYY-MM-DD, today, tomorrow, yesterday, +N "
                                              "or -N)"
                                           << 4 << "none";
        QTest::newRow("add, short ISO day") << QStringList{"add", "x", "--due", "2004-1-5"} << 2 << ""
                                            << "is not a day" << 4 << "none";
        QTest::newRow("add, day past year 9999") << QStringList{"add", "x", "--due", "+9999999"} << 2 << ""
                                                 << "is not a day" << 4 << "none";
        QTest::newRow("add, --due without day") << QStringList{"add", "x", "--due"} << 2 << ""
                                                << "--due needs a value" << 4 << "none";
        QTest::newRow("add, unknown option") << QStringList{"add", "x", "--colour", "red"} << 2 << ""
                                             << "\"--colour\" is not an option of add" << 4 << "none";
        QTest::newRow("add, --json") << QStringList{"add", "x", "--json"} << 2 << "" << usage << 4 << "none";

        // list
        QTest::newRow("list: today") << QStringList{"list"} << 0 << "1  2004-01-05  incomplete  Today task\n"
                                     << "" << 1 << untouched1;
        QTest::newRow("list a day") << QStringList{"list", "2004-01-02"} << 0
                                    << "2  2004-01-02  special     Late special  (3 days late)\n"
                                    << "" << 1 << untouched1;
        QTest::newRow("list -3") << QStringList{"list", "-3"} << 0
                                 << "2  2004-01-02  special     Late special  (3 days late)\n"
                                 << "" << 1 << untouched1;
        QTest::newRow("list, empty day") << QStringList{"list", "tomorrow"} << 0 << ""
                                         << "" << 1 << untouched1;
        QTest::newRow("list --past-due") << QStringList{"list", "--past-due"} << 0
                                         << "2  2004-01-02  special     Late special  (3 days late)\n"
                                         << "" << 1 << untouched1;
        QTest::newRow("list --all") << QStringList{"list", "--all"} << 0
                                    << "1  2004-01-05  incomplete  Today task\n"
                                       "2  2004-01-02  special     Late special  (3 days late)\n"
                                       "3  2004-01-01  complete    Done late\n"
                                    << "" << 1 << untouched1;
        QTest::newRow("list, two scopes") << QStringList{"list", "--all", "--past-due"} << 2 << ""
                                          << "list takes one of DAY, --past-due or --all" << 1 << untouched1;
        QTest::newRow("list, day and scope") << QStringList{"list", "today", "--all"} << 2 << ""
                                             << "list takes one of" << 1 << untouched1;
        QTest::newRow("list, bad day") << QStringList{"list", "2004-13-01"} << 2 << ""
                                       << "is not a day" << 1 << untouched1;

        // show
        QTest::newRow("show") << QStringList{"show", "1"} << 0
                              << "ID:          1\nTitle:       Today task\nDue:         2004-01-05\n"
                                 "Status:      incomplete\nDescription:\ndesc one\n"
                              << "" << 1 << untouched1;
        QTest::newRow("show, late") << QStringList{"show", "2"} << 0
                                    << "ID:          2\nTitle:       Late special\nDue:         2004-01-02\n"
                                       "Status:      special\nDays late:   3\nDescription:\n"
                                    << "" << 1 << untouched1;
        QTest::newRow("show, unknown id") << QStringList{"show", "99"} << 1 << ""
                                          << "There is no task with the id 99." << 1 << untouched1;
        QTest::newRow("show, id 0") << QStringList{"show", "0"} << 2 << ""
                                    << "\"0\" is not a task id" << 1 << untouched1;
        QTest::newRow("show, word") << QStringList{"show", "one"} << 2 << ""
                                    << "\"one\" is not a task id" << 1 << untouched1;
        QTest::newRow("show, huge id") << QStringList{"show", "99999999999"} << 2 << ""
                                       << "is not a task id" << 1 << untouched1;

        // status, delete, day
        QTest::newRow("done") << QStringList{"done", "1"} << 0 << ""
                              << "" << 1 << "1|Today task|desc one|2004-01-05|COMPLETE";
        QTest::newRow("undone a special task") << QStringList{"undone", "2"} << 0 << ""
                                               << "" << 2 << "2|Late special||2004-01-02|INCOMPLETE";
        QTest::newRow("special") << QStringList{"special", "3"} << 0 << ""
                                 << "" << 3 << "3|Done late||2004-01-01|SPECIAL";
        QTest::newRow("done, unknown id") << QStringList{"done", "42"} << 1 << ""
                                          << "There is no task with the id 42." << 1 << untouched1;
        QTest::newRow("done, no id") << QStringList{"done"} << 2 << ""
                                     << "done needs an argument" << 1 << untouched1;
        QTest::newRow("delete") << QStringList{"delete", "1"} << 0 << ""
                                << "" << 1 << "none";
        QTest::newRow("delete, unknown id") << QStringList{"delete", "4"} << 1 << ""
                                            << "There is no task with the id 4." << 1 << untouched1;
        QTest::newRow("move") << QStringList{"move", "1", "+3"} << 0 << ""
                              << "" << 1 << "1|Today task|desc one|2004-01-08|INCOMPLETE";
        QTest::newRow("move, bad day") << QStringList{"move", "1", "soon"} << 2 << ""
                                       << "\"soon\" is not a day" << 1 << untouched1;
        QTest::newRow("move, day missing") << QStringList{"move", "1"} << 2 << ""
                                           << "move needs two arguments" << 1 << untouched1;
        QTest::newRow("move, unknown id") << QStringList{"move", "9", "today"} << 1 << ""
                                          << "There is no task with the id 9." << 1 << untouched1;
        QTest::newRow("procrastinate counts from the task's own day")
            << QStringList{"procrastinate", "2", "7"} << 0 << ""
            << "" << 2 << "2|Late special||2004-01-09|SPECIAL";
        QTest::newRow("procrastinate 0") << QStringList{"procrastinate", "2", "0"} << 2 << ""
                                         << "\"0\" is not a number of days" << 2
                                         << "2|Late special||2004-01-02|SPECIAL";
        QTest::newRow("procrastinate -1")
            << QStringList{"procrastinate", "2", "-1"} << 2 << ""
            << "\"-1\" is not a number of days" << 2 << "2|Late special||2004-01-02|SPECIAL";
        QTest::newRow("procrastinate, unknown id") << QStringList{"procrastinate", "5", "1"} << 1 << ""
                                                   << "There is no task with the id 5." << 1 << untouched1;

        // the rest
        QTest::newRow("export, no file") << QStringList{"export"} << 2 << ""
                                         << "export needs an argument" << 1 << untouched1;
        QTest::newRow("import, two files") << QStringList{"import", "a", "b"} << 2 << ""
                                           << "too many arguments" << 1 << untouched1;

        // sync
        QTest::newRow("sync") << QStringList{"sync"} << 0 << "sync setup=0 url= user=\n"
                              << "" << 1 << untouched1;
        QTest::newRow("sync --setup") << QStringList{"sync", "--setup", "https://dav.example.org/", "alice"} << 0
                                      << "sync setup=1 url=https://dav.example.org/ user=alice\n"
                                      << "" << 1 << untouched1;
        QTest::newRow("sync --setup last, http, port")
            << QStringList{"sync", "http://127.0.0.1:5232/alice/tasks/", "alice", "--setup"} << 0
            << "sync setup=1 url=http://127.0.0.1:5232/alice/tasks/ user=alice\n"
            << "" << 1 << untouched1;
        QTest::newRow("sync, an argument")
            << QStringList{"sync", "now"} << 2 << ""
            << "sync takes no arguments (to set it up: sync --setup URL USER)" << 1 << untouched1;
        QTest::newRow("sync --setup, no user") << QStringList{"sync", "--setup", "https://dav.example.org/"} << 2 << ""
                                               << "sync --setup needs URL and USER" << 1 << untouched1;
        QTest::newRow("sync --setup, three")
            << QStringList{"sync", "--setup", "https://a.example/", "al", "x"} << 2 << ""
            << "too many arguments for sync: \"x\"" << 1 << untouched1;
        QTest::newRow("sync --setup, ftp") << QStringList{"sync", "--setup", "ftp://dav.example.org/", "al"} << 2 << ""
                                           << "\"ftp://dav.example.org/\" is not a server address" << 1 << untouched1;
        QTest::newRow("sync --setup, no scheme") << QStringList{"sync", "--setup", "dav.example.org", "al"} << 2 << ""
                                                 << "is not a server address" << 1 << untouched1;
        QTest::newRow("sync --setup, no host") << QStringList{"sync", "--setup", "https:///dav/", "al"} << 2 << ""
                                               << "is not a server address" << 1 << untouched1;
        QTest::newRow("sync --setup, password in URL")
            << QStringList{"sync", "--setup", "https://al:hunter2@dav.example.org/", "al"} << 2 << ""
            << "URL must not hold a password: it is read from standard input\n"
            << 1 << untouched1;
        QTest::newRow("sync --setup, blank user")
            << QStringList{"sync", "--setup", "https://a.example/", " "} << 2 << ""
            << "sync --setup needs a user name" << 1 << untouched1;
        QTest::newRow("sync --password") << QStringList{"sync", "--password", "x"} << 2 << ""
                                         << "\"--password\" is not an option of sync" << 1 << untouched1;
        QTest::newRow("sync --setup=") << QStringList{"sync", "--setup=https://a.example/", "al"} << 2 << ""
                                       << "--setup takes no value" << 1 << untouched1;

        QTest::newRow("no command") << QStringList{} << 2 << ""
                                    << "Chorewell: no command given\n" + usage << 1 << untouched1;
        QTest::newRow("unknown command") << QStringList{"finish", "1"} << 2 << ""
                                         << "Chorewell: unknown command \"finish\"" << 1 << untouched1;
        QTest::newRow("--version") << QStringList{"--version"} << 0 << "Chorewell " CHOREWELL_VERSION_TEXT "\n"
                                   << "" << 1 << untouched1;
    }

    void grammar()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(int, id);
        QFETCH(QString, after);
        const Result result = run(arguments);
        QCOMPARE(result.out, out);
        QVERIFY2(result.err.contains(err), qPrintable(result.err));
        QCOMPARE(result.err.isEmpty(), err.isEmpty());
        QCOMPARE(result.status, status);
        QCOMPARE(task(id), after);
    }

    void helpDescribesEveryCommand()
    {
        for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"add", "--help"}, {"-h"}}) {
            const Result result = run(arguments);
            QCOMPARE(result.status, 0);
            QVERIFY(result.out.startsWith("Usage: Chorewell"));
            for (const char* word : {"add TITLE [--due DAY] [--description TEXT] [--special]",
                                     "list [DAY | --past-due | --all] [--json]",
                                     "show ID [--json]",
                                     "done ID",
                                     "undone ID",
                                     "special ID",
                                     "delete ID",
                                     "move ID DAY",
                                     "procrastinate ID N",
                                     "export FILE | -",
                                     "import FILE | -",
                                     "sync ",
                                     "sync --setup URL USER",
                                     "--version",
                                     "daysLate",
                                     "Exit status",
                                     "--repeat RULE [--repeat-from due|done]",
                                     "repeat ID RULE|never",
                                     "skip ID",
                                     "repeatFrom",
                                     "every 2 weeks on mon,thu"})
                QVERIFY2(result.out.contains(word), word);
        }
    }

    void jsonShape_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("list --all") << QStringList{"list", "--all", "--json"} << QList<int>{1, 2, 3};
        QTest::newRow("list --past-due") << QStringList{"list", "--json", "--past-due"} << QList<int>{2};
        QTest::newRow("empty list") << QStringList{"list", "+1", "--json"} << QList<int>{};
        QTest::newRow("show") << QStringList{"show", "--json", "3"} << QList<int>{3};
    }

    void jsonShape()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QList<int>, ids);
        const Result result = run(arguments);
        QCOMPARE(result.status, 0);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(result.out.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(document.isArray());
        const QJsonArray array = document.array();
        QCOMPARE(array.size(), ids.size());
        const QHash<int, QJsonObject> expected{
            {1, QJsonObject{{"id", 1},
                            {"title", "Today task"},
                            {"description", "desc one"},
                            {"due", "2004-01-05"},
                            {"status", "incomplete"},
                            {"daysLate", 0},
                            {"repeat", QJsonValue()},
                            {"repeatFrom", QJsonValue()}}},
            {2, QJsonObject{{"id", 2},
                            {"title", "Late special"},
                            {"description", ""},
                            {"due", "2004-01-02"},
                            {"status", "special"},
                            {"daysLate", 3},
                            {"repeat", QJsonValue()},
                            {"repeatFrom", QJsonValue()}}},
            {3, QJsonObject{{"id", 3},
                            {"title", "Done late"},
                            {"description", ""},
                            {"due", "2004-01-01"},
                            {"status", "complete"},
                            {"daysLate", 0},
                            {"repeat", QJsonValue()},
                            {"repeatFrom", QJsonValue()}}},
        };
        for (qsizetype i = 0; i < ids.size(); ++i) {
            QCOMPARE(array[i].toObject(), expected[ids[i]]);
            QVERIFY(array[i].toObject()["id"].isDouble());
            QVERIFY(array[i].toObject()["daysLate"].isDouble());
        }
    }

    void addRepeating_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("rule"); // the new task's RRULE; empty: no task
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("err");

        QTest::newRow("words") << QStringList{"add", "Bins", "--repeat", "weekly"} << 0 << "FREQ=WEEKLY"
                               << "due"
                               << "";
        QTest::newRow("words, from done")
            << QStringList{"add", "Plants", "--repeat", "every 2 weeks on mon,thu", "--repeat-from", "done"} << 0
            << "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH"
            << "done"
            << "";
        QTest::newRow("RRULE value") << QStringList{"add", "Rent", "--repeat=FREQ=MONTHLY;BYDAY=-1FR"} << 0
                                     << "FREQ=MONTHLY;BYDAY=-1FR"
                                     << "due"
                                     << "";
        QTest::newRow("not a rule") << QStringList{"add", "X", "--repeat", "now and then"} << 2 << ""
                                    << ""
                                    << "\"now and then\" is not a repeat rule";
        QTest::newRow("never is no rule to add") << QStringList{"add", "X", "--repeat", "never"} << 2 << ""
                                                 << ""
                                                 << "is not a repeat rule";
        QTest::newRow("--repeat-from alone") << QStringList{"add", "X", "--repeat-from", "done"} << 2 << ""
                                             << ""
                                             << "--repeat-from goes with --repeat";
        QTest::newRow("--repeat-from sometimes")
            << QStringList{"add", "X", "--repeat", "daily", "--repeat-from", "x"} << 2 << ""
            << ""
            << "--repeat-from takes due or done";
    }

    void addRepeating()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, rule);
        QFETCH(QString, from);
        QFETCH(QString, err);
        const Result result = run(arguments);
        QCOMPARE(result.status, status);
        QVERIFY2(result.err.contains(err), qPrintable(result.err));
        const Result shown = run({"show", "4", "--json"});
        if (rule.isEmpty()) {
            QCOMPARE(shown.status, 1);
            return;
        }
        const QJsonObject task = QJsonDocument::fromJson(shown.out.toUtf8()).array().first().toObject();
        QCOMPARE(task["repeat"].toString(), repeat::normalized(rule));
        QCOMPARE(task["repeatFrom"].toString(), from);
    }

    // done, skip and repeat on a task that repeats every Monday (2004-01-05 is one).
    void completingSkippingAndChangingRules()
    {
        QCOMPARE(run({"add", "Bins", "--repeat", "FREQ=WEEKLY;BYDAY=MO", "--description", "out front"}).out, "4\n");
        const Result done = run({"done", "4"});
        QCOMPARE(done.status, 0);
        QCOMPARE(done.err, QString());
        QCOMPARE(task(4), "4|Bins|out front|2004-01-12|INCOMPLETE");
        QCOMPARE(task(5), "5|Bins|out front|2004-01-05|COMPLETE");
        const Result shown = run({"show", "4"});
        QVERIFY2(shown.out.contains("Repeats:     every week on Monday (FREQ=WEEKLY;BYDAY=MO)\n"),
                 qPrintable(shown.out));
        QVERIFY(!run({"show", "5"}).out.contains("Repeats:"));

        QCOMPARE(run({"skip", "4"}).status, 0);
        QCOMPARE(task(4), "4|Bins|out front|2004-01-19|INCOMPLETE");
        QCOMPARE(run({"repeat", "4", "never"}).status, 0);
        const Result refused = run({"skip", "4"});
        QCOMPARE(refused.status, 1);
        QCOMPARE(refused.err, "Task 4 does not repeat again.\n");
        QCOMPARE(run({"done", "4"}).status, 0);
        QCOMPARE(task(4), "4|Bins|out front|2004-01-19|COMPLETE");
        QCOMPARE(task(6), "none");

        QCOMPARE(run({"repeat", "1", "every 3 days"}).status, 0);
        QCOMPARE(run({"repeat", "1", "sometimes"}).status, 2);
        QCOMPARE(run({"repeat", "99", "daily"}).status, 1);
        QCOMPARE(run({"done", "1"}).status, 0);
        QCOMPARE(task(1), "1|Today task|desc one|2004-01-08|INCOMPLETE");
    }

    void exportAndImportThroughStandardStreams()
    {
        const Result exported = run({"export", "-"});
        QCOMPARE(exported.status, 0);
        QVERIFY(exported.out.startsWith("BEGIN:VCALENDAR"));
        QCOMPARE(exported.out.count("BEGIN:VTODO"), 3);
        QCOMPARE(run({"import", "-"}, exported.out.toUtf8()).out, "0 added, 0 updated, 3 unchanged, 0 skipped\n");

        const QString path = m_file->folder() + "/out.ics";
        QCOMPARE(run({"export", path}).out, "3 tasks exported\n");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()).count("BEGIN:VTODO"), 3);
        QCOMPARE(run({"import", path}).out, "0 added, 0 updated, 3 unchanged, 0 skipped\n");

        const QByteArray other = "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nSUMMARY:From elsewhere\r\nEND:VTODO\r\n"
                                 "BEGIN:VEVENT\r\nSUMMARY:e\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        QCOMPARE(run({"import", "-"}, other).out, "1 added, 0 updated, 1 skipped\n");
        QCOMPARE(task(4), "4|From elsewhere||2004-01-05|INCOMPLETE");
    }

    // What a file or a server put into a title reaches a terminal escaped: an escape sequence would retitle or
    // clear it. The task file and --json keep the text exactly.
    void controlCharactersShownEscaped()
    {
        const QString title = QStringLiteral("\x1b]0;PWN\x07\x1b[2J\u009bx");
        QCOMPARE(run({"add", title, "--description", "line\r\nnext\x1b[1m"}).status, 0);
        const QString listed = run({"list"}).out;
        QVERIFY2(listed.contains("4  2004-01-05  incomplete  \\x1b]0;PWN\\x07\\x1b[2J\\x9bx\n"), qPrintable(listed));
        const QString shown = run({"show", "4"}).out;
        QVERIFY2(shown.contains("Description:\nline\r\nnext\\x1b[1m\n"), qPrintable(shown));
        QVERIFY(run({"list", "--json"}).out.contains("\\u001b]0;PWN\\u0007"));
        QCOMPARE(task(4), "4|" + title + "|line\r\nnext\x1b[1m|2004-01-05|INCOMPLETE");
    }

    void failuresGoToStandardErrorWithStatusOne_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("taskFile"); // relative to the test folder; empty: the test's task file
        QTest::addColumn<QString>("err");

        QTest::newRow("task file that will not open")
            << QStringList{"list"} << QByteArray() << "missing/Chorewell.mdb"
            << "The task database %1/missing/Chorewell.mdb could not be opened: ";
        QTest::newRow("calendar that does not parse")
            << QStringList{"import", "-"} << QByteArray("BEGIN:VCALENDAR\nBEGIN:VTODO\nDUE:soon\nEND:VTODO\n") << ""
            << "standard input cannot be imported: line 3: this line cannot be read: DUE:soon\n";
        QTest::newRow("calendar file that is missing") << QStringList{"import", "%1/none.ics"} << QByteArray() << ""
                                                       << "The file %1/none.ics could not be opened: ";
        QTest::newRow("calendar with no line end") << QStringList{"import", "-"} << QByteArray(5 << 20, 'x') << ""
                                                   << "standard input cannot be imported: line 1: the line is "
                                                      "longer than 4 MiB";
        QTest::newRow("export into a missing folder")
            << QStringList{"export", "%1/no/such/folder/out.ics"} << QByteArray() << ""
            << "The file %1/no/such/folder/out.ics could not be written: ";
    }

    void failuresGoToStandardErrorWithStatusOne()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(QString, taskFile);
        QFETCH(QString, err);
        for (QString& argument : arguments)
            argument = argument.arg(m_file->folder());
        const QString path = taskFile.isEmpty() ? QString() : m_file->folder() + "/" + taskFile;
        const Result result = run(arguments, input, path);
        QCOMPARE(result.status, 1);
        QCOMPARE(result.out, QString());
        QVERIFY2(result.err.contains(err.arg(m_file->folder())), qPrintable(result.err));
        QCOMPARE(task(1), "1|Today task|desc one|2004-01-05|INCOMPLETE");
        QCOMPARE(task(4), "none");
    }
};

QTEST_GUILESS_MAIN(TestCommands)
#include "tst_commands.moc"
