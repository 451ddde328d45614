/*
 * Checks when a TaskConnection will open a task file and what a failed open leaves behind. Each
 * test works on a fresh template file from TestDatabase, or on a path in a new temporary folder. A
 * failed open is seen through openFailure, which turns the thrown StoreError into its description,
 * and readAll snapshots the file's bytes so a refused open can be shown to have changed nothing.
 * Read-only detection is checked by starting the TASKWRITER helper as a separate process, and also
 * in this process where root's rights do not hide the case.
 */
#include "cwl/store/schema.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"
#include "tests/support/testdatabase.h"

#include <QProcess>
#include <QtTest>

#include <unistd.h>

using namespace store;

namespace {

// A file that cannot be opened reads as an empty array, so a refused file that vanished differs
// from its earlier non-empty bytes.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening must fail with a message that names the file.
QString openFailure(const QString& path)
{
    try {
        TaskConnection db(path);
    } catch (const StoreError& error) {
        return error.description();
    }
    // The open succeeded. A null string contains no path, so the callers' contains(path) checks
    // fail.
    return {};
}

} // namespace

// Opening the task database: only an existing, well-formed file opens, and a refused file is left as it was.
class TestTaskConnection : public QObject {
    Q_OBJECT

private slots:
    void opensAnEmptyTemplate()
    {
        TestDatabase file;
        TaskConnection db(file.path());
        QCOMPARE(db.path(), file.path());
    }

    void missingFileIsAnErrorAndIsNotCreated()
    {
        QTemporaryDir dir;
        // The folder is new, so nothing exists at this path before the open.
        const QString path = dir.filePath("Chorewell.mdb");
        const QString message = openFailure(path);
        QVERIFY2(message.contains(path), qPrintable(message));
        QVERIFY(!QFile::exists(path));
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("schemaChange");
        QTest::newRow("not a database") << QByteArray("To do: buy milk\n") << QString();
        QTest::newRow("binary junk") << QByteArray(4096, '\xA5') << QString();
        // An empty content means the file starts as a valid template and has its schema changed
        // through a connection instead of being overwritten.
        QTest::newRow("no TASKS table") << QByteArray() << QString("DROP TABLE TASKS");
        QTest::newRow("no sysIDS table") << QByteArray() << QString("DROP TABLE sysIDS");
        QTest::newRow("no DESCRIPTION column") << QByteArray() << QString("ALTER TABLE TASKS DROP COLUMN DESCRIPTION");
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, schemaChange);
        TestDatabase file;
        if (!content.isEmpty()) {
            QFile f(file.path());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(content);
        } else {
            // The connection lives only in this block, so it is closed before the refused open is
            // tried.
            TaskConnection db(file.path());
            db.execute(schemaChange);
        }
        // The bytes are taken before the attempt so the comparison below proves the failed open
        // wrote nothing.
        const QByteArray before = readAll(file.path());
        const QString message = openFailure(file.path());
        QVERIFY2(message.contains(file.path()), qPrintable(message));
        QCOMPARE(readAll(file.path()), before);
    }

    void pathsWithUriCharactersOpen()
    {
        QTemporaryDir dir;
        // The folder name holds a space, '#', '?', an escaped-looking "%20" and a non-ASCII
        // letter. If the path were cut at '#', a stray "my tasks " entry would appear next to the
        // folder.
        const QString folder = dir.filePath("my tasks #1 ?x=%20 ü");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/Chorewell.mdb";
        createEmptyDatabase(path);
        TaskConnection db(path);
        // The insert proves the connection reached the real file and can write to it.
        db.execute("INSERT INTO sysIDS (CODE, VALUE) VALUES ('TASK', 1)");
        QVERIFY(!QFile::exists(dir.filePath("my tasks ")));
    }

    void fileLockedByAnotherProgram()
    {
        TestDatabase file;
        TaskConnection holder(file.path());
        // The exclusive transaction plus a pending insert keep the write lock, so a second open
        // must fail with the lock message.
        holder.execute("BEGIN EXCLUSIVE");
        holder.execute("INSERT INTO sysIDS (CODE, VALUE) VALUES ('TASK', 5)");
        const QString message = openFailure(file.path());
        QVERIFY2(message.endsWith("could not be opened: Another program is writing to the task file; try again."),
                 qPrintable(message));
        holder.execute("ROLLBACK");
        // Once the lock is released, the same file opens again. The constructor would throw and
        // fail the test otherwise.
        TaskConnection again(file.path());
    }

    // A file the user may not write opens for reading only, and the connection says so. Tests run as root, which
    // writes through file permissions: the permission case runs the check in a separate process as the
    // unprivileged user "nobody" (setpriv). An immutable file (chattr +i) is refused even to root.
    void readOnlyFileIsRecognised_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("writable") << "writable" << false;
        QTest::newRow("no write permission") << "permissions" << true;
        QTest::newRow("immutable") << "immutable" << true;
    }

    void readOnlyFileIsRecognised()
    {
        QFETCH(QString, how);
        QFETCH(bool, readOnly);
        TestDatabase file;
        // The helper's first output line reports whether it opened the file read-only. It then
        // reads a "go" line before finishing.
        QStringList command{TASKWRITER, file.path(), "0", "probe"};
        bool inProcess = true;
        if (how == "permissions") {
            // The folder stays enterable and readable by others but not writable by them, and the
            // file itself is readable only.
            QVERIFY(QFile::setPermissions(file.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                             QFile::ReadOther | QFile::ExeOther));
            QVERIFY(QFile::setPermissions(file.path(), QFile::ReadOwner | QFile::ReadOther));
            // Root writes through permission bits, so only the helper runs as "nobody". The
            // in-process check is skipped because this root process would open the file writable.
            if (::geteuid() == 0) {
                command = QStringList{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"} + command;
                inProcess = false;
            }
        }
        // The guard clears the immutable flag on every way out, including QSKIP and a failed
        // check, so the temporary file can still be removed.
        const auto unlock = qScopeGuard([&] { QProcess::execute("chattr", {"-i", file.path()}); });
        if (how == "immutable" && QProcess::execute("chattr", {"+i", file.path()}) != 0)
            QSKIP("this file system or container does not allow immutable files");

        QProcess probe;
        // takeFirst leaves only the arguments in the list once the program is taken from its
        // front.
        probe.start(command.takeFirst(), command);
        QVERIFY(probe.waitForReadyRead(10000));
        const QByteArray first = probe.readLine().trimmed();
        probe.write("go\n");
        QVERIFY(probe.waitForFinished(10000));
        QCOMPARE(first, readOnly ? QByteArray("ready read-only") : QByteArray("ready"));
        // The in-process check runs for the writable and immutable rows, and for the permission
        // row only when not running as root.
        if (inProcess) {
            TaskConnection db(file.path());
            QCOMPARE(db.isReadOnly(), readOnly);
        }
    }

    void templateRefusesToOverwrite()
    {
        TestDatabase file;
        QVERIFY_THROWS_EXCEPTION(StoreError, createEmptyDatabase(file.path()));
    }
};

QTEST_GUILESS_MAIN(TestTaskConnection)
#include "tst_taskconnection.moc"
