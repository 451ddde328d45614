// The installer's shared state and helpers: the installed-items list, folder-tree creation, file
// registration, the file system's copy rules and the pause.
#include "platform/core/filesystem.h"
#include "setup/engine/appfunctions.h"
#include "setup/engine/clswaitabletimer.h"
#include "setup/engine/installerstate.h"
#include "setup/engine/processlauncher.h"
#include "setupfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using setup::InstalledItems;
using setup::InstallerState;
namespace AppFunctions = setup::AppFunctions;

// Each slot is a test case; init gives every case a reset InstallerState with the real file system
// and its own temporary folder, reached through path().
class tst_InstallerState : public QObject {
    Q_OBJECT

private slots:
    void init();

    void addInstalledItemFillsFirstSlot();
    void createFolderTree_data();
    void createFolderTree();
    void createFolderTreeRecordsFailedLevels();
    void registerFile_data();
    void registerFile();
    void copyFileReplacesAndKeepsPermissions();
    void copyFileFailureLeavesDestination();
    void waitSleepsAndDispatchesEvents();
    void startedProgramsLeaveTheStarterBus_data();
    void startedProgramsLeaveTheStarterBus();

private:
    // Replaced in init, so the previous case's folder goes and a new empty one is made.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString& name) const { return m_dir->filePath(name); }
};

void tst_InstallerState::init()
{
    InstallerState::reset();
    // Set after reset so each case starts on the real file system;
    // createFolderTreeRecordsFailedLevels swaps in its own.
    InstallerState::instance().FileSystem = std::make_shared<platform::FileSystem>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_InstallerState::addInstalledItemFillsFirstSlot()
{
    const InstalledItems& items = InstallerState::instance().InstalledItems;
    // A fresh list starts with one empty entry rather than none.
    QCOMPARE(items.size(), 1);
    QVERIFY(items.at(0).path.isEmpty());

    // The first item fills that empty entry instead of appending, so the size stays 1.
    AppFunctions::AddInstalledItem(QStringLiteral("/opt/Chorewell/CWL"), InstalledItems::File);
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.at(0).path, QStringLiteral("/opt/Chorewell/CWL"));

    // Later items are appended, and paths(kind) filters by kind while keeping the order.
    AppFunctions::AddInstalledItem(QStringLiteral("/opt/Chorewell"), InstalledItems::Folder);
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(1).kind, InstalledItems::Folder);
    QCOMPARE(items.paths(InstalledItems::File), QStringList{QStringLiteral("/opt/Chorewell/CWL")});
    QCOMPARE(items.paths(InstalledItems::Folder), QStringList{QStringLiteral("/opt/Chorewell")});
}

void tst_InstallerState::createFolderTree_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("recorded");

    // Only levels that had to be created are recorded, outermost first; existing levels are
    // skipped, so "all exists" records none.
    QTest::newRow("only the root exists") << QStringList{} << "Apps/Chorewell" << QStringList{"Apps", "Apps/Chorewell"};
    QTest::newRow("parent exists") << QStringList{"Program Files"} << "Program Files/Chorewell"
                                   << QStringList{"Program Files/Chorewell"};
    QTest::newRow("all exists") << QStringList{"Apps", "Apps/Chorewell"} << "Apps/Chorewell" << QStringList{};
    // Doubled and trailing separators add no levels, so only a/b is recorded.
    QTest::newRow("doubled and trailing separators") << QStringList{"a"} << "a//b/" << QStringList{"a/b"};
    QTest::newRow("full stops and spaces")
        << QStringList{} << ".local/my apps" << QStringList{".local", ".local/my apps"};
}

void tst_InstallerState::createFolderTree()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, target);
    QFETCH(QStringList, recorded);
    for (const QString& folder : existing)
        QVERIFY(QDir().mkpath(path(folder)));

    AppFunctions::CreateFolderTree(path(target));

    QStringList expected;
    for (const QString& folder : recorded)
        expected.append(path(folder));
    QCOMPARE(InstallerState::instance().InstalledItems.paths(InstalledItems::Folder), expected);
    // paths() without a kind has the same size, so nothing but folders was recorded.
    QCOMPARE(InstallerState::instance().InstalledItems.paths().size(), expected.size());
    QVERIFY(QFileInfo(path(target)).isDir());

    // Nothing happens for an empty path.
    AppFunctions::CreateFolderTree(QString());
    QCOMPARE(InstallerState::instance().InstalledItems.paths().size(), expected.size());
}

// A level that cannot be made is recorded all the same, and so are the levels under it; a second try that
// succeeds records them again.
void tst_InstallerState::createFolderTreeRecordsFailedLevels()
{
    // While refuse is set, the && short-circuits and the base class is never called, so nothing is
    // created and false is returned.
    class RefusingFileSystem : public platform::FileSystem {
    public:
        bool refuse = true;
        bool CreateFolder(const QString& folder) override
        {
            return !refuse && platform::FileSystem::CreateFolder(folder);
        }
    };
    auto fs = std::make_shared<RefusingFileSystem>();
    InstallerState::instance().FileSystem = fs;

    // Both levels are recorded although neither was made.
    AppFunctions::CreateFolderTree(path("x/y"));
    QCOMPARE(InstallerState::instance().InstalledItems.paths(), (QStringList{path("x"), path("x/y")}));
    QVERIFY(!QFileInfo::exists(path("x")));

    fs->refuse = false;
    // Neither level exists on the second run, so both are recorded again, giving four entries with
    // duplicates.
    AppFunctions::CreateFolderTree(path("x/y"));
    QCOMPARE(InstallerState::instance().InstalledItems.paths(),
             (QStringList{path("x"), path("x/y"), path("x"), path("x/y")}));
    QVERIFY(QFileInfo(path("x/y")).isDir());
}

void tst_InstallerState::registerFile_data()
{
    QTest::addColumn<QString>("tool");   // "" none, "missing" a tool that cannot start, "script" a recording one
    QTest::addColumn<bool>("component"); // the registered file is a program (else a plain library file)
    QTest::addColumn<bool>("result");

    // With no tool every file succeeds; a program is started, a library is not. A tool that cannot
    // start makes the call fail, yet the program itself still runs and its log still reads "ran".
    QTest::newRow("no tool, program") << "" << true << true;
    QTest::newRow("no tool, library") << "" << false << true;
    QTest::newRow("tool, library") << "script" << false << true;
    QTest::newRow("tool, program") << "script" << true << true;
    QTest::newRow("tool missing, program") << "missing" << true << false;
}

void tst_InstallerState::registerFile()
{
    QFETCH(QString, tool);
    QFETCH(bool, component);
    QFETCH(bool, result);
    InstallerState& state = InstallerState::instance();
    const QString toolLog = path("tool.log");
    const QString componentLog = path("component.log");
    if (tool == QLatin1String("script")) {
        // The recording script logs each argument on its own line, then "ran".
        state.RegistrationTool = setuptest::writeRecordingScript(path("regtool"), toolLog);
        state.RegistrationToolArguments = {QStringLiteral("/s")};
    } else if (tool == QLatin1String("missing")) {
        state.RegistrationTool = path("no such tool");
    }
    // A path with a space and a quote: it must reach the tool as one argument.
    const QString file = component ? setuptest::writeRecordingScript(path("my \"comp\"onent"), componentLog)
                                   : setuptest::writeFile(path("my \"lib\".ocx"), "not a program");

    // The call returns only after what it started has ended, so the logs can be read straight
    // away.
    QCOMPARE(AppFunctions::RegisterFile(file), result);

    if (tool == QLatin1String("script"))
        QCOMPARE(setuptest::readLines(toolLog), (QStringList{"/s", file, "ran"}));
    // The file itself was started and waited for (its log is complete on return), without arguments.
    QCOMPARE(setuptest::readLines(componentLog), component ? QStringList{"ran"} : QStringList{});
}

void tst_InstallerState::copyFileReplacesAndKeepsPermissions()
{
    platform::FileSystem fs;
    const QString source = setuptest::writeRecordingScript(path("src/CWL"), path("unused"));
    const QString destination = setuptest::writeFile(path("dst/CWL"), "old contents");
    // The old file has no execute bit, so an executable destination afterwards shows that the
    // source's permissions were carried over.
    QFile::setPermissions(destination, QFile::ReadOwner | QFile::WriteOwner);

    QVERIFY(fs.CopyFile(source, destination));
    QFile copied(destination);
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QVERIFY(copied.readAll().startsWith("#!/bin/sh"));
    QVERIFY(QFileInfo(destination).isExecutable());
    // FileExists and FolderExists tell the two kinds apart: each is false for the other kind.
    QVERIFY(fs.FileExists(destination));
    QVERIFY(!fs.FolderExists(destination));
    QVERIFY(fs.FolderExists(path("dst")));
    QVERIFY(!fs.FileExists(path("dst")));
}

void tst_InstallerState::copyFileFailureLeavesDestination()
{
    platform::FileSystem fs;
    const QString destination = setuptest::writeFile(path("dst/Skull.ico"), "old");
    // Three failures: a missing source, a folder as the source, and a destination folder that does
    // not exist.
    QVERIFY(!fs.CopyFile(path("src/missing.ico"), destination));
    QVERIFY(!fs.CopyFile(path("src"), destination)); // a folder is no file to copy
    QVERIFY(!fs.CopyFile(setuptest::writeFile(path("a.ico"), "new"), path("no folder/Skull.ico")));
    QCOMPARE(setuptest::readLines(destination), QStringList{"old"});
    // Listing hidden files too shows that no leftover copy sits beside the untouched destination.
    QCOMPARE(QDir(path("dst")).entryList(QDir::Files | QDir::Hidden), QStringList{"Skull.ico"});

    // CreateFolder makes one level only, failing when the folder already exists or its parent is
    // missing.
    QVERIFY(fs.CreateFolder(path("new")));
    QVERIFY(!fs.CreateFolder(path("new")));
    QVERIFY(!fs.CreateFolder(path("none/deeper")));
    // DeleteFile succeeds once, then fails on the now missing file, and refuses a folder.
    QVERIFY(fs.DeleteFile(destination));
    QVERIFY(!fs.DeleteFile(destination));
    QVERIFY(!fs.DeleteFile(path("new")));
}

// The pause sleeps (almost no processor time) and keeps dispatching timers and other events meanwhile.
void tst_InstallerState::waitSleepsAndDispatchesEvents()
{
    setup::clsWaitableTimer timer;
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
    ticker.start(50);
    bool waitingSeen = false;
    // Fires 10 ms into the wait, so it runs only if Wait dispatches timers, and it records whether
    // isWaiting is true meanwhile.
    QTimer::singleShot(10, this, [&] { waitingSeen = timer.isWaiting(); });

    QElapsedTimer elapsed;
    elapsed.start();
    const double cpuBefore = setuptest::cpuMilliseconds();
    // Passing needs at least 595 ms of wall time (5 ms slack), under 100 ms of processor time, and
    // at least 5 of the 12 possible 50 ms ticks.
    timer.Wait(600);
    const double cpu = setuptest::cpuMilliseconds() - cpuBefore;

    QVERIFY2(elapsed.elapsed() >= 595, qPrintable(QString::number(elapsed.elapsed())));
    QVERIFY2(cpu < 100, qPrintable(QStringLiteral("%1 ms of processor time").arg(cpu)));
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    QVERIFY(waitingSeen);
    QVERIFY(!timer.isWaiting());

    elapsed.restart();
    // Zero and negative durations return at once.
    timer.Wait(0);
    timer.Wait(-5);
    QVERIFY(elapsed.elapsed() < 100);
}

void tst_InstallerState::startedProgramsLeaveTheStarterBus_data()
{
    QTest::addColumn<bool>("wait");
    QTest::newRow("run and wait (registration)") << true;
    QTest::newRow("start (CWL, the launcher)") << false;
}

// Setup may itself have been started by bus activation. The programs it starts must not inherit that: CWL
// would take the starter variables for its own activation and serve instead of registering.
void tst_InstallerState::startedProgramsLeaveTheStarterBus()
{
    QFETCH(bool, wait);
    const QString report = path("environment.txt");
    // The script writes to a .part file and renames it, so the report appears only when complete;
    // this matters for the detached run, which is not waited for.
    const QString program = setuptest::writeFile(
        path("program"),
        ("#!/bin/sh\nenv > '" + report + ".part' && mv '" + report + ".part' '" + report + "'\n").toUtf8());
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    // Set just before launching and removed right after, before any check, so a failing check
    // cannot leave them in the test process.
    qputenv("DBUS_STARTER_ADDRESS", "unix:path=/nonexistent");
    qputenv("DBUS_STARTER_BUS_TYPE", "session");
    setup::ProcessLauncher launcher;
    const bool started = wait ? launcher.runAndWait(program, {}) : launcher.startDetached(program, {}, m_dir->path());
    qunsetenv("DBUS_STARTER_ADDRESS");
    qunsetenv("DBUS_STARTER_BUS_TYPE");
    QVERIFY(started);
    // Polled because the detached program may still be running.
    QTRY_VERIFY(QFileInfo::exists(report));
    const QByteArray text = setuptest::readAll(report);
    // PATH being present shows the rest of the environment was passed on, with only the starter
    // variables removed.
    QVERIFY(text.contains("PATH="));
    QVERIFY2(!text.contains("DBUS_STARTER_"), text.constData());
}

QTEST_GUILESS_MAIN(tst_InstallerState)
#include "tst_installerstate.moc"
