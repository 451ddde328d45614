// The whole Setup wizard on a virtual display with its own session bus and a temporary home: the licence,
// the welcome page and its start checks with a real "ADO25Test" run reporting over the bus, the options page
// and its folder browser, the progress page, and the installed launcher bringing up the main screen. A second
// run, with a package whose test program finds no SQLite driver, ends at the prompt, where a foreign program
// on the bus also fails to pass the check for it. Screenshots of each page go next to the test program.
//
// Started by CTest, the program re-runs itself under a virtual display of its own and `dbus-run-session` with HOME and
// XDG_* in a fresh temporary folder, so nothing touches the real home or the caller's session.
#include "platform/core/checkwindowcontract.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/messagebox.h"
#include "setup/engine/appfunctions.h"
#include "setup/engine/installerstate.h"
#include "setup/frmbrowsefolders.h"
#include "setup/frmfirst.h"
#include "setup/frmlicense.h"
#include "setup/frmpromptado.h"
#include "setup/frmsecond.h"
#include "setup/frmtestado.h"
#include "setup/startchecks.h"

#include "tests/support/isolatedsession.h"

#include <QApplication>
#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

using platform::FormRegistry;
using platform::MessageBox;
using setup::InstallerState;
namespace AppFunctions = setup::AppFunctions;

namespace {

const char* const InnerFlag = "CHOREWELL_WIZARD_E2E_INNER";
const QString PackageDir = QStringLiteral(CHOREWELL_PACKAGE_DIR);

template <typename Form> Form* loaded(const char* name)
{
    return qobject_cast<Form*>(FormRegistry::instance().find(QLatin1String(name)));
}

// Copies the package folder (Setup's folder with Support/) to a new place.
bool copyPackage(const QString& to)
{
    QDir().mkpath(to + "/Support");
    QDirIterator it(PackageDir + "/Support", QDir::Files);
    while (it.hasNext()) {
        const QString from = it.next();
        if (!QFile::copy(from, to + "/Support/" + it.fileName()))
            return false;
    }
    return QFile::copy(PackageDir + "/Setup", to + "/Setup");
}

} // namespace

class tst_WizardEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void installFromLicenceToEnd();
    void installedLauncherShowsMainScreen();
    void missingDriverEndsAtPrompt();
    void realSetupCancelledOnLicence();
    void realSetupWithoutDriverAbortsAtPrompt();

private:
    void grab(const QString& name);
    // Licence page through to the welcome page's Continue.
    void acceptLicence();
    QString home() const { return QDir::homePath(); }
    // The real Setup program's windows, through xdotool.
    QStringList windowsNamed(const QString& pattern) const;
    void clickAt(const QPoint& screenPoint) const;
    QString m_xdotool = QStandardPaths::findExecutable("xdotool");

    bool m_ended = false;
    QString m_installedPackage; // the package the first test installed from
};

void tst_WizardEndToEnd::initTestCase()
{
    if (qEnvironmentVariableIsEmpty(InnerFlag))
        QSKIP("needs Xvfb and dbus-run-session to run the whole program");
    if (!QFileInfo::exists(PackageDir + "/Setup") || !QFileInfo::exists(PackageDir + "/Support/ADO25Test"))
        QSKIP("the installation package is missing: build the target setup_package");
    QVERIFY(home().startsWith(QDir::tempPath()));
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    MessageBox::setApplicationTitle(QStringLiteral("Setup"));
}

void tst_WizardEndToEnd::init()
{
    InstallerState::reset();
    m_ended = false;
    AppFunctions::setEndSetup([this] { m_ended = true; });
    MessageBox::clearHistory();
    setup::frmPromptADO::setUrlOpener([](const QUrl&) { return true; });
}

void tst_WizardEndToEnd::cleanup()
{
    for (QWidget* form : FormRegistry::instance().loadedForms())
        delete form;
    AppFunctions::setEndSetup(nullptr);
    AppFunctions::setSetupFolder(QString());
    setup::frmPromptADO::setUrlOpener(nullptr);
}

void tst_WizardEndToEnd::grab(const QString& name)
{
    QCoreApplication::processEvents();
    QProcess::execute(QStringLiteral(CHOREWELL_GRAB_SCREEN),
                      {QCoreApplication::applicationDirPath() + "/wizard-" + name + ".png"});
}

void tst_WizardEndToEnd::acceptLicence()
{
    auto* licence = new setup::frmLicense;
    licence->show();
    QVERIFY(QTest::qWaitForWindowExposed(licence));
    QCOMPARE(licence->geometry().topLeft(), QPoint(0, 0));
    QVERIFY(!licence->cmdContinue->isVisible());
    grab("1-licence");
    QTest::mouseClick(licence->chkAccept, Qt::LeftButton, {}, QPoint(8, licence->chkAccept->height() / 2));
    QVERIFY(licence->chkAccept->isChecked());
    QVERIFY(licence->cmdContinue->isVisible());
    QTest::mouseClick(licence->cmdContinue, Qt::LeftButton);
    auto* welcome = loaded<setup::frmFirst>("frmFirst");
    QVERIFY(welcome);
    QVERIFY(QTest::qWaitForWindowExposed(welcome));
    QTRY_VERIFY(!FormRegistry::instance().isLoaded("frmLicense"));
    QCOMPARE(welcome->lblMain->text(), QStringLiteral("You are about to install Chorewell"));
    grab("2-welcome");
}

void tst_WizardEndToEnd::installFromLicenceToEnd()
{
    const QString package = home() + "/package";
    QVERIFY(copyPackage(package));
    AppFunctions::setSetupFolder(package);
    // A desktop and a menu folder as a desktop session has them.
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)));
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation)));
    QVERIFY(QDir().mkpath(home() + "/Apps"));

    acceptLicence();
    if (QTest::currentTestFailed())
        return;
    auto* welcome = loaded<setup::frmFirst>("frmFirst");
    welcome->move(37, 41);
    QTest::qWait(0);
    const QPoint welcomeAt = welcome->pos();

    // The check window while the real test program runs: it retitles the window over the bus.
    QString captionSeen;
    bool promptCame = false;
    QTimer watcher;
    watcher.setInterval(20);
    connect(&watcher, &QTimer::timeout, this, [&] {
        auto* check = loaded<setup::frmTestADO>("frmTestADO");
        if (check && captionSeen.isEmpty() && check->windowTitle().contains("SUCCESS")) {
            captionSeen = check->windowTitle();
            grab("3-adotest");
        }
        if (auto* prompt = qobject_cast<setup::frmPromptADO*>(QApplication::activeModalWidget())) {
            promptCame = true; // no report in time: go on, and fail below
            prompt->close();
        }
    });
    watcher.start();
    QTest::mouseClick(welcome->cmdContinue, Qt::LeftButton);
    watcher.stop();
    QVERIFY(!promptCame);
    QVERIFY2(captionSeen == "ADO Test: SUCCESS", qPrintable(captionSeen));
    QVERIFY(!m_ended);
    QVERIFY(!FormRegistry::instance().isLoaded("frmPromptADO"));

    auto* options = loaded<setup::frmSecond>("frmSecond");
    QVERIFY(options);
    QVERIFY(QTest::qWaitForWindowExposed(options));
    QCOMPARE(options->pos(), welcomeAt);
    QTRY_VERIFY(!FormRegistry::instance().isLoaded("frmFirst"));
    const QString programFiles =
        geteuid() == 0 ? QStringLiteral("/opt") : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QCOMPARE(options->txtInstallPath->text(), programFiles + "/Chorewell");
    QVERIFY(options->optStartThisUser->isEnabled());
    QVERIFY(options->optIconThisUser->isChecked());
    QVERIFY(!options->optIconAllUsers->isEnabled());
    grab("4-options");

    // Pick ~/Apps in the folder browser: open the home folder, then Apps by a double click.
    QTest::mouseClick(options->cmdBrowse, Qt::LeftButton);
    auto* browser = loaded<setup::frmBrowseFolders>("frmBrowseFolders");
    QVERIFY(browser);
    QVERIFY(QTest::qWaitForWindowExposed(browser));
    QVERIFY(browser->setCurrentFolder(home()));
    QListWidgetItem* apps = nullptr;
    for (int i = 0; i < browser->Dir1->count(); ++i) {
        if (setup::frmBrowseFolders::folderOf(browser->Dir1->item(i)) == home() + "/Apps")
            apps = browser->Dir1->item(i);
    }
    QVERIFY(apps);
    const QPoint at = browser->Dir1->visualItemRect(apps).center();
    QTest::mouseClick(browser->Dir1->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(browser->currentFolder(), home());
    QTest::mouseDClick(browser->Dir1->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(browser->txtFolder->text(), home() + "/Apps");
    grab("5-browser");
    QTest::mouseClick(browser->cmdAccept, Qt::LeftButton);
    const QString installPath = home() + "/Apps/Chorewell";
    QCOMPARE(options->txtInstallPath->text(), installPath);
    QTRY_VERIFY(!FormRegistry::instance().isLoaded("frmBrowseFolders"));

    // Only this user's entries: never the machine's own menu folder.
    QTest::mouseClick(options->optStartThisUser, Qt::LeftButton);
    QTest::mouseClick(options->optIconThisUser, Qt::LeftButton);
    QVERIFY(options->optStartThisUser->isChecked());

    QTimer::singleShot(3000, this, [&] { grab("6-progress"); });
    QTest::mouseClick(options->cmdContinue, Qt::LeftButton);
    QVERIFY(m_ended);
    QVERIFY(MessageBox::history().isEmpty());

    for (const char* name :
         {"Chorewell", "CWL", "ZerUduvozo.ico", "ChorewellUninstaller", "Skull.ico", "Chorewell.mdb"}) {
        const bool inPackage = QFileInfo::exists(package + "/Support/" + name);
        QCOMPARE(QFileInfo::exists(installPath + "/" + name), inPackage);
    }
    const QString menu = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + "/Chorewell";
    QVERIFY(QFileInfo(menu + "/Chorewell.desktop").isFile());
    QVERIFY(QFileInfo(menu + "/Uninstall Chorewell.desktop").isFile());
    QVERIFY(
        QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + "/Chorewell.desktop").isFile());
    QFile log(installPath + "/CHOREWELL-InstallLog.txt");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    QVERIFY(text.startsWith("INSTALLPATH=" + installPath.toUtf8() + "\r\n"));
    // The folders Setup made last: the installation folder, then the menu's own folder.
    QVERIFY2(text.endsWith("\r\n" + installPath.toUtf8() + "\r\n" + menu.toUtf8() + "\r\n"), text.constData());
    // The rights test left nothing behind.
    QVERIFY(!QFileInfo::exists(package + "/testrights.txt"));

    m_installedPackage = package;
}

// What Setup started last, the installed launcher, brings up the main screen through the CWL it registered.
void tst_WizardEndToEnd::installedLauncherShowsMainScreen()
{
    if (m_installedPackage.isEmpty())
        QSKIP("the installation did not run");
    const QString package = m_installedPackage;
    if (!QFileInfo::exists(package + "/Support/CWL") || !QFileInfo::exists(package + "/Support/Chorewell"))
        QSKIP("CWL and the launcher are not in this build's package; the main screen cannot come up");
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    QVERIFY(bus);
    QTRY_VERIFY_WITH_TIMEOUT(bus->isServiceRegistered(QStringLiteral("com.vantrey.CWL")).value(), 15000);
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (xdotool.isEmpty())
        QSKIP("needs xdotool to find the main screen's window");
    const auto mainScreens = [&] {
        QProcess search;
        search.start(xdotool, {"search", "--onlyvisible", "--name", "^Chorewell"});
        search.waitForFinished(5000);
        return QString::fromUtf8(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    };
    QTRY_VERIFY_WITH_TIMEOUT(!mainScreens().isEmpty(), 15000);
    grab("7-mainscreen");
}

void tst_WizardEndToEnd::missingDriverEndsAtPrompt()
{
    // The same package, but its test program is told (by its own qt.conf) to look for plugins where there are
    // none: the SQLite driver cannot load.
    const QString package = home() + "/package-nodriver";
    QVERIFY(copyPackage(package));
    QFile conf(package + "/Support/qt.conf");
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[Paths]\nPlugins = " + (home() + "/no-plugins").toUtf8() + "\n");
    conf.close();
    qunsetenv("QT_PLUGIN_PATH");
    AppFunctions::setSetupFolder(package);
    QProcess direct;
    direct.start(package + "/Support/ADO25Test", QStringList());
    QVERIFY(direct.waitForFinished(10000));
    QCOMPARE(direct.exitCode(), 1);
    QVERIFY(direct.readAllStandardError().contains("SQLite driver"));

    acceptLicence();
    if (QTest::currentTestFailed())
        return;
    auto* welcome = loaded<setup::frmFirst>("frmFirst");

    // Meanwhile another program on the bus tries to pass the check for it: refused.
    QProcess intruder;
    bool intruderStarted = false;
    QString promptSeen;
    bool welcomeHidden = false;
    QTimer watcher;
    watcher.setInterval(20);
    connect(&watcher, &QTimer::timeout, this, [&] {
        auto* check = loaded<setup::frmTestADO>("frmTestADO");
        if (check && check->Activated && !intruderStarted &&
            QDBusConnection::sessionBus().interface()->isServiceRegistered(platform::checkwindow::Service).value()) {
            intruderStarted = true;
            intruder.start(QStringLiteral("gdbus"),
                           {"call", "--session", "--dest", platform::checkwindow::Service, "--object-path",
                            platform::checkwindow::Path, "--method",
                            platform::checkwindow::Interface + "." + platform::checkwindow::Method, "ADO Test",
                            "ADO Test: SUCCESS"});
        }
        auto* prompt = qobject_cast<setup::frmPromptADO*>(QApplication::activeModalWidget());
        if (!prompt || !promptSeen.isEmpty())
            return;
        promptSeen = prompt->windowTitle();
        welcomeHidden = !welcome->isVisible();
        grab("8-prompt");
        // Abort, and yes, abort.
        prompt->optAbort->setChecked(true);
        MessageBox::setNextAnswer(MessageBox::Yes);
        QTest::mouseClick(prompt->cmdContinue, Qt::LeftButton);
    });
    watcher.start();
    QTest::mouseClick(welcome->cmdContinue, Qt::LeftButton);
    watcher.stop();
    QCOMPARE(promptSeen, QStringLiteral("Installation"));
    QVERIFY(welcomeHidden);
    QVERIFY(m_ended);
    QCOMPARE(MessageBox::history().size(), 1);
    QCOMPARE(MessageBox::history().first().text,
             QStringLiteral("Are you sure you want to abort the entire installation?"));
    QVERIFY(!FormRegistry::instance().isLoaded("frmSecond"));

    if (intruder.error() == QProcess::FailedToStart)
        QSKIP("needs gdbus to call in as a foreign program");
    QTRY_VERIFY(intruder.state() == QProcess::NotRunning);
    QVERIFY(intruder.exitCode() != 0);
    const QByteArray refusal = intruder.readAllStandardError();
    QVERIFY2(refusal.contains("AccessDenied"), refusal.constData());
}

void tst_WizardEndToEnd::realSetupCancelledOnLicence()
{
    if (m_xdotool.isEmpty())
        QSKIP("needs xdotool to click in the Setup program's window");
    const QString package = home() + "/package-cancel";
    QVERIFY(copyPackage(package));
    const auto contents = [&] {
        QStringList all;
        QDirIterator it(package, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            all.append(it.next());
        all.sort();
        return all;
    };
    const QStringList before = contents();
    const QStringList homeBefore = QDir(home()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    // Where Cancel sits on this screen, by the page's own rules.
    QPoint cancelAt;
    {
        setup::frmLicense sample;
        cancelAt = sample.cmdCancel->geometry().center();
    }
    QProcess setupProgram;
    setupProgram.setProcessChannelMode(QProcess::ForwardedChannels);
    setupProgram.start(package + "/Setup", QStringList());
    QVERIFY(setupProgram.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!windowsNamed("^End-User License$").isEmpty(), 10000);
    clickAt(cancelAt);
    QVERIFY(setupProgram.waitForFinished(10000));
    QCOMPARE(setupProgram.exitStatus(), QProcess::NormalExit);
    QCOMPARE(setupProgram.exitCode(), 0);
    // Nothing written: not the rights test, not a folder.
    QCOMPARE(contents(), before);
    QCOMPARE(QDir(home()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), homeBefore);
}

QStringList tst_WizardEndToEnd::windowsNamed(const QString& pattern) const
{
    QProcess search;
    search.start(m_xdotool, {"search", "--onlyvisible", "--name", pattern});
    search.waitForFinished(5000);
    return QString::fromUtf8(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

void tst_WizardEndToEnd::clickAt(const QPoint& screenPoint) const
{
    QProcess::execute(m_xdotool,
                      {"mousemove", QString::number(screenPoint.x()), QString::number(screenPoint.y()), "click", "1"});
}

// The real program, with a package whose test program finds no SQLite driver: licence, welcome, the check, the
// prompt, Abort and Yes — and Setup ends there, having written nothing. There is no window manager, so each
// window stands where the program puts it; where that is comes from the same pages built here.
void tst_WizardEndToEnd::realSetupWithoutDriverAbortsAtPrompt()
{
    if (m_xdotool.isEmpty())
        QSKIP("needs xdotool to click in the Setup program's windows");
    const QString package = home() + "/package-real-nodriver";
    QVERIFY(copyPackage(package));
    QFile conf(package + "/Support/qt.conf");
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("[Paths]\nPlugins = " + (home() + "/no-plugins").toUtf8() + "\n");
    conf.close();
    const QStringList homeBefore = QDir(home()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    QPoint tick, next, welcomeNext, abort, ok;
    {
        setup::frmLicense licence;
        tick = licence.chkAccept->geometry().topLeft() + QPoint(8, licence.chkAccept->height() / 2);
        next = licence.cmdContinue->geometry().center();
        const QPoint centre = licence.screen()->availableGeometry().center();
        setup::frmFirst welcome;
        welcomeNext = centre - welcome.rect().center() + welcome.cmdContinue->geometry().center();
        setup::frmPromptADO prompt;
        const QPoint promptAt = centre - prompt.rect().center();
        abort = promptAt + prompt.optAbort->mapTo(&prompt, QPoint(8, prompt.optAbort->height() / 2));
        ok = promptAt + prompt.cmdContinue->geometry().center();
    }
    QProcess setupProgram;
    setupProgram.setProcessChannelMode(QProcess::ForwardedChannels);
    setupProgram.start(package + "/Setup", QStringList());
    QVERIFY(setupProgram.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!windowsNamed("^End-User License$").isEmpty(), 10000);
    clickAt(tick);
    clickAt(next);
    QTRY_VERIFY_WITH_TIMEOUT(windowsNamed("^End-User License$").isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!windowsNamed("^Vantrey Installer$").isEmpty(), 10000);
    clickAt(welcomeNext);
    QTRY_VERIFY_WITH_TIMEOUT(!windowsNamed("^ADO Test$").isEmpty(), 10000);
    // No report comes; about three seconds later the prompt replaces the welcome page.
    QTRY_VERIFY_WITH_TIMEOUT(!windowsNamed("^Installation$").isEmpty(), 10000);
    QVERIFY(windowsNamed("^Vantrey Installer$").isEmpty());
    grab("9-real-prompt");
    clickAt(abort);
    clickAt(ok);
    QStringList box;
    QTRY_VERIFY_WITH_TIMEOUT(!(box = windowsNamed("^Setup$")).isEmpty(), 10000);
    grab("10-real-abort-question");
    QProcess::execute(m_xdotool, {"windowfocus", box.last()});
    QProcess::execute(m_xdotool, {"key", "--clearmodifiers", "y"});
    QVERIFY(setupProgram.waitForFinished(10000));
    QCOMPARE(setupProgram.exitStatus(), QProcess::NormalExit);
    QCOMPARE(setupProgram.exitCode(), 0);
    QVERIFY(!QFileInfo::exists(package + "/testrights.txt"));
    QCOMPARE(QDir(home()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), homeBefore);
}

int main(int argc, char* argv[])
{
    if (const auto outer = rerunInIsolatedSession(argc, argv, InnerFlag))
        return *outer;
    QApplication app(argc, argv);
    tst_WizardEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wizard_e2e.moc"
