// Setup where it may not write, with real folders that the user running the test may not write into (ctest
// runs this as an ordinary user, see run-as-user): the options page refuses such a folder, a step that fails
// stops the installation with a message that names what failed, and "All Users" is offered only where the
// user may write.
#include "platform/core/filesystem.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/messagebox.h"
#include "setup/engine/appfunctions.h"
#include "setup/engine/installerstate.h"
#include "setup/frmmessage.h"
#include "setup/frmsecond.h"
#include "setup/frmthird.h"
#include "setup/startchecks.h"
#include "setupfixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

using platform::FormRegistry;
using platform::MessageBox;
using setup::frmSecond;
using setup::InstallerState;
namespace AppFunctions = setup::AppFunctions;

namespace {

// A folder nobody but root may write into: read and enter only.
bool makeReadOnlyFolder(const QString& path)
{
    // Read and enter permission for owner, group and others, with no write bit for anyone.
    return QDir().mkpath(path) && QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                                  QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

} // namespace

class tst_UnwritableFolders : public QObject, setuptest::WizardTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void continueRefusesFolderThatCannotBeWritten();
    void failedStepStopsTheInstallation_data();
    void failedStepStopsTheInstallation();
    void allUsersOfferedOnlyWhereWritable_data();
    void allUsersOfferedOnlyWhereWritable();
};

void tst_UnwritableFolders::initTestCase()
{
    // Skipping in initTestCase skips every test of the class.
    if (geteuid() == 0)
        QSKIP("root may write anywhere: run this test as an ordinary user (ctest does, through run-as-user)");
}

void tst_UnwritableFolders::init()
{
    QVERIFY(setUpWizard());
    InstallerState& state = InstallerState::instance();
    state.SupportFolder = path("package/Support");
    setuptest::writePackage(state.SupportFolder);
    setuptest::writeRecordingScript(state.SupportFolder + "/CWL", path("starts.log"));
    setuptest::writeRecordingScript(state.SupportFolder + "/Chorewell", path("starts.log"));
}

void tst_UnwritableFolders::cleanup()
{
    tearDownWizard();
    // Writable again, so the temporary folder can go.
    QDir().mkpath(m_dir->path());
    // This lists every folder any test may make read-only. Folders a test never made are simply
    // not found, and setPermissions fails on them with no effect.
    for (const QString& folder :
         {path("ro"), path("ro/Chorewell"), path("menu"), path("Desktop"), path("inst/Chorewell")})
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// An existing folder the user may not write into: before, Continue went on and the installation copied
// nothing yet ended in "Installation Complete".
void tst_UnwritableFolders::continueRefusesFolderThatCannotBeWritten()
{
    const QString folder = path("ro/Chorewell");
    // The folder already exists, so the test is about the right to write rather than about
    // creating the folder.
    QVERIFY(makeReadOnlyFolder(folder));
    frmSecond page;
    page.show();
    page.txtInstallPath->setText(folder);
    QTest::mouseClick(page.cmdContinue, Qt::LeftButton);

    QCOMPARE(MessageBox::history().size(), 1);
    QCOMPARE(MessageBox::history().first().text,
             "The folder " + folder + " cannot be written to.\nPlease select another folder");
    QVERIFY(page.isVisible());
    QVERIFY(InstallerState::instance().InstallPath.isEmpty());
    QVERIFY(!FormRegistry::instance().isLoaded("frmThird"));
    QVERIFY(!m_ended);
    // The folder is still empty, so the write check leaves nothing behind in a folder it refuses.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
}

void tst_UnwritableFolders::failedStepStopsTheInstallation_data()
{
    QTest::addColumn<QString>("unwritable"); // the folder that may not be written, or the log made a folder
    QTest::addColumn<QString>("lastStatus");
    QTest::addColumn<QString>("named"); // what the message names
    // Each row blocks one target. lastStatus is the last step shown before the stop, and named is
    // the path the failure message must contain, for example the program file inside the read-only
    // installation folder.
    QTest::newRow("installation folder") << "inst/Chorewell"
                                         << "Copying Files..."
                                         << "inst/Chorewell/Chorewell";
    QTest::newRow("desktop") << "Desktop"
                             << "Creating Icons..."
                             << "Desktop/Chorewell.desktop";
    QTest::newRow("menu folder") << "menu"
                                 << "Creating Icons..."
                                 << "menu/Chorewell/Chorewell.desktop";
    // For the log, a directory is made at the log file's name, so the log cannot be written over.
    QTest::newRow("install log") << "inst/Chorewell/CHOREWELL-InstallLog.txt"
                                 << "Wiriting Install Log..."
                                 << "inst/Chorewell/CHOREWELL-InstallLog.txt";
}

void tst_UnwritableFolders::failedStepStopsTheInstallation()
{
    QFETCH(QString, unwritable);
    QFETCH(QString, lastStatus);
    QFETCH(QString, named);
    InstallerState& state = InstallerState::instance();
    state.InstallPath = path("inst/Chorewell");
    state.ProgramsFolder = path("menu");
    state.DesktopFolder = path("Desktop");
    // Both this-user options are on, so the installation reaches the desktop step and the menu
    // step.
    state.StartMenuThisUser = true;
    state.DesktopThisUser = true;
    for (const QString& folder : {state.InstallPath, state.ProgramsFolder, state.DesktopFolder})
        QVERIFY(QDir().mkpath(folder));
    // A row naming a .txt target is the log case. Every other row names a folder to make
    // read-only.
    if (unwritable.endsWith(".txt"))
        QVERIFY(QDir().mkpath(path(unwritable))); // a log that cannot be written over
    else
        QVERIFY(makeReadOnlyFolder(path(unwritable)));

    auto* page = new setup::frmThird;
    // The page deletes itself when closed, which is why it is made with new and never deleted
    // here.
    page->setAttribute(Qt::WA_DeleteOnClose);
    QStringList statuses;
    connect(page, &setup::frmThird::statusChanged, this, [&](const QString& s) { statuses.append(s); });
    bool completeShown = false;
    QTimer watcher;
    watcher.setInterval(5);
    // If the completion message ever comes up, it is recorded and its timer is started at 0, so
    // the blocking StartInstall call still returns.
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (auto* message = qobject_cast<setup::frmMessage*>(QApplication::activeModalWidget())) {
            completeShown = true;
            message->Timer1->start(0);
        }
    });
    watcher.start();
    page->show();
    page->StartInstall();

    QVERIFY(m_ended);
    QVERIFY(!completeShown);
    QVERIFY(!statuses.contains("Installation Complete"));
    // The last status shows the step the installation stopped at. "Installation Complete" must
    // never follow it.
    QCOMPARE(statuses.last(), lastStatus);
    QCOMPARE(MessageBox::history().size(), 1);
    QVERIFY2(MessageBox::history().first().text.contains(path(named)), qPrintable(MessageBox::history().first().text));
    QVERIFY(!QFileInfo::exists(path("starts.log"))); // nothing was started
}

void tst_UnwritableFolders::allUsersOfferedOnlyWhereWritable_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("writable") << true;
    QTest::newRow("not writable") << false;
}

void tst_UnwritableFolders::allUsersOfferedOnlyWhereWritable()
{
    QFETCH(bool, writable);
    InstallerState& state = InstallerState::instance();
    state.CommonProgramsFolder = path("ro");
    state.ProgramsFolder = path("menu");
    QVERIFY(QDir().mkpath(state.ProgramsFolder));
    QVERIFY(writable ? QDir().mkpath(state.CommonProgramsFolder) : makeReadOnlyFolder(state.CommonProgramsFolder));
    // The page is built only after the folders exist, because building it decides the state of the
    // two start-menu options.
    frmSecond page;
    // When the common folder is writable, "All Users" is enabled and preselected. Otherwise it is
    // disabled and "This User" is chosen instead.
    QCOMPARE(page.optStartAllUsers->isEnabled(), writable);
    QCOMPARE(page.optStartAllUsers->isChecked(), writable);
    QCOMPARE(page.optStartThisUser->isChecked(), !writable);
    // Finding out whether the common folder can be written leaves nothing in it.
    QCOMPARE(QDir(state.CommonProgramsFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{});
}

QTEST_MAIN(tst_UnwritableFolders)
#include "tst_unwritablefolders.moc"
