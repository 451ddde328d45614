// The welcome page and its start checks: what its load sets up, the special folders of this platform, the
// installer's required components, the rights test (also against a planted link), and the order in which
// Continue runs the checks up to the options page.
#include "platform/core/filesystem.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/messagebox.h"
#include "setup/engine/appfunctions.h"
#include "setup/engine/installerstate.h"
#include "setup/frmfirst.h"
#include "setup/frmpromptado.h"
#include "setup/frmsecond.h"
#include "setup/frmtestado.h"
#include "setup/startchecks.h"
#include "setupfixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

using platform::FormRegistry;
using platform::MessageBox;
using setup::InstallerState;
namespace AppFunctions = setup::AppFunctions;
namespace SpecialFolder = setup::SpecialFolder;

// The tests use setUpWizard, tearDownWizard, path() and m_ended from the setuptest::WizardTest
// base, so every expected path in this class is built with path().
class tst_StartChecks : public QObject, setuptest::WizardTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void welcomePageLoad();
    void specialFolders_data();
    void specialFolders();
    void installerRequirements_data();
    void installerRequirements();
    void writeRightsRefused_data();
    void writeRightsRefused();
    void writeRightsNeverWritesThroughALink();
    void continueRunsChecksThenOptionsPage();
};

void tst_StartChecks::init()
{
    QVERIFY(setUpWizard());
    QVERIFY(QDir().mkpath(path("package/Support")));
}

void tst_StartChecks::cleanup()
{
    tearDownWizard();
}

void tst_StartChecks::welcomePageLoad()
{
    // A leftover entry goes in before the page exists. After the load the list holds one entry
    // with an empty path, so the load does not keep what was there.
    InstallerState::instance().InstalledItems.add(QStringLiteral("/left/over"), setup::InstalledItems::File);
    setup::frmFirst page;
    QCOMPARE(page.windowTitle(), QStringLiteral("Vantrey Installer"));
    QCOMPARE(page.lblMain->text(), QStringLiteral("You are about to install Chorewell"));
    QCOMPARE(page.lblWizzard->text(), QStringLiteral("This wizzard will guide you through the installation."));
    QCOMPARE(page.Label1->text(), QStringLiteral("Install Powered By Vantrey Software"));
    const InstallerState& state = InstallerState::instance();
    QCOMPARE(state.SupportFolder, path("package/Support"));
    QVERIFY(state.WaitTimer);
    QCOMPARE(state.InstalledItems.size(), 1);
    QVERIFY(state.InstalledItems.at(0).path.isEmpty());
    // Nothing is looked up or written before Continue.
    QVERIFY(state.ProgramsFolder.isEmpty());
    QVERIFY(QDir(path("package")).entryList(QDir::Files).isEmpty());
}

void tst_StartChecks::specialFolders_data()
{
    QTest::addColumn<QByteArray>("dataHome");
    QTest::addColumn<int>("folder");
    QTest::addColumn<QString>("expected");
    const QString home = QDir::homePath();
    // As root the program-files folder is expected at /opt. Otherwise it is the data home, so with
    // XDG_DATA_HOME=/x/data it is /x/data.
    const QString programFiles = geteuid() == 0 ? QStringLiteral("/opt") : QStringLiteral("/x/data");
    QTest::newRow("programs") << QByteArray("/x/data") << SpecialFolder::Programs << "/x/data/applications";
    // "/x/data/" still gives "/x/data/applications", with no doubled slash. The final check in
    // specialFolders holds this for every row.
    QTest::newRow("programs, trailing slash")
        << QByteArray("/x/data/") << SpecialFolder::Programs << "/x/data/applications";
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules require, so the home
    // fallback ~/.local/share is used instead.
    QTest::newRow("programs, relative data home ignored")
        << QByteArray("rel/data") << SpecialFolder::Programs << home + "/.local/share/applications";
    QTest::newRow("program files") << QByteArray("/x/data") << SpecialFolder::ProgramFiles << programFiles;
    QTest::newRow("all users' programs") << QByteArray("/x/data") << SpecialFolder::CommonPrograms
                                         << "/usr/local/share/applications";
    QTest::newRow("all users' desktop: none") << QByteArray("/x/data") << SpecialFolder::CommonDesktop << QString();
    QTest::newRow("system folder: none") << QByteArray("/x/data") << SpecialFolder::System << QString();
    // An id that matches no known folder gives an empty string and no error.
    QTest::newRow("unknown id") << QByteArray("/x/data") << 99 << QString();
    // The desktop depends on the user's own settings, so its expected value comes from
    // QStandardPaths rather than from a fixed path.
    QTest::newRow("desktop") << QByteArray("/x/data") << SpecialFolder::Desktop
                             << QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

void tst_StartChecks::specialFolders()
{
    QFETCH(QByteArray, dataHome);
    QFETCH(int, folder);
    QFETCH(QString, expected);
    // The variable is restored before QCOMPARE. A failing compare returns from the function, which
    // would otherwise leave the next row running with the changed value.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dataHome);
    const QString got = AppFunctions::GetSpecialFolder(folder);
    qputenv("XDG_DATA_HOME", saved);
    QCOMPARE(got, expected);
    QVERIFY(!got.endsWith('/'));
}

void tst_StartChecks::installerRequirements_data()
{
    QTest::addColumn<QStringList>("present");   // already in the system folder
    QTest::addColumn<QStringList>("inPackage"); // in Support
    QTest::addColumn<bool>("systemFolderKnown");
    QTest::addColumn<QStringList>("registered"); // paths handed to the registration tool
    const QStringList both{"MSINET.ocx", "RICHTX32.ocx"};
    QTest::newRow("both missing") << QStringList() << both << true << QStringList{"sys/MSINET.ocx", "sys/RICHTX32.ocx"};
    // A component already in the system folder is neither copied over nor registered again. The
    // second one is still copied and registered.
    QTest::newRow("first present: kept, second still handled")
        << QStringList{"MSINET.ocx"} << both << true << QStringList{"sys/RICHTX32.ocx"};
    // A component missing from the package is still registered at its system-folder path. A
    // missing source does not stop the second component.
    QTest::newRow("first not in package: still tried, second handled")
        << QStringList() << QStringList{"RICHTX32.ocx"} << true << QStringList{"sys/MSINET.ocx", "sys/RICHTX32.ocx"};
    QTest::newRow("no system folder: nothing") << QStringList() << both << false << QStringList();
}

void tst_StartChecks::installerRequirements()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, inPackage);
    QFETCH(bool, systemFolderKnown);
    QFETCH(QStringList, registered);
    InstallerState& state = InstallerState::instance();
    setup::frmFirst page;
    // These fields are set after the page is built, so they replace whatever the page's load put
    // there before EnsureInstallerRequirements reads them.
    state.FileSystem = std::make_shared<platform::FileSystem>();
    state.RequiredControlFiles = {"MSINET.ocx", "RICHTX32.ocx"};
    state.SystemFolder = systemFolderKnown ? path("sys") : QString();
    // sys is made even in the "no system folder" row, so the check further down can show that
    // nothing was copied there.
    QVERIFY(QDir().mkpath(path("sys")));
    for (const QString& name : present)
        setuptest::writeFile(path("sys/") + name, "old");
    for (const QString& name : inPackage)
        setuptest::writeFile(path("package/Support/") + name, "new " + name.toUtf8());
    // The recording script logs each argument and then "ran". With both components missing, the
    // log reads sys/MSINET.ocx, ran, sys/RICHTX32.ocx, ran, in the order of RequiredControlFiles.
    state.RegistrationTool = setuptest::writeRecordingScript(path("regtool"), path("reg.log"));

    page.EnsureInstallerRequirements();

    QStringList expected;
    for (const QString& item : registered)
        expected << path(item) << "ran";
    QCOMPARE(setuptest::readLines(path("reg.log")), expected);
    // A component that was already present keeps its "old" content rather than the package's "new
    // <name>".
    for (const QString& name : present)
        QCOMPARE(setuptest::readAll(path("sys/") + name), QByteArray("old"));
    // A component that was not there before appears in sys only when the system folder is known.
    for (const QString& name : inPackage) {
        if (!present.contains(name))
            QCOMPARE(QFileInfo::exists(path("sys/") + name), systemFolderKnown);
    }
    // Never recorded as installed.
    QCOMPARE(state.InstalledItems.paths().size(), 0);
}

void tst_StartChecks::writeRightsRefused_data()
{
    QTest::addColumn<QString>("how");
    // The rights test can be refused in two ways: a folder holding the rights file's name, or a
    // package folder the user may not write into.
    QTest::newRow("name taken by a folder") << "folder";
    // Root can write into a read-only folder, so for root that row would not refuse anything.
    if (geteuid() != 0)
        QTest::newRow("read-only package folder") << "read-only";
}

// Continue on a package whose folder refuses the rights test: the message, the end, and no data-access check.
void tst_StartChecks::writeRightsRefused()
{
    QFETCH(QString, how);
    const QString marker = path("ado-ran.log");
    setuptest::writeRecordingScript(path("package/Support/ADO25Test"), marker);
    if (how == "folder")
        setuptest::writeFile(path("package/testrights.txt/keep"), "x");
    else
        QVERIFY(QFile::setPermissions(path("package"), QFile::ReadOwner | QFile::ExeOwner));

    // The page is made with new because the flow started by Continue may unload it, as
    // continueRunsChecksThenOptionsPage checks for frmFirst.
    auto* page = new setup::frmFirst;
    page->show();
    QTest::mouseClick(page->cmdContinue, Qt::LeftButton);
    // Write permission comes back right after the click, before any check can return early, so
    // cleanup can still remove the folder.
    QFile::setPermissions(path("package"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(m_ended);
    QCOMPARE(MessageBox::history().size(), 1);
    QCOMPARE(MessageBox::history().first().text, AppFunctions::invalidInstallationMessage());
    QCOMPARE(MessageBox::history().first().title, QStringLiteral("Setup"));
    QCOMPARE(MessageBox::history().first().buttons, MessageBox::OkOnly);
    QVERIFY(AppFunctions::invalidInstallationMessage().startsWith("Invalid Installation Scenerio.\n\nIf you are"));
    // The earlier checks ran, the later ones did not.
    QVERIFY(!InstallerState::instance().ProgramsFolder.isEmpty());
    QVERIFY(InstallerState::instance().FileSystem);
    QVERIFY(!QFileInfo::exists(marker));
    QVERIFY(!FormRegistry::instance().isLoaded("frmSecond"));
    QVERIFY(!FormRegistry::instance().isLoaded("frmTestADO"));
}

void tst_StartChecks::writeRightsNeverWritesThroughALink()
{
    const QString outside = setuptest::writeFile(path("precious.txt"), "keep me");
    // A link to a file outside the package is planted under the rights file's name.
    QVERIFY(QFile::link(outside, path("package/testrights.txt")));
    QVERIFY(AppFunctions::TestWriteRights());
    // The linked file keeps its content, and nothing is left at the name afterwards, so the test
    // removes whatever it made there.
    QCOMPARE(setuptest::readAll(outside), QByteArray("keep me"));
    QVERIFY(!QFileInfo(path("package/testrights.txt")).isSymLink());
    QVERIFY(!QFileInfo::exists(path("package/testrights.txt")));
    QVERIFY(MessageBox::history().isEmpty());
    QVERIFY(!m_ended);
}

// A writable package: the checks run through to the data-access check, which starts the test program; it cannot
// report here, so the prompt comes; Skip and Yes lead to the options page where the (hidden) welcome page stood.
void tst_StartChecks::continueRunsChecksThenOptionsPage()
{
    const QString marker = path("ado-ran.log");
    setuptest::writeRecordingScript(path("package/Support/ADO25Test"), marker);
    auto* page = new setup::frmFirst;
    page->show();
    // The page is first shown, then moved, and the event loop is run once before pos() is read.
    // The recorded position is the one actually applied, which the options page must match.
    QVERIFY(QTest::qWaitForWindowExposed(page));
    page->move(33, 44);
    QTest::qWait(0);
    const QPoint stood = page->pos();

    bool promptSeen = false;
    bool welcomeHidden = false;
    // The click blocks while the modal prompt runs its own event loop. This timer fires inside
    // that loop and answers the prompt from there.
    QTimer watcher;
    watcher.setInterval(5);
    connect(&watcher, &QTimer::timeout, this, [&] {
        auto* check = qobject_cast<setup::frmTestADO*>(FormRegistry::instance().find("frmTestADO"));
        // The interval is shortened only once, while it is still 1000, after the check form is
        // active.
        if (check && check->Activated && check->Timer1->interval() == 1000)
            check->Timer1->setInterval(1); // the three ticks without the three seconds
        auto* prompt = qobject_cast<setup::frmPromptADO*>(QApplication::activeModalWidget());
        // promptSeen makes sure the prompt is answered once, even if later ticks still find a
        // modal widget.
        if (!prompt || promptSeen)
            return;
        promptSeen = true;
        // This records the welcome page's visibility at the moment the prompt is open, not after
        // the flow ends.
        welcomeHidden = !page->isVisible();
        prompt->optSkip->setChecked(true);
        // Choosing Skip raises a message box, which gets Yes here before the prompt's Continue is
        // clicked.
        MessageBox::setNextAnswer(MessageBox::Yes);
        QTest::mouseClick(prompt->cmdContinue, Qt::LeftButton);
    });
    watcher.start();
    QTest::mouseClick(page->cmdContinue, Qt::LeftButton);
    watcher.stop();

    QVERIFY(promptSeen);
    QVERIFY(welcomeHidden);
    QVERIFY(!m_ended);
    // The program starts asynchronously, so the marker is polled for. A single "ran" line means
    // the script got no arguments.
    QTRY_VERIFY(QFileInfo::exists(marker)); // the test program was started, with no arguments
    QCOMPARE(setuptest::readLines(marker), QStringList{"ran"});
    QVERIFY(!QFileInfo::exists(path("package/testrights.txt")));
    auto* options = FormRegistry::instance().find("frmSecond");
    QVERIFY(options);
    QVERIFY(options->isVisible());
    // The options page takes the welcome page's place, at its recorded position.
    QCOMPARE(options->pos(), stood);
    // Both pages unload after the click returns, so their unloading is polled for.
    QTRY_VERIFY(!FormRegistry::instance().isLoaded("frmFirst"));
    QTRY_VERIFY(!FormRegistry::instance().isLoaded("frmTestADO"));
    const InstallerState& state = InstallerState::instance();
    // On this platform there is a common programs folder but no system folder, which matches the
    // specialFolders rows.
    QCOMPARE(state.CommonProgramsFolder, QStringLiteral("/usr/local/share/applications"));
    QVERIFY(state.SystemFolder.isEmpty());
}

QTEST_MAIN(tst_StartChecks)
#include "tst_startchecks.moc"
