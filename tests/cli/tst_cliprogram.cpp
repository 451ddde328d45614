/*
 * Runs the built chorewell-cli as a separate process and checks how it looks from outside. Before
 * each test a copy of the program is placed beside a fresh test database, because the program
 * opens the task file next to itself. run feeds it standard input, closes that input and waits up
 * to a minute, returning the exit status and raw bytes. The tests cover exit statuses and streams,
 * failed writes to standard output, a missing file, output that stays the same across languages,
 * an export piped into an import, the launcher, and sharing the file with an in-process connection
 * that holds a write lock.
 */
#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "cwl/store/transaction.h"
#include "tests/support/testdatabase.h"

#include <QtTest>

#include <memory>

namespace {

// The result of one run: the exit status, or -1 after a crash, and everything the program wrote to
// its two streams.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

} // namespace

// The chorewell-cli program itself: it finds the task file beside itself, speaks through its exit status and
// standard streams, and shares the file with a running CWL.
class TestCliProgram : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestDatabase> m_file;
    QString m_program;

    Run run(const QStringList& arguments, const QByteArray& input = {}, const QString& language = {})
    {
        QProcess process;
        // The environment is changed only when a language is given. LC_ALL is removed because it
        // would take precedence over LANG.
        if (!language.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.remove(QStringLiteral("LC_ALL"));
            environment.insert(QStringLiteral("LANG"), language);
            process.setProcessEnvironment(environment);
        }
        process.start(m_program, arguments);
        // qFatal stops the whole test program, since a helper that returns a Run can't use
        // QVERIFY.
        if (!process.waitForStarted())
            qFatal("chorewell-cli did not start");
        process.write(input);
        // Closing standard input lets commands that read it, such as import -, reach end of input
        // instead of waiting.
        process.closeWriteChannel();
        if (!process.waitForFinished(60000))
            qFatal("chorewell-cli did not finish");
        // A crash gives -1, which matches no expected status.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

private slots:
    void init()
    {
        // The program opens the task file beside itself, so it runs from a copy in the test's folder.
        m_file = std::make_unique<TestDatabase>();
        m_program = m_file->folder() + "/chorewell-cli";
        // The build supplies the program's path, and each test copies it into its own folder.
        QVERIFY(QFile::copy(QStringLiteral(CHOREWELL_CLI), m_program));
    }

    void cleanup() { m_file.reset(); }

    void exitStatusAndStreams_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err"); // contained in standard error
        // Status 0 with the new task's id on standard output, 1 for a command that fails, 2 for a
        // usage error.
        QTest::newRow("success") << QStringList{"add", "From the shell", "--due", "2004-01-05"} << 0
                                 << QByteArray("1\n") << QByteArray();
        QTest::newRow("failure") << QStringList{"done", "7"} << 1 << QByteArray()
                                 << QByteArray("There is no task with the id 7.\n");
        QTest::newRow("usage") << QStringList{"list", "--everything"} << 2 << QByteArray()
                               << QByteArray("Chorewell: \"--everything\" is not an option of list\n");
    }

    void exitStatusAndStreams()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const Run result = run(arguments);
        QCOMPARE(result.status, status);
        QCOMPARE(result.out, out);
        // Standard error is matched by prefix only, so the empty expectation in the success row
        // accepts anything there.
        QVERIFY2(result.err.startsWith(err), result.err.constData());
    }

    // Output that cannot be written fails the command, with the reason: an id or an export would be lost unseen.
    void fullStandardOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("add") << QStringList{"add", "Lost id"};
        QTest::newRow("list") << QStringList{"list", "--all"};
        QTest::newRow("show") << QStringList{"show", "1"};
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("export") << QStringList{"export", "-"};
    }

    void fullStandardOutput()
    {
        QFETCH(QStringList, arguments);
        // Adds a task first, so list, show 1 and export all have something to write.
        QCOMPARE(run({"add", "First"}).status, 0);
        QProcess process;
        // Every write to /dev/full fails with "No space left on device", and the error message
        // must name that reason.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(m_program, arguments);
        QVERIFY(process.waitForFinished(60000));
        // Even --help must end with status 1 when its output can't be written.
        QCOMPARE(process.exitCode(), 1);
        const QByteArray err = process.readAllStandardError();
        QVERIFY2(err.contains("standard output could not be written: No space left on device"), err.constData());
    }

    void missingTaskFileIsReportedLikeCwl()
    {
        // With the file gone, list must fail with status 1; the check below shows it did not
        // create an empty file in its place.
        QVERIFY(QFile::remove(m_file->path()));
        const Run result = run({"list"});
        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.startsWith("The task database " + m_file->path().toUtf8() + " could not be opened: "),
                 result.err.constData());
        QVERIFY(!QFile::exists(m_file->path()));
    }

    // Scripts read the same output in every language; only what is said to people follows it.
    void scriptOutputIsTheSameInEveryLanguage()
    {
        // A non-ASCII title and a weekly repeat put text and a repeat field into the JSON, where a
        // locale could make a difference.
        QCOMPARE(run({"add", "Zähler ablesen", "--due", "2004-01-05", "--repeat", "weekly"}).status, 0);
        QCOMPARE(run({"add", "Done", "--due", "2003-12-24"}).status, 0);
        QCOMPARE(run({"done", "2"}).status, 0);
        const QStringList list{"list", "--all", "--json"};
        const Run english = run(list);
        QCOMPARE(english.status, 0);
        QVERIFY(english.out.contains("\"repeat\""));
        const Run englishShow = run({"show", "1", "--json"});
        const Run englishError = run({"done", "7"});
        for (const QString language : {"de_DE.UTF-8", "ja_JP.UTF-8", "ar_EG.UTF-8"}) {
            // The JSON must match the English bytes exactly in each locale, while the error text
            // must differ from the English one, so it has to be translated for all three.
            QCOMPARE(run(list, {}, language).out, english.out);
            QCOMPARE(run({"show", "1", "--json"}, {}, language).out, englishShow.out);
            const Run error = run({"done", "7"}, {}, language);
            QCOMPARE(error.status, 1);
            QVERIFY2(error.err != englishError.err, error.err.constData());
        }
    }

    void exportPipesIntoImport()
    {
        // The description's comma, semicolon and line break must be escaped by the export and
        // restored by the import.
        run({"add", "One", "--description", "with, commas; and\nlines"});
        run({"add", "Two", "--special"});
        const Run exported = run({"export", "-"});
        QCOMPARE(exported.status, 0);
        QVERIFY(exported.out.startsWith("BEGIN:VCALENDAR\r\n"));
        const Run imported = run({"import", "-"}, exported.out);
        // Importing the two exported tasks back finds both unchanged and adds nothing, so the list
        // below still has two lines.
        QCOMPARE(imported.out, "0 added, 0 updated, 2 unchanged, 0 skipped\n");
        QCOMPARE(imported.status, 0);
        QCOMPARE(run({"list", "--all"}).out.count('\n'), 2);
    }

    void launcherWithArgumentsIsTheCommandLine()
    {
        // Users run "Chorewell add ...": the launcher hands every argument over unchanged.
        const QString launcher = m_file->folder() + "/Chorewell";
        // The launcher is copied as "Chorewell" beside the program copy, so it starts that copy
        // and works on the test's file.
        QVERIFY(QFile::copy(QStringLiteral(CHOREWELL_LAUNCHER), launcher));
        QProcess process;
        process.start(launcher, {"add", "Through the launcher", "--due", "2004-01-05", "--description", "a b"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.readAllStandardError(), QByteArray());
        QCOMPARE(process.readAllStandardOutput(), "1\n");
        QCOMPARE(process.exitCode(), 0);
        process.start(launcher, {"show", "1", "--json"});
        QVERIFY(process.waitForFinished(60000));
        // The description "a b" arrives as a single argument, with its space intact.
        QVERIFY(process.readAllStandardOutput().contains("\"description\": \"a b\""));
        process.start(launcher, {"show", "2"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        process.start(launcher, {"--bogus"});
        QVERIFY(process.waitForFinished(60000));
        // An unknown option passed through the launcher still gives usage status 2.
        QCOMPARE(process.exitCode(), 2);
    }

    void sharesTheFileWithCwl()
    {
        // CWL keeps its connection open for as long as the main screen is loaded.
        store::TaskConnection cwl(m_file->path());
        // Task 1 is created through the in-process connection before any child process starts.
        TestDatabase::addTask(cwl, 1, "Seen by both", QDate(2004, 1, 5));
        {
            // While CWL is in the middle of writing, the command line waits for it instead of failing.
            store::Transaction writing(cwl);
            store::AppFunctions::SetTaskStatus(cwl, 1, store::StatusSpecial);
            QProcess process;
            process.start(m_program, {"add", "While CWL writes"});
            QVERIFY(process.waitForStarted());
            QTest::qWait(300); // holds the write lock for a moment, as a slow command would
            // Committing releases the lock. The child must then finish with status 0 and id 2,
            // which shows it waited instead of failing.
            writing.commit();
            QVERIFY(process.waitForFinished(60000));
            QCOMPARE(process.exitCode(), 0);
            QCOMPARE(process.readAllStandardOutput(), "2\n");
        }
        // CWL's own connection sees what the command line wrote, and the other way round.
        QCOMPARE(store::AppFunctions::FindTask(cwl, 2)->title, "While CWL writes");
        // The child reads the status set inside the in-process transaction once it has been
        // committed.
        QCOMPARE(run({"show", "1", "--json"}).out.contains("\"status\": \"special\""), true);
        // Id 0 asks for the next free id, which is 3 because the child added task 2.
        QCOMPARE(store::AppFunctions::AddTask(cwl, {0, "From CWL", "", QDate(2004, 1, 5), "INCOMPLETE"}), 3);
        QCOMPARE(run({"done", "3"}).status, 0);
        // A task the child marked done is seen as complete through the connection that stayed
        // open.
        QCOMPARE(store::AppFunctions::GetTaskStatus(cwl, 3), store::StatusComplete);
    }
};

QTEST_GUILESS_MAIN(TestCliProgram)
#include "tst_cliprogram.moc"
