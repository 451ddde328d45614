// The whole installation, end to end, on a virtual display with its own session bus and a temporary home:
// the package laid out by the build is installed by the progress page (real pauses, real completion
// message), CWL registers itself and the launcher brings up the main screen, and the installed uninstaller
// removes everything but the database (answer No) and then the database (answer Yes).
//
// Started by CTest, the program re-runs itself under a virtual display of its own and `dbus-run-session` with HOME and
// XDG_* in a fresh temporary folder, so nothing touches the real home or the caller's session.
#include "platform/core/filesystem.h"
#include "setup/engine/appfunctions.h"
#include "setup/engine/installerstate.h"
#include "setup/frmthird.h"
#include "setup/startchecks.h"
#include "setupfixture.h"

#include "tests/support/isolatedsession.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using setup::InstallerState;
namespace AppFunctions = setup::AppFunctions;

namespace {

const char* const InnerFlag = "CHOREWELL_E2E_INNER";
const QString PackageDir = QStringLiteral(CHOREWELL_PACKAGE_DIR);

} // namespace

class tst_SetupEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void install();
    void mainScreen();
    void commandLine();
    void uninstall();

private:
    QString installPath() const;
    // Answers the uninstaller's message boxes with these keys, one box after the other.
    void answerUninstaller(const QStringList& keys, const std::function<bool()>& ended);
    QStringList windowsNamed(const QString& pattern) const;
    QStringList filesUnder(const QString& folder) const;

    QString m_xdotool;
};

void tst_SetupEndToEnd::initTestCase()
{
    if (qEnvironmentVariableIsEmpty(InnerFlag))
        QSKIP("needs Xvfb and dbus-run-session to run the whole program");
    if (!QFileInfo::exists(PackageDir + "/Setup"))
        QSKIP("the installation package is missing: build the target setup_package");
    m_xdotool = QStandardPaths::findExecutable("xdotool");
    if (m_xdotool.isEmpty())
        QSKIP("needs xdotool to answer the uninstaller's questions");
    QVERIFY(QDir::homePath().startsWith(QDir::tempPath()));
}

QString tst_SetupEndToEnd::installPath() const
{
    // A folder name that a shell would mangle, so the shortcuts' quoting is exercised for real.
    return QDir::homePath() + QStringLiteral("/Apps/My \"Tasks\" $HOME `x` 5% é/Chorewell");
}

QStringList tst_SetupEndToEnd::windowsNamed(const QString& pattern) const
{
    QString output;
    setuptest::run(m_xdotool, {"search", "--onlyvisible", "--name", pattern}, &output);
    return output.split('\n', Qt::SkipEmptyParts);
}

QStringList tst_SetupEndToEnd::filesUnder(const QString& folder) const
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

void tst_SetupEndToEnd::install()
{
    InstallerState& state = InstallerState::instance();
    state.SupportFolder = PackageDir + "/Support";
    state.FileSystem = std::make_shared<platform::FileSystem>();
    state.WaitTimer = std::make_shared<setup::clsWaitableTimer>();
    state.ProgramsFolder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    state.DesktopFolder = QDir::homePath() + "/Desktop";
    QVERIFY(QDir().mkpath(state.DesktopFolder));
    // The options page's Continue: the folder tree, then the choices.
    AppFunctions::CreateFolderTree(installPath());
    QVERIFY(QFileInfo(installPath()).isDir());
    state.InstallPath = installPath();
    state.StartMenuThisUser = true;
    state.DesktopThisUser = true;
    bool ended = false;
    AppFunctions::setEndSetup([&] { ended = true; });

    auto* page = new setup::frmThird;
    page->setAttribute(Qt::WA_DeleteOnClose);
    // Pictures of the progress page and of the completion message, to look at.
    const QString shots = QCoreApplication::applicationDirPath() + "/tst_setup_e2e-";
    connect(page, &setup::frmThird::percentChanged, this, [&](int percent) {
        if (percent == 50)
            QGuiApplication::primaryScreen()->grabWindow(0).save(shots + "progress.png");
    });
    QTimer messageWatcher;
    connect(&messageWatcher, &QTimer::timeout, this, [&] {
        if (QApplication::activeModalWidget() && QApplication::activeModalWidget()->isVisible()) {
            messageWatcher.stop();
            QTimer::singleShot(300, this,
                               [&] { QGuiApplication::primaryScreen()->grabWindow(0).save(shots + "message.png"); });
        }
    });
    messageWatcher.start(20);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    page->StartInstall();
    QVERIFY(ended);

    for (const QString& name : setuptest::ProgramFiles) {
        const bool inPackage = QFileInfo::exists(state.SupportFolder + "/" + name);
        QCOMPARE(QFileInfo::exists(installPath() + "/" + name), inPackage);
    }
    const QString menu = state.ProgramsFolder + "/Chorewell";
    for (const QString& shortcut : {menu + "/Chorewell.desktop", menu + "/Uninstall Chorewell.desktop",
                                    state.DesktopFolder + "/Chorewell.desktop"}) {
        QVERIFY2(QFileInfo(shortcut).isFile(), qPrintable(shortcut));
        const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
        if (!validate.isEmpty())
            QCOMPARE(setuptest::run(validate, {shortcut}), 0);
    }
    const QString log = QString::fromUtf8(setuptest::readAll(installPath() + "/CHOREWELL-InstallLog.txt"));
    QVERIFY(log.startsWith("INSTALLPATH=" + installPath() + "\r\n"));
}

void tst_SetupEndToEnd::mainScreen()
{
    if (!QFileInfo::exists(PackageDir + "/Support/CWL") || !QFileInfo::exists(PackageDir + "/Support/Chorewell"))
        QSKIP("CWL and the launcher are not in the package yet (their targets do not exist in this build)");
    // CWL registered itself with the session bus when Setup started it on its own...
    const QString service = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            "/dbus-1/services/com.vantrey.CWL.service";
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(service), 10000);
    QVERIFY(QString::fromUtf8(setuptest::readAll(service)).contains(installPath() + "/CWL"));
    // ...and the launcher Setup started last brought up the main screen through it.
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    QVERIFY(bus);
    QTRY_VERIFY_WITH_TIMEOUT(bus->isServiceRegistered(QStringLiteral("com.vantrey.CWL")).value(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!windowsNamed("^Chorewell ").isEmpty(), 15000);
    const QString grab = QCoreApplication::applicationDirPath() + "/../tools/grab_screen";
    if (QFileInfo::exists(grab))
        setuptest::run(grab, {QCoreApplication::applicationDirPath() + "/tst_setup_e2e-mainscreen.png"});
}

// The installed launcher runs the command line, and the command line its sync program, from the installation
// folder, on the task file installed there.
void tst_SetupEndToEnd::commandLine()
{
    for (const QString& program :
         {QStringLiteral("Chorewell"), QStringLiteral("chorewell-cli"), QStringLiteral("chorewell-sync")}) {
        if (!QFileInfo::exists(PackageDir + "/Support/" + program))
            QSKIP(qPrintable(program + " is not in the package (its target does not exist in this build)"));
        QVERIFY2(QFileInfo(installPath() + "/" + program).isExecutable(), qPrintable(program));
    }
    const QString launcher = installPath() + "/Chorewell";
    QString output;
    QCOMPARE(setuptest::run(launcher, {"add", "Water the plants", "--due", "2004-01-05"}, &output), 0);
    QCOMPARE(setuptest::run(launcher, {"list", "2004-01-05"}, &output), 0);
    QVERIFY2(output.contains("Water the plants"), qPrintable(output));
    // chorewell-cli hands "sync" to chorewell-sync; a missing one fails with a message instead.
    QCOMPARE(setuptest::run(launcher, {"sync", "--help"}, &output), 0);
    QVERIFY2(output.contains("sync --setup"), qPrintable(output));
}

void tst_SetupEndToEnd::answerUninstaller(const QStringList& keys, const std::function<bool()>& ended)
{
    for (const QString& key : keys) {
        QStringList found;
        QTRY_VERIFY2_WITH_TIMEOUT(!(found = windowsNamed("^Uninstall Chorewell$")).isEmpty(), "no message box", 10000);
        // No window manager here: give the box the keyboard, then press the key.
        setuptest::run(m_xdotool, {"windowfocus", found.last()});
        setuptest::run(m_xdotool, {"key", "--clearmodifiers", key});
        // Each box is a window of its own: wait for this one to go before answering the next.
        QTRY_VERIFY_WITH_TIMEOUT(!windowsNamed("^Uninstall Chorewell$").contains(found.last()), 10000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(ended(), 10000);
}

void tst_SetupEndToEnd::uninstall()
{
    if (!QFileInfo::exists(installPath() + "/ChorewellUninstaller"))
        QSKIP("the uninstaller is not in the package");
    const QString database = installPath() + "/Chorewell.mdb";
    const QByteArray tasks = setuptest::readAll(database);
    QVERIFY(!tasks.isEmpty());

    // The menu's uninstall entry, started the way a desktop starts it. No: everything goes but the database
    // (and the log and uninstaller that let it be removed later).
    const QString gio = QStandardPaths::findExecutable("gio");
    if (gio.isEmpty())
        QSKIP("needs gio (libglib2.0-bin) to start the uninstall entry");
    const QString entry = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) +
                          "/Chorewell/Uninstall Chorewell.desktop";
    // The started program must not inherit a pipe of ours that closes under it.
    QProcess launch;
    launch.setStandardOutputFile(QProcess::nullDevice());
    launch.setStandardErrorFile(QProcess::nullDevice());
    launch.start(gio, {"launch", entry});
    QVERIFY(launch.waitForFinished(10000));
    QCOMPARE(launch.exitCode(), 0);
    const QString self = installPath() + "/ChorewellUninstaller";
    answerUninstaller({"n", "Return"}, [&] { return filesUnder(installPath()).size() == 3; });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(filesUnder(installPath()), (QStringList{installPath() + "/CHOREWELL-InstallLog.txt", database,
                                                     installPath() + "/ChorewellUninstaller"}));
    QCOMPARE(setuptest::readAll(database), tasks);
    const QString menu = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + "/Chorewell";
    QVERIFY(!QFileInfo::exists(menu));
    QVERIFY(!QFileInfo::exists(QDir::homePath() + "/Desktop/Chorewell.desktop"));
    QVERIFY(!QFileInfo::exists(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                               "/dbus-1/services/com.vantrey.CWL.service"));

    // Started again, Yes: the database goes too, and with it every folder Setup made.
    QProcess uninstaller;
    uninstaller.start(self, {});
    QVERIFY2(uninstaller.waitForStarted(), qPrintable(uninstaller.errorString()));
    answerUninstaller({"y", "Return"}, [&] { return uninstaller.state() == QProcess::NotRunning; });
    QCOMPARE(uninstaller.exitCode(), 0);
    const QString said = QString::fromUtf8(uninstaller.readAllStandardOutput());
    QVERIFY2(said.contains("Chorewell has been removed."), qPrintable(said));
    QVERIFY(!QFileInfo::exists(QDir::homePath() + "/Apps"));
}

int main(int argc, char* argv[])
{
    if (const auto outer = rerunInIsolatedSession(argc, argv, InnerFlag))
        return *outer;
    QApplication app(argc, argv);
    tst_SetupEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_setup_e2e.moc"
