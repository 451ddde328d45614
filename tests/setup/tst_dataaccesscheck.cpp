// The data-access check: the verdict taken once from the check window's caption on the third tick (success in
// any letter case), the window that cannot be closed meanwhile, the caption object's rule, and the prompt's three
// ways on with its close box.
#include "platform/gui/formregistry.h"
#include "platform/gui/messagebox.h"
#include "setup/checkwindowcaption.h"
#include "setup/engine/appfunctions.h"
#include "setup/engine/installerstate.h"
#include "setup/frmfirst.h"
#include "setup/frmpromptado.h"
#include "setup/frmtestado.h"
#include "setup/startchecks.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using platform::FormRegistry;
using platform::MessageBox;
using setup::frmPromptADO;
using setup::frmTestADO;
using setup::InstallerState;
namespace AppFunctions = setup::AppFunctions;

// Each test starts from a reset InstallerState; m_ended records the end-of-Setup hook and m_opened
// collects the addresses the prompt asks to open, so no browser starts.
class tst_DataAccessCheck : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void verdict_data();
    void verdict();
    void checkWindowCannotBeClosed();
    void captionObjectSetsOnlyTheCheckWindow_data();
    void captionObjectSetsOnlyTheCheckWindow();
    void promptTexts();
    void promptOptions_data();
    void promptOptions();
    void promptCloseBoxGoesOn();
    void promptEscapeAsksToSkip_data();
    void promptEscapeAsksToSkip();
    void checkProgramLeavesTheStarterBus();
    void endedSetupStopsTheWizard();

private:
    QTemporaryDir m_dir;
    bool m_ended = false;
    QList<QUrl> m_opened;
};

void tst_DataAccessCheck::init()
{
    InstallerState::reset();
    // A Support folder without the test program: no report ever comes.
    InstallerState::instance().SupportFolder = m_dir.path();
    m_ended = false;
    m_opened.clear();
    AppFunctions::setEndSetup([this] { m_ended = true; });
    // The opener reports success so the prompt acts as if the page opened.
    frmPromptADO::setUrlOpener([this](const QUrl& url) {
        m_opened.append(url);
        return true;
    });
    MessageBox::setApplicationTitle(QStringLiteral("Setup"));
    MessageBox::clearHistory();
}

void tst_DataAccessCheck::cleanup()
{
    // Deleting every loaded form keeps a window left from one test out of FormRegistry::find in
    // the next.
    for (QWidget* form : FormRegistry::instance().loadedForms())
        delete form;
    AppFunctions::setEndSetup(nullptr);
    frmPromptADO::setUrlOpener(nullptr);
    MessageBox::setAutoAnswer(false);
}

void tst_DataAccessCheck::verdict_data()
{
    QTest::addColumn<QString>("caption"); // what the caption says when the verdict is due
    QTest::addColumn<bool>("passes");
    // Lower case passes, so the caption is compared without regard to case; "SUCCES" fails, so a
    // near match is not enough.
    QTest::newRow("report") << "ADO Test: SUCCESS" << true;
    QTest::newRow("report in lower case") << "ado test: success" << true;
    QTest::newRow("no report (no test program)") << "ADO Test" << false;
    QTest::newRow("not quite") << "ADO Test: SUCCES" << false;
}

void tst_DataAccessCheck::verdict()
{
    QFETCH(QString, caption);
    QFETCH(bool, passes);
    setup::frmFirst welcome;
    welcome.show();
    int ticks = 0;
    int ticksAtPrompt = -1;
    bool captionAtStart = false;
    // RunDataAccessCheck does not return until the check ends, so this timer, firing inside its
    // event loop, is how the test steers the windows.
    QTimer watcher;
    watcher.setInterval(2);
    connect(&watcher, &QTimer::timeout, this, [&] {
        auto* check = qobject_cast<frmTestADO*>(FormRegistry::instance().find("frmTestADO"));
        // Only the check's original 1000 ms interval triggers this block; the interval is changed
        // inside it, so it runs once.
        if (check && check->Activated && check->Timer1->interval() == 1000) {
            captionAtStart = check->windowTitle() == "ADO Test" && check->TickCount == 0;
            QCOMPARE(check->Label1->text(), QStringLiteral("Checking For ADO Components..."));
            // ticks counts Timer1 timeouts through this connection, which is made after the window
            // is shown.
            connect(check->Timer1, &QTimer::timeout, this, [&] { ++ticks; });
            // The caption is set before the timer speeds up, so it is in place when the verdict is
            // taken.
            check->captionObject()->SetWindowText("ADO Test", caption); // as the test program would
            // One millisecond instead of a second keeps the three ticks quick.
            check->Timer1->setInterval(1);
        }
        // The guard handles the prompt once; closing it with the close box goes on without ending
        // Setup.
        if (auto* prompt = qobject_cast<frmPromptADO*>(QApplication::activeModalWidget());
            prompt && ticksAtPrompt < 0) {
            ticksAtPrompt = ticks;
            QVERIFY(!welcome.isVisible());
            prompt->close();
        }
    });
    watcher.start();
    // True is expected in all four rows, whether the check passed or the prompt was closed.
    QVERIFY(AppFunctions::RunDataAccessCheck());
    QVERIFY(captionAtStart);
    // The prompt appears exactly in the rows where the check fails.
    QCOMPARE(ticksAtPrompt >= 0, !passes);
    if (!passes)
        QCOMPARE(ticksAtPrompt, 2); // two ticks passed; the prompt comes inside the third
    // The welcome page is hidden while the check runs and shown again only after a pass.
    QCOMPARE(welcome.isVisible(), passes);
    QVERIFY(!m_ended);
    // The check window is unloaded whatever the verdict.
    QVERIFY(!FormRegistry::instance().isLoaded("frmTestADO"));
}

void tst_DataAccessCheck::checkWindowCannotBeClosed()
{
    frmTestADO check;
    check.show();
    QTRY_VERIFY(check.Activated);
    QCOMPARE(check.windowTitle(), QStringLiteral("ADO Test"));
    // No close-button hint, and close() and Escape below are both ignored: the window stays up
    // with its one-second timer running.
    QVERIFY(!(check.windowFlags() & Qt::WindowCloseButtonHint));
    check.close();
    QTest::keyClick(&check, Qt::Key_Escape);
    QVERIFY(check.isVisible());
    QVERIFY(check.Timer1->isActive());
    QCOMPARE(check.Timer1->interval(), 1000);
    // Later activations change nothing.
    const int ticks = check.TickCount;
    // A second activation leaves TickCount unchanged, so the check's start is tied to the first
    // activation only.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&check, &activate);
    QCOMPARE(check.TickCount, ticks);
    // Zero here means no test program was started, because m_dir holds none.
    QCOMPARE(check.testProcessId(), 0); // no test program in this Support folder
}

void tst_DataAccessCheck::captionObjectSetsOnlyTheCheckWindow_data()
{
    QTest::addColumn<QString>("shown"); // the window's caption in the user's language
    QTest::newRow("English") << "ADO Test";
    QTest::newRow("another language") << "Prueba de ADO";
}

void tst_DataAccessCheck::captionObjectSetsOnlyTheCheckWindow()
{
    // The test program names the window by its English caption, whatever language the window shows.
    QFETCH(QString, shown);
    QWidget window;
    window.setWindowTitle(shown);
    setup::CheckWindowCaption caption(&window, [] { return qint64(0); });
    // A title other than "ADO Test" is refused: the call returns false and neither the window
    // title nor caption() changes.
    QVERIFY(!caption.SetWindowText("Other", "ADO Test: SUCCESS"));
    QCOMPARE(window.windowTitle(), shown);
    // caption() holds the English name even when the window shows a translated one, which is why
    // the test program can match it.
    QCOMPARE(caption.caption(), QStringLiteral("ADO Test"));
    QVERIFY(caption.SetWindowText("ADO Test", "ADO Test: SUCCESS"));
    QCOMPARE(caption.caption(), QStringLiteral("ADO Test: SUCCESS"));
    QCOMPARE(window.windowTitle(), QStringLiteral("ADO Test: SUCCESS"));
}

void tst_DataAccessCheck::promptTexts()
{
    frmPromptADO prompt;
    QCOMPARE(prompt.windowTitle(), QStringLiteral("Installation"));
    QCOMPARE(prompt.Label1->text(), QStringLiteral("Required Component Missing"));
    QVERIFY(prompt.Label2->text().startsWith("In order for this program to function correctly, your computer must "
                                             "have Microsoft MDAC 2.5 or higher installed.  This is"));
    QCOMPARE(prompt.Frame1->title(), QStringLiteral("Please Make A Selection"));
    QCOMPARE(prompt.optInstall->text(), QStringLiteral("Install MDAC 2.5   (Recommended)"));
    QCOMPARE(prompt.optSkip->text(),
             QStringLiteral("Continue the installation without MDAC, and install MDAC manually later"));
    QCOMPARE(prompt.optAbort->text(), QStringLiteral("Abort the installation"));
    QCOMPARE(prompt.cmdContinue->text(), QStringLiteral("OK"));
    // Install is the option selected by default.
    QVERIFY(prompt.optInstall->isChecked());
    // The download page: under a domain kept for documentation, with the page's path and query.
    const QUrl address(frmPromptADO::downloadAddress());
    // Accepting example.com or any subdomain leaves the exact host open while fixing the domain.
    QVERIFY(address.host() == "example.com" || address.host().endsWith(".example.com"));
    QVERIFY(frmPromptADO::downloadAddress().endsWith("/MDACInstallLink.asp?ProductName=Chorewell"));
}

void tst_DataAccessCheck::promptOptions_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("answer"); // to the confirmation, where one is asked
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QString>("message");
    const QString skip = "Skipping the MDAC installation is not recommended.  This program may not function correctly. "
                         "\n\nAre you sure you want to skip the MDAC installation?";
    const QString abort = "Are you sure you want to abort the entire installation?";
    // Install shows one OK notice; Skip and Abort ask Yes/No, and only "yes" closes the prompt.
    QTest::newRow("install") << "optInstall" << int(MessageBox::Ok) << false << true
                             << "PLEASE NOTE:\nYou will need to restart the Chorewell installation after MDAC has "
                                "been installed.";
    QTest::newRow("skip, yes") << "optSkip" << int(MessageBox::Yes) << false << false << skip;
    // Declining Skip keeps the prompt open, so finished never fires and Setup does not end.
    QTest::newRow("skip, no") << "optSkip" << int(MessageBox::No) << true << false << skip;
    QTest::newRow("abort, yes") << "optAbort" << int(MessageBox::Yes) << false << true << abort;
    QTest::newRow("abort, no") << "optAbort" << int(MessageBox::No) << true << false << abort;
}

void tst_DataAccessCheck::promptOptions()
{
    QFETCH(QString, option);
    QFETCH(int, answer);
    QFETCH(bool, staysOpen);
    QFETCH(bool, ends);
    QFETCH(QString, message);
    frmPromptADO prompt;
    bool closed = false;
    connect(&prompt, &QDialog::finished, this, [&] { closed = true; });
    prompt.show();
    prompt.findChild<QRadioButton*>(option)->setChecked(true);
    // The queued answer is returned by the next message box at once, so the modal confirmation
    // does not wait for a user.
    MessageBox::setNextAnswer(MessageBox::Button(answer));
    QTest::mouseClick(prompt.cmdContinue, Qt::LeftButton);

    // Exactly one box per row, captioned with the application title set in init.
    QCOMPARE(MessageBox::history().size(), 1);
    QCOMPARE(MessageBox::history().first().text, message);
    QCOMPARE(MessageBox::history().first().title, QStringLiteral("Setup"));
    QCOMPARE(MessageBox::history().first().buttons, option == "optInstall" ? MessageBox::OkOnly : MessageBox::YesNo);
    QCOMPARE(prompt.isVisible(), staysOpen);
    QCOMPARE(closed, !staysOpen);
    QCOMPARE(m_ended, ends);
    QCOMPARE(prompt.endedSetup(), ends);
    // Only Install opens the download address, and only once.
    QCOMPARE(m_opened, option == "optInstall" ? QList<QUrl>{QUrl(frmPromptADO::downloadAddress())} : QList<QUrl>{});
}

void tst_DataAccessCheck::promptCloseBoxGoesOn()
{
    frmPromptADO prompt;
    QVERIFY(prompt.windowFlags() & Qt::WindowCloseButtonHint);
    prompt.show();
    // The close box closes the prompt with no message box and without ending Setup.
    prompt.close();
    QVERIFY(!prompt.isVisible());
    QVERIFY(!prompt.endedSetup());
    QVERIFY(MessageBox::history().isEmpty());
    QVERIFY(!m_ended);
}

void tst_DataAccessCheck::promptEscapeAsksToSkip_data()
{
    QTest::addColumn<QString>("option"); // selected when Escape is pressed
    QTest::addColumn<int>("answer");     // to the Skip confirmation
    QTest::newRow("install selected, yes") << "optInstall" << int(MessageBox::Yes);
    QTest::newRow("install selected, no") << "optInstall" << int(MessageBox::No);
    QTest::newRow("abort selected, yes") << "optAbort" << int(MessageBox::Yes);
    QTest::newRow("skip selected, no") << "optSkip" << int(MessageBox::No);
}

// Escape goes on only the way Skip does, after its confirmation; it never acts on the selected option and never
// passes the prompt unasked.
void tst_DataAccessCheck::promptEscapeAsksToSkip()
{
    QFETCH(QString, option);
    QFETCH(int, answer);
    frmPromptADO prompt;
    prompt.show();
    prompt.findChild<QRadioButton*>(option)->setChecked(true);
    MessageBox::setNextAnswer(MessageBox::Button(answer));
    QTest::keyClick(&prompt, Qt::Key_Escape);

    QCOMPARE(MessageBox::history().size(), 1);
    QVERIFY(MessageBox::history().first().text.startsWith("Skipping the MDAC installation is not recommended."));
    // Yes closes the prompt and No keeps it; even with Abort or Install selected, Escape never
    // ends Setup or opens the page.
    QCOMPARE(prompt.isVisible(), answer == MessageBox::No);
    QVERIFY(!prompt.endedSetup());
    QVERIFY(!m_ended);
    QVERIFY(m_opened.isEmpty());
}

// Started by Setup, the check program must not take Setup's own bus activation for its own: the starter
// variables stay behind.
void tst_DataAccessCheck::checkProgramLeavesTheStarterBus()
{
    const QString report = m_dir.filePath("environment.txt");
    QFile::remove(report);
    // Named "ADO25Test" in the Support folder, which init set to m_dir, so the check starts this
    // script.
    QFile program(m_dir.filePath("ADO25Test"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    // env goes to a ".part" file and is renamed, so the watcher's exists() check never sees a
    // half-written report.
    program.write("#!/bin/sh\nenv > '" + report.toUtf8() + ".part' && mv '" + report.toUtf8() + ".part' '" +
                  report.toUtf8() + "'\n");
    program.close();
    program.setPermissions(program.permissions() | QFile::ExeOwner);
    // Set in Setup's own environment before the check starts; the report shows whether the child
    // got them.
    qputenv("DBUS_STARTER_ADDRESS", "unix:path=/nonexistent");
    qputenv("DBUS_STARTER_BUS_TYPE", "session");

    QTimer watcher;
    watcher.setInterval(2);
    connect(&watcher, &QTimer::timeout, this, [&] {
        auto* check = qobject_cast<frmTestADO*>(FormRegistry::instance().find("frmTestADO"));
        // The timer speeds up only once the report exists, so the verdict comes after the program
        // has run.
        if (check && check->Activated && check->Timer1->interval() == 1000 && QFileInfo::exists(report))
            check->Timer1->setInterval(1);
        // No success caption ever arrives here, so the prompt opens and is closed to let the check
        // return.
        if (auto* prompt = qobject_cast<frmPromptADO*>(QApplication::activeModalWidget()))
            prompt->close();
    });
    watcher.start();
    AppFunctions::RunDataAccessCheck();
    // The variables are removed and the program deleted before any check below can fail, so later
    // tests do not inherit them.
    qunsetenv("DBUS_STARTER_ADDRESS");
    qunsetenv("DBUS_STARTER_BUS_TYPE");
    QFile::remove(program.fileName());

    QFile env(report);
    QVERIFY(env.open(QIODevice::ReadOnly));
    const QByteArray text = env.readAll();
    // PATH shows the rest of the environment still reached the program; only the starter variables
    // are missing.
    QVERIFY(text.contains("PATH="));
    QVERIFY2(!text.contains("DBUS_STARTER_"), text.constData());
}

// Install on the prompt: the check reports that Setup ended, so the wizard stops where it is.
void tst_DataAccessCheck::endedSetupStopsTheWizard()
{
    QTimer watcher;
    watcher.setInterval(2);
    connect(&watcher, &QTimer::timeout, this, [&] {
        auto* check = qobject_cast<frmTestADO*>(FormRegistry::instance().find("frmTestADO"));
        if (check && check->Activated && check->Timer1->interval() == 1000)
            check->Timer1->setInterval(1);
        if (auto* prompt = qobject_cast<frmPromptADO*>(QApplication::activeModalWidget())) {
            // Stopped first, so the nested loop of the click and its OK box cannot bring the
            // watcher back to click again.
            watcher.stop();
            MessageBox::setNextAnswer(MessageBox::Ok);
            // Install is selected by default, so OK on the queued notice ends Setup and opens the
            // page.
            QTest::mouseClick(prompt->cmdContinue, Qt::LeftButton);
        }
    });
    watcher.start();
    // False is the result once Setup has ended.
    QVERIFY(!AppFunctions::RunDataAccessCheck());
    QVERIFY(m_ended);
    QCOMPARE(m_opened.size(), 1);
}

QTEST_MAIN(tst_DataAccessCheck)
#include "tst_dataaccesscheck.moc"
