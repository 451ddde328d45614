// The progress page: the bar, the system-files and program-files steps with their rules, and a whole
// installation run with its statuses, percentages, pauses, completion message and program starts.
#include "platform/core/filesystem.h"
#include "setup/engine/appfunctions.h"
#include "setup/engine/installerstate.h"
#include "setup/frmmessage.h"
#include "setup/frmthird.h"
#include "setup/startchecks.h"
#include "setupfixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using setup::InstalledItems;
using setup::InstallerState;
namespace AppFunctions = setup::AppFunctions;

namespace {

// A disk on which every copy fails (a read-only destination; the tests run as root, who may write anywhere).
class ReadOnlyFileSystem : public platform::FileSystem {
public:
    // Returning false from every copy makes each copy fail without touching real permissions,
    // which cannot stop a root process from writing.
    bool CopyFile(const QString&, const QString&) override { return false; }
};

using setuptest::InstantTimer;
using setuptest::ProgramFiles;

} // namespace

// Each slot runs against a fresh InstallerState and a fresh temporary folder that init() builds,
// so no state leaks from one test into the next.
class tst_ProgressPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scrollBarPercent_data();
    void scrollBarPercent();
    void finishScrollingProgressBar();
    void installSystemFiles_data();
    void installSystemFiles();
    void missingSupportFile();
    void reinstallKeepsDatabase();
    void readOnlyDestination();
    void startInstall();

private:
    // Every path the tests use lies inside the per-test temporary folder.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString support(const QString& name) const { return path("package/Support/") + name; }
    QString installed(const QString& name) const { return path("inst/Chorewell/") + name; }

    // This is replaced in every init(), so each test gets an empty folder that is removed when the
    // next one starts.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The tests read its waits list to check which pauses were asked for, in order.
    std::shared_ptr<InstantTimer> m_timer;
};

void tst_ProgressPage::init()
{
    // The reset comes first because the singleton would otherwise keep the previous test's paths,
    // file system and recorded items.
    InstallerState::reset();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_timer = std::make_shared<InstantTimer>();
    InstallerState& state = InstallerState::instance();
    state.FileSystem = std::make_shared<platform::FileSystem>();
    state.WaitTimer = m_timer;
    state.SupportFolder = path("package/Support");
    // Each support file holds "new " plus its name, so a test can tell a fresh copy from an older
    // file left in the installation folder.
    for (const QString& name : ProgramFiles)
        setuptest::writeFile(support(name), "new " + name.toUtf8());
    state.InstallPath = path("inst/Chorewell");
    // The installation folder exists before any copy, so readOnlyDestination can check that it
    // stays empty.
    QVERIFY(QDir().mkpath(state.InstallPath));
    // Ending the setup becomes a no-op for tests that reach it; cleanup() clears it again.
    AppFunctions::setEndSetup([] {});
}

void tst_ProgressPage::cleanup()
{
    AppFunctions::setEndSetup(nullptr);
}

void tst_ProgressPage::scrollBarPercent_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("coverLeft"); // twips
    // Anything at or below zero leaves the cover at the track's left edge.
    QTest::newRow("0: empty") << 0 << 0;
    QTest::newRow("negative: empty") << -7 << 0;
    // Each row is 4695 × percent / 100, rounded: 1% gives 46.95, rounded to 47.
    QTest::newRow("1") << 1 << 47;
    // 4695 × 50 / 100 = 2347.5, which rounds up to 2348.
    QTest::newRow("50 rounds half up") << 50 << 2348;
    QTest::newRow("100: full") << 100 << 4695;
    // There is no clamp above 100: 101% gives 4741.95, rounded to 4742, one step past the track.
    QTest::newRow("101: past the track") << 101 << 4742;
}

void tst_ProgressPage::scrollBarPercent()
{
    QFETCH(int, percent);
    QFETCH(int, coverLeft);
    setup::frmThird page;
    page.show();
    page.ScrollBarPercent(percent);
    QCOMPARE(page.ScrollBarPercent(), percent);
    QCOMPARE(page.coverLeftTwips(), coverLeft);
    // The widget position is the twips value divided by 15 in integer arithmetic, for example 2348
    // / 15 = 156.
    QCOMPARE(page.Picture2->x(), coverLeft / 15);
    // At 100 or more the cover lies wholly right of the track: the bar shows full.
    QCOMPARE(page.Picture2->x() >= page.Picture1->width(), percent >= 100);
}

void tst_ProgressPage::finishScrollingProgressBar()
{
    setup::frmThird page;
    QList<int> percents;
    connect(&page, &setup::frmThird::percentChanged, this, [&](int p) { percents.append(p); });
    page.ScrollBarPercent(85);
    // Setting 85 emits a percent of its own, so the list is cleared to keep only the animation's
    // values.
    percents.clear();

    page.FinishScrollingProgressBar();

    // The bar rises by 2 from 85 until it passes 100, so eight steps end at 101, each followed by
    // a 200 ms wait.
    QCOMPARE(percents, (QList<int>{87, 89, 91, 93, 95, 97, 99, 101}));
    QCOMPARE(m_timer->waits, QList<int>(8, 200));

    // Already full: nothing to animate.
    m_timer->waits.clear();
    page.ScrollBarPercent(100);
    page.FinishScrollingProgressBar();
    QVERIFY(m_timer->waits.isEmpty());
}

void tst_ProgressPage::installSystemFiles_data()
{
    QTest::addColumn<QStringList>("present"); // already in the system folder
    QTest::addColumn<QStringList>("missingInPackage");
    QTest::addColumn<QStringList>("registered"); // in order

    QTest::newRow("all missing") << QStringList{} << QStringList{}
                                 << QStringList{"winmm.dll", "MSCOMCT2.OCX", "mscomctl.ocx"};
    QTest::newRow("one present") << QStringList{"MSCOMCT2.OCX"} << QStringList{}
                                 << QStringList{"winmm.dll", "mscomctl.ocx"};
    // A failed copy stops the step, so nothing after it is registered either.
    QTest::newRow("first copy fails") << QStringList{} << QStringList{"winmm.dll"} << QStringList{};
    // The first file is copied and registered before the second copy fails, and the third is never
    // reached.
    QTest::newRow("second copy fails") << QStringList{} << QStringList{"MSCOMCT2.OCX"} << QStringList{"winmm.dll"};
}

// The lists are empty on this platform; the rules run with a list and folders of the test's own.
void tst_ProgressPage::installSystemFiles()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, missingInPackage);
    QFETCH(QStringList, registered);
    InstallerState& state = InstallerState::instance();
    state.SystemComponentFiles = {"winmm.dll", "MSCOMCT2.OCX", "mscomctl.ocx"};
    state.SystemFolder = path("system");
    QVERIFY(QDir().mkpath(state.SystemFolder));
    const QString toolLog = path("tool.log");
    // The recording script logs each argument it receives, followed by "ran", so the log shows
    // which files were registered and in what order.
    state.RegistrationTool = setuptest::writeRecordingScript(path("regtool"), toolLog);
    for (const QString& name : state.SystemComponentFiles) {
        if (!missingInPackage.contains(name))
            setuptest::writeFile(support(name), "component " + name.toUtf8());
    }
    for (const QString& name : present)
        setuptest::writeFile(state.SystemFolder + "/" + name, "old");

    setup::frmThird page;
    page.InstallSystemFiles();

    QStringList expectedLog;
    for (const QString& name : registered) {
        // Each registered file adds two log lines, its system-folder path and then "ran", and its
        // content must be the package copy.
        expectedLog << state.SystemFolder + "/" + name << "ran";
        QCOMPARE(setuptest::readAll(state.SystemFolder + "/" + name), "component " + name.toUtf8());
    }
    QCOMPARE(setuptest::readLines(toolLog), expectedLog);
    for (const QString& name : present)
        QCOMPARE(setuptest::readAll(state.SystemFolder + "/" + name), QByteArray("old"));
    QCOMPARE(state.InstalledItems.paths(), QStringList{}); // system files are never recorded
}

void tst_ProgressPage::missingSupportFile()
{
    // Only Skull.ico is removed; every other program file is still in the package.
    QVERIFY(QFile::remove(support("Skull.ico")));
    setup::frmThird page;
    page.CopyProgramFiles();

    QStringList expected;
    for (const QString& name : ProgramFiles) {
        expected.append(installed(name));
        QCOMPARE(QFileInfo::exists(installed(name)), name != "Skull.ico");
    }
    // The missing file is still recorded, in ProgramFiles order, even though nothing was copied
    // for it.
    QCOMPARE(InstallerState::instance().InstalledItems.paths(InstalledItems::File), expected);
}

void tst_ProgressPage::reinstallKeepsDatabase()
{
    // The length is given explicitly so the embedded NUL and the bytes after it are kept; the
    // literal alone would stop at the NUL.
    const QByteArray tasks("SQLite format 3\0 the user's tasks", 34);
    setuptest::writeFile(installed("Chorewell.mdb"), tasks);
    setuptest::writeFile(installed("CWL"), "old program");

    setup::frmThird page;
    page.CopyProgramFiles();

    // The existing database is left byte for byte, while CWL is overwritten with the package copy.
    QCOMPARE(setuptest::readAll(installed("Chorewell.mdb")), tasks);
    QCOMPARE(setuptest::readAll(installed("CWL")), QByteArray("new CWL"));
    QVERIFY(InstallerState::instance().InstalledItems.paths().contains(installed("Chorewell.mdb")));
}

void tst_ProgressPage::readOnlyDestination()
{
    InstallerState::instance().FileSystem = std::make_shared<ReadOnlyFileSystem>();
    setup::frmThird page;
    page.CopyProgramFiles();
    // Every program file is still recorded although each copy failed.
    QCOMPARE(InstallerState::instance().InstalledItems.paths().size(), ProgramFiles.size());
    QVERIFY(QDir(InstallerState::instance().InstallPath).isEmpty());
}

void tst_ProgressPage::startInstall()
{
    InstallerState& state = InstallerState::instance();
    const QString starts = path("starts.log");
    // CWL is replaced by a script that appends "ran" each time it is started, so its starts can be
    // counted.
    setuptest::writeRecordingScript(support("CWL"), starts);
    setuptest::writeReportingProgram(support("Chorewell"), path("launcher.log"));
    state.DesktopThisUser = true;
    state.DesktopFolder = path("Desktop");
    QVERIFY(QDir().mkpath(state.DesktopFolder));
    bool ended = false;
    AppFunctions::setEndSetup([&] { ended = true; });

    // The page lives on the heap and deletes itself on close; the QPointer becomes null once it is
    // gone.
    auto* page = new setup::frmThird;
    page->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<setup::frmThird> alive(page);
    QStringList statuses;
    QList<int> percents;
    connect(page, &setup::frmThird::statusChanged, this, [&](const QString& s) { statuses.append(s); });
    connect(page, &setup::frmThird::percentChanged, this, [&](int p) { percents.append(p); });
    QCOMPARE(page->statusText(), QStringLiteral("Initalizing..."));

    // The completion message: modal, over a hidden progress page, closing itself on its 2000 ms timer.
    bool messageSeen = false;
    // The message is modal and StartInstall does not return while it is up, so a 5 ms poll
    // inspects it from inside its event loop.
    QTimer watcher;
    watcher.setInterval(5);
    connect(&watcher, &QTimer::timeout, this, [&] {
        auto* message = qobject_cast<setup::frmMessage*>(QApplication::activeModalWidget());
        if (!message)
            return;
        watcher.stop();
        messageSeen = true;
        QCOMPARE(message->windowTitle(), QStringLiteral("Complete..."));
        QCOMPARE(message->Label1->text(), QStringLiteral("Installation Complete"));
        QVERIFY(!page->isVisible());
        QVERIFY(message->Timer1->isActive());
        QCOMPARE(message->Timer1->interval(), 2000);
        QVERIFY(QFileInfo::exists(installed("CHOREWELL-InstallLog.txt")));
        QVERIFY(!QFileInfo::exists(starts)); // CWL starts only after the message
        // Restarting the timer with 0 fires its tick at once, which closes the message.
        message->Timer1->start(0);           // its tick, without waiting two seconds
    });
    watcher.start();
    page->show();
    page->StartInstall();

    QVERIFY(messageSeen);
    QCOMPARE(statuses,
             (QStringList{"Creating Folders...", "Regestering Dlls...", "Copying Files...", "Verifying Files...",
                          "Creating Icons...", "Wiriting Install Log...", "Cleaning Up...", "Installation Complete"}));
    // Six fixed stage percents, then the eight-step finish from 85 to 101, then a final 100.
    QCOMPARE(percents, (QList<int>{10, 15, 30, 50, 75, 85, 87, 89, 91, 93, 95, 97, 99, 101, 100}));
    // Six 600 ms pauses between stages come before the eight 200 ms animation waits.
    QCOMPARE(m_timer->waits, QList<int>(6, 600) + QList<int>(8, 200));
    QVERIFY(ended);
    QTRY_VERIFY(alive.isNull()); // closed

    // Registered once (waited for), then started three more times; the launcher once, in the folder.
    QTRY_COMPARE(setuptest::readLines(starts), QStringList(4, "ran"));
    QTRY_COMPARE(setuptest::readLines(path("launcher.log")), QStringList{state.InstallPath});
    QVERIFY(QFileInfo(state.DesktopFolder + "/Chorewell.desktop").isFile());
    // Splitting on CRLF leaves an empty last element, because the log ends with CRLF.
    const QStringList log = QString::fromUtf8(setuptest::readAll(installed("CHOREWELL-InstallLog.txt"))).split("\r\n");
    // Line 1, the program files, the desktop shortcut, and the empty end.
    QCOMPARE(log.size(), 1 + ProgramFiles.size() + 1 + 1);
    QCOMPARE(log.at(1 + ProgramFiles.size()), state.DesktopFolder + "/Chorewell.desktop");
}

QTEST_MAIN(tst_ProgressPage)
#include "tst_progresspage.moc"
