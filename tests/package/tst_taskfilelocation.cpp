#include "cwl/store/appfunctions.h"
#include "cwl/store/schema.h"
#include "cwl/store/taskconnection.h"
#include "tests/package/unprivileged.h"
#include "tests/support/testdatabase.h"

#include <QtTest>

#include <sys/stat.h>

using namespace store;

namespace {

// A task file holding one task whose title says where the file came from.
void makeTaskFile(const QString& path, const QString& origin)
{
    createEmptyDatabase(path);
    TaskConnection db(path);
    TestDatabase::addTask(db, 1, origin, QDate(2004, 1, 5));
}

QString origin(const QString& path)
{
    TaskConnection db(path);
    const auto task = AppFunctions::FindTask(db, 1);
    return task ? task->title : QString();
}

// The counters the probes wrote, in order.
QStringList probeCodes(const QString& path)
{
    TaskConnection db(path);
    QSqlQuery query = db.execute(QStringLiteral("SELECT CODE FROM sysIDS WHERE CODE <> 'TASK' ORDER BY CODE"));
    QStringList codes;
    while (query.next())
        codes.append(query.value(0).toString());
    return codes;
}

} // namespace

// Where each user's task file is: beside the program when the user may write there, else a copy of the template
// in the user's data folder, made once and never over a file the user already has. The probe is a real program
// in the program folder, run as a user without root's right to write anywhere.
class TestTaskFileLocation : public QObject {
    Q_OBJECT

private:
    Unprivileged m_user;
    QTemporaryDir m_root;
    QString m_program, m_home, m_data;

    QProcess* startProbe(const QString& code, bool dataHomeSet)
    {
        auto* probe = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_home);
        if (dataHomeSet)
            env.insert("XDG_DATA_HOME", m_data);
        else
            env.remove("XDG_DATA_HOME");
        probe->setProcessEnvironment(env);
        m_user.prepare(*probe, m_program + "/taskfileprobe", {code});
        probe->start();
        return probe;
    }

    // Runs the probe to its end; gives the path it chose and its exit code.
    QPair<QString, int> runProbe(const QString& code, bool dataHomeSet = true, QString* errors = nullptr)
    {
        QProcess* probe = startProbe(code, dataHomeSet);
        probe->waitForFinished(30000);
        if (errors)
            *errors = QString::fromLocal8Bit(probe->readAllStandardError());
        const QString path = QString::fromLocal8Bit(probe->readAllStandardOutput()).trimmed();
        const int exit = probe->exitStatus() == QProcess::NormalExit ? probe->exitCode() : -1;
        delete probe;
        return {path, exit};
    }

    // The program folder with the probe in it (and the template unless told not to).
    void layOut(bool programWritable, bool withTemplate = true)
    {
        QVERIFY(QDir().mkpath(m_program));
        QVERIFY(QFile::copy(TASKFILEPROBE, m_program + "/taskfileprobe"));
        if (withTemplate)
            makeTaskFile(m_program + "/Chorewell.mdb", "template");
        if (programWritable) {
            QVERIFY(m_user.own(m_program));
            if (withTemplate)
                QVERIFY(m_user.own(m_program + "/Chorewell.mdb"));
        } else {
            QVERIFY(m_user.makeReadOnlyForUser(m_program));
        }
    }

private slots:
    void initTestCase() { QVERIFY2(m_user.setUp(), qPrintable(m_user.error())); }

    void init()
    {
        // The user must reach everything below the (otherwise private) temporary folder.
        QVERIFY(m_root.isValid());
        QVERIFY(::chmod(QFile::encodeName(m_root.path()).constData(), 0755) == 0);
        const QString case_ = m_root.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-') +
                                              QString::fromLatin1(QTest::currentTestFunction()));
        m_program = case_ + "/program";
        m_home = case_ + "/home";
        m_data = case_ + "/data";
        for (const QString& folder : {case_, m_home, m_data}) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        }
        QVERIFY(m_user.own(m_home));
        QVERIFY(m_user.own(m_data));
    }

    void cleanup()
    {
        // So the temporary folder can go when the test is not root.
        ::chmod(QFile::encodeName(m_program).constData(), 0755);
    }

    void rule_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<bool>("programWritable");
        QTest::addColumn<bool>("dataHomeSet");
        QTest::addColumn<QString>("ownFile");  // the origin of a per-user file already there, or empty
        QTest::addColumn<QString>("expected"); // "beside", "own" or "home"
        QTest::addColumn<QString>("expectedOrigin");

        // clang-format off
        QTest::newRow("writable folder")
            << "program" << true << true << QString() << "beside" << "template";
        QTest::newRow("writable folder, an own file is ignored")
            << "program" << true << true << "own" << "beside" << "template";
        QTest::newRow("read-only folder, first start copies the template")
            << "program" << false << true << QString() << "own" << "template";
        QTest::newRow("read-only folder, an existing own file is kept")
            << "program" << false << true << "own" << "own" << "own";
        QTest::newRow("read-only folder, no XDG_DATA_HOME")
            << "program" << false << false << QString() << "home" << "template";
        // The package manager's folder is nobody's to write, root's neither: it replaces the files on upgrade.
        QTest::newRow("packaged layout, even when writable")
            << "usr/lib/chorewell" << true << true << QString() << "own" << "template";
        // clang-format on
    }

    void rule()
    {
        QFETCH(QString, programFolder);
        QFETCH(bool, programWritable);
        QFETCH(bool, dataHomeSet);
        QFETCH(QString, ownFile);
        QFETCH(QString, expected);
        QFETCH(QString, expectedOrigin);

        m_program = QFileInfo(m_program).path() + "/" + programFolder;
        const QString beside = m_program + "/Chorewell.mdb";
        const QString own = m_data + "/Chorewell/Chorewell.mdb";
        const QString homeOwn = m_home + "/.local/share/Chorewell/Chorewell.mdb";
        if (!ownFile.isEmpty()) {
            QVERIFY(QDir().mkpath(m_data + "/Chorewell"));
            makeTaskFile(own, ownFile);
            QVERIFY(m_user.own(m_data + "/Chorewell"));
            QVERIFY(m_user.own(own));
        }
        layOut(programWritable);

        QString errors;
        const auto [path, exit] = runProbe("PROBE", dataHomeSet, &errors);
        QVERIFY2(exit == 0, qPrintable(errors));
        const QString chosen = expected == "beside" ? beside : expected == "own" ? own : homeOwn;
        QCOMPARE(path, chosen);
        QCOMPARE(origin(chosen), expectedOrigin);
        QCOMPARE(probeCodes(chosen), QStringList{"PROBE"});

        // Nothing else was written to: the template stays as installed, and no copy appears where it is not used.
        if (chosen != beside)
            QVERIFY(probeCodes(beside).isEmpty());
        if (chosen != own && ownFile.isEmpty())
            QVERIFY(!QFile::exists(own));
        if (chosen != homeOwn)
            QVERIFY(!QFile::exists(homeOwn));
        if (chosen != beside && ownFile.isEmpty()) {
            // The copy is the user's own and theirs alone.
            const QFileInfo copy(chosen);
            QCOMPARE(copy.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                     QFile::Permissions());
        }

        // A second start uses the same file and copies nothing over it.
        const auto [again, secondExit] = runProbe("SECOND", dataHomeSet);
        QCOMPARE(secondExit, 0);
        QCOMPARE(again, chosen);
        QCOMPARE(probeCodes(chosen), (QStringList{"PROBE", "SECOND"}));
    }

    // Programs starting together (CWL and the command line, say) end up with one copy holding all their writes.
    void simultaneousFirstStartsMakeOneCopy()
    {
        layOut(false);
        QList<QProcess*> probes;
        QStringList codes;
        for (int i = 0; i < 8; ++i) {
            codes.append(QStringLiteral("P%1").arg(i));
            probes.append(startProbe(codes.last(), true));
        }
        for (QProcess* probe : probes) {
            QVERIFY(probe->waitForFinished(30000));
            QVERIFY2(probe->exitCode() == 0, probe->readAllStandardError().constData());
            delete probe;
        }
        const QString own = m_data + "/Chorewell/Chorewell.mdb";
        QCOMPARE(probeCodes(own), codes);
        QCOMPARE(QDir(m_data + "/Chorewell").entryList(QDir::Files | QDir::Hidden), QStringList{"Chorewell.mdb"});
    }

    // Without a template there is nothing to copy: the program reports the missing per-user file by name.
    void noTemplateNamesTheMissingFile()
    {
        layOut(false, false);
        QString errors;
        const auto [path, exit] = runProbe("PROBE", true, &errors);
        const QString own = m_data + "/Chorewell/Chorewell.mdb";
        QCOMPARE(path, own);
        QCOMPARE(exit, 1);
        QVERIFY2(errors.contains(own), qPrintable(errors));
        QVERIFY(!QFile::exists(own));
    }
};

QTEST_GUILESS_MAIN(TestTaskFileLocation)
#include "tst_taskfilelocation.moc"
