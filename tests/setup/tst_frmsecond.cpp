// The options page and its folder browser: the path box's rule, the default path, which shortcut options are
// offered and chosen, Continue's checks and hand-over, and how the browser opens, navigates and hands back.
#include "platform/core/filesystem.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/messagebox.h"
#include "setup/engine/appfunctions.h"
#include "setup/engine/installerstate.h"
#include "setup/frmbrowsefolders.h"
#include "setup/frmmessage.h"
#include "setup/frmsecond.h"
#include "setup/startchecks.h"
#include "setupfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using platform::FormRegistry;
using platform::MessageBox;
using setup::frmBrowseFolders;
using setup::frmSecond;
using setup::InstallerState;
namespace AppFunctions = setup::AppFunctions;

// Each slot is one test case; init and cleanup run around every case, so each case gets a fresh
// wizard from the WizardTest fixture and the process's working folder is put back afterwards.
class tst_frmSecond : public QObject, setuptest::WizardTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void changeRule_data();
    void changeRule();
    void defaultPath_data();
    void defaultPath();
    void shortcutOptions_data();
    void shortcutOptions();
    void continueWithoutPath();
    void continueWithFolderThatCannotBeMade();
    void continueCreatesFolderAndInstalls_data();
    void continueCreatesFolderAndInstalls();
    void browserOpensOnDrivesCurrentFolder();
    void browserOpensOnExistingPath();
    void browserNavigation();
    void browserAccept_data();
    void browserAccept();
    void browserCancelChangesNothing();
    void oneBrowserAtATime();

private:
    // Clicks the page's "..." button and returns the registered browser. It returns null when no
    // browser is registered, or when the browser is not a visible, modeless child of the given
    // page, so a plain QVERIFY on the result checks all of that.
    frmBrowseFolders* openBrowser(frmSecond* page);

    // Working folder at the start of a case; browserOpensOnDrivesCurrentFolder changes it, so
    // later cases would otherwise start elsewhere.
    QString m_savedCurrent;
};

void tst_frmSecond::init()
{
    QVERIFY(setUpWizard());
    m_savedCurrent = QDir::currentPath();
}

void tst_frmSecond::cleanup()
{
    tearDownWizard();
    // Restored after teardown because QDir::setCurrent is process-wide and would otherwise carry
    // into the next case.
    QDir::setCurrent(m_savedCurrent);
}

void tst_frmSecond::changeRule_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("shown");
    // Rows trace the product-folder rule. "/" becomes "/Chorewell" and a trailing slash is dropped
    // before appending. Text already ending in "Chorewell" is kept, even mid-name as in
    // "MyChorewell". The check is case-sensitive, so "chorewell" still gets the folder appended,
    // and empty stays empty.
    QTest::newRow("root") << "/"
                          << "/Chorewell";
    QTest::newRow("folder") << "/srv/Tools"
                            << "/srv/Tools/Chorewell";
    QTest::newRow("folder with slash") << "/srv/Tools/"
                                       << "/srv/Tools/Chorewell";
    QTest::newRow("ends with the product") << "/srv/Tools/Chorewell"
                                           << "/srv/Tools/Chorewell";
    QTest::newRow("letter case counts") << "/srv/Tools/chorewell"
                                        << "/srv/Tools/chorewell/Chorewell";
    QTest::newRow("name merely ending so") << "/srv/MyChorewell"
                                           << "/srv/MyChorewell";
    QTest::newRow("empty stays empty") << ""
                                       << "";
}

void tst_frmSecond::changeRule()
{
    QFETCH(QString, picked);
    QFETCH(QString, shown);
    frmSecond page;
    // The box refuses typing, yet setText still applies the rule, so the text read back is the
    // rewritten one.
    QVERIFY(page.txtInstallPath->isReadOnly());
    page.txtInstallPath->setText(picked);
    QCOMPARE(page.txtInstallPath->text(), shown);
    // The static helper must agree with the box, so callers without a page get the same result.
    QCOMPARE(frmSecond::withProductFolder(picked), shown);
}

void tst_frmSecond::defaultPath_data()
{
    QTest::addColumn<QString>("programFiles"); // relative to the temporary folder; "-" for none
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("expected");
    // With the program-files folder present, the default lands under it. If the field names a
    // missing folder or is empty, the default falls back to package/Chorewell under the temporary
    // folder.
    QTest::newRow("program files folder") << "pf" << true << "pf/Chorewell";
    QTest::newRow("program files folder missing") << "pf" << false << "package/Chorewell";
    QTest::newRow("no program files folder") << "-" << false << "package/Chorewell";
}

void tst_frmSecond::defaultPath()
{
    QFETCH(QString, programFiles);
    QFETCH(bool, exists);
    QFETCH(QString, expected);
    // An empty field models a system without a program-files folder; otherwise the field names a
    // path that exists only when the row says so.
    InstallerState::instance().ProgramFilesFolder = programFiles == "-" ? QString() : path(programFiles);
    if (exists)
        QVERIFY(QDir().mkpath(path(programFiles)));
    // The default is already in the box right after construction, so the state must be set before
    // the page is built.
    frmSecond page;
    QCOMPARE(page.txtInstallPath->text(), path(expected));
}

void tst_frmSecond::shortcutOptions_data()
{
    // Which folders exist: all-users programs, user's programs, all-users desktop, user's desktop.
    QTest::addColumn<QString>("folders");
    // Enabled options (a..f = StartAll, StartThis, StartNone, IconAll, IconThis, IconNone), then the chosen ones.
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("chosen");
    // Each group picks all users when that option is enabled, else this user, else none; the none
    // options stay enabled in every row. For example, "Pp-d" disables IconAll (d), so IconThis (e)
    // is chosen alongside StartAll (a).
    QTest::newRow("all there") << "PpDd"
                               << "abcdef"
                               << "ad";
    QTest::newRow("no all-users menu") << "-pDd"
                                       << "bcdef"
                                       << "bd";
    QTest::newRow("this platform: no all-users desktop") << "Pp-d"
                                                         << "abcef"
                                                         << "ae";
    QTest::newRow("none there") << "----"
                                << "cf"
                                << "cf";
    QTest::newRow("only the all-users ones") << "P-D-"
                                             << "acdf"
                                             << "ad";
}

void tst_frmSecond::shortcutOptions()
{
    QFETCH(QString, folders);
    QFETCH(QString, enabled);
    QFETCH(QString, chosen);
    InstallerState& state = InstallerState::instance();
    // Same order as the letters in the folders column, so folders.at(i) tells whether fields[i]
    // should exist.
    QString* fields[] = {&state.CommonProgramsFolder, &state.ProgramsFolder, &state.CommonDesktopFolder,
                         &state.DesktopFolder};
    // Odd slots (this user's folders) model absence as an empty field and even slots (all-users
    // folders) as a path never created, so both forms of "missing" are covered.
    for (int i = 0; i < 4; ++i) {
        // A missing folder is either an empty field or a path that does not exist.
        *fields[i] = i % 2 ? QString() : path(QStringLiteral("f%1").arg(i));
        if (folders.at(i) != '-') {
            *fields[i] = path(QStringLiteral("f%1").arg(i));
            QVERIFY(QDir().mkpath(*fields[i]));
        }
    }
    // Built only after the folders are in place, since the options are read straight after
    // construction.
    frmSecond page;
    const QList<QRadioButton*> options{page.optStartAllUsers, page.optStartThisUser, page.optStartNone,
                                       page.optIconAllUsers,  page.optIconThisUser,  page.optIconNone};
    QString isEnabled, isChosen;
    // Turns the six options into letters counted from 'a' in the listed order; for example,
    // enabled StartThis and IconNone give "bf".
    for (int i = 0; i < options.size(); ++i) {
        if (options.at(i)->isEnabled())
            isEnabled += QChar('a' + i);
        if (options.at(i)->isChecked())
            isChosen += QChar('a' + i);
    }
    QCOMPARE(isEnabled, enabled);
    QCOMPARE(isChosen, chosen);
}

void tst_frmSecond::continueWithoutPath()
{
    frmSecond page;
    page.show();
    page.txtInstallPath->setText(QString());
    QTest::mouseClick(page.cmdContinue, Qt::LeftButton);
    // MessageBox::history records each message shown, so exactly one warning must appear while the
    // page stays and frmThird is not loaded.
    QCOMPARE(MessageBox::history().size(), 1);
    QCOMPARE(MessageBox::history().first().text, QStringLiteral("Please select an Installation Folder"));
    QVERIFY(page.isVisible());
    QVERIFY(!FormRegistry::instance().isLoaded("frmThird"));
}

void tst_frmSecond::continueWithFolderThatCannotBeMade()
{
    // A plain file where a folder level should be makes that level and every level below it
    // impossible to create.
    setuptest::writeFile(path("afile"), "x");
    frmSecond page;
    page.show();
    page.txtInstallPath->setText(path("afile/sub"));
    const QString wanted = path("afile/sub/Chorewell");
    // The rule has already appended the product folder, and the error message names that full
    // path.
    QCOMPARE(page.txtInstallPath->text(), wanted);
    QTest::mouseClick(page.cmdContinue, Qt::LeftButton);
    QCOMPARE(MessageBox::history().size(), 1);
    QCOMPARE(MessageBox::history().first().text,
             "The folder " + wanted + " could not be created.\nPlease select another folder");
    QVERIFY(page.isVisible());
    // InstallPath is set only once the folder exists, so a failed Continue leaves it empty.
    QVERIFY(InstallerState::instance().InstallPath.isEmpty());
    // The levels that were tried stay recorded (the file in the way counted as a missing folder).
    QCOMPARE(InstallerState::instance().InstalledItems.paths(setup::InstalledItems::Folder),
             (QStringList{path("afile"), path("afile/sub"), wanted}));
    QVERIFY(!FormRegistry::instance().isLoaded("frmThird"));
}

void tst_frmSecond::continueCreatesFolderAndInstalls_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("new folder") << false;
    QTest::newRow("existing folder") << true;
}

void tst_frmSecond::continueCreatesFolderAndInstalls()
{
    QFETCH(bool, folderExists);
    // The install really runs: a package in the support folder and an existing desktop folder give
    // it something to copy and somewhere to put the desktop entry.
    InstallerState& state = InstallerState::instance();
    state.SupportFolder = path("package/Support");
    setuptest::writePackage(state.SupportFolder);
    state.DesktopFolder = path("Desktop");
    QVERIFY(QDir().mkpath(state.DesktopFolder));
    const QString target = path("apps/Chorewell");
    // Either the whole target or only its parent is made, so Continue must create the product
    // folder in the first row and find it already there in the second.
    QVERIFY(QDir().mkpath(folderExists ? target : path("apps")));

    auto* page = new frmSecond;
    page->show();
    // The user's choices; padding around the path is dropped.
    page->txtInstallPath->setText("  " + target);
    // The leading spaces do not trigger the rule, since the text already ends with the product
    // folder; they are dropped only on Continue.
    QCOMPARE(page->txtInstallPath->text(), "  " + target);
    page->optStartNone->setChecked(true);
    // This user's desktop option is expected to be the default here, so only the start-menu choice
    // is changed.
    QVERIFY(page->optIconThisUser->isChecked());

    QTimer watcher; // the completion message closes itself after two seconds; here at once
    watcher.setInterval(5);
    // Polling is needed because the message is modal and appears only while the click below is
    // still running. The timer keeps firing inside that modal loop and fires the message's own
    // timer once the message is the active modal widget.
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (auto* message = qobject_cast<setup::frmMessage*>(QApplication::activeModalWidget()))
            message->Timer1->start(0);
    });
    watcher.start();
    QTest::mouseClick(page->cmdContinue, Qt::LeftButton);

    // m_ended, from the fixture, must be set when the click returns, so the whole install ran
    // inside the click.
    QVERIFY(m_ended);
    QVERIFY(MessageBox::history().isEmpty());
    QCOMPARE(state.InstallPath, target);
    // The choices made above survive: no start-menu entry, and a desktop entry for this user only.
    QVERIFY(!state.StartMenuAllUsers && !state.StartMenuThisUser && !state.DesktopAllUsers && state.DesktopThisUser);
    QVERIFY(QFileInfo(target).isDir());
    const QStringList folders = state.InstalledItems.paths(setup::InstalledItems::Folder);
    // Only a folder the install created is recorded, and only once; an existing folder is left out
    // of the list.
    QCOMPARE(folders.contains(target), !folderExists);
    QCOMPARE(folders.count(target), folderExists ? 0 : 1);
    // The padding was trimmed in the box too, not just in InstallPath.
    QCOMPARE(page->txtInstallPath->text(), target);
    QVERIFY(!page->isVisible()); // the progress page took over
    // The log in the install folder and the .desktop file show that the copying and the desktop
    // shortcut both ran.
    QVERIFY(QFileInfo::exists(target + "/CHOREWELL-InstallLog.txt"));
    QVERIFY(QFileInfo::exists(state.DesktopFolder + "/Chorewell.desktop"));
}

frmBrowseFolders* tst_frmSecond::openBrowser(frmSecond* page)
{
    // The click returns nothing, so the browser is looked up through FormRegistry by its object
    // name.
    QTest::mouseClick(page->cmdBrowse, Qt::LeftButton);
    auto* browser = qobject_cast<frmBrowseFolders*>(FormRegistry::instance().find("frmBrowseFolders"));
    if (browser) {
        // The browser must belong to this page, must not block it as a modal dialog, and must be
        // on screen.
        if (browser->parentWidget() != page || browser->isModal() || !browser->isVisible())
            return nullptr;
    }
    return browser;
}

void tst_frmSecond::browserOpensOnDrivesCurrentFolder()
{
    QVERIFY(QDir().mkpath(path("work")));
    // The install path does not exist, so the browser has to fall back to the process's current
    // folder.
    QVERIFY(QDir::setCurrent(path("work")));
    frmSecond page;
    page.show();
    page.txtInstallPath->setText(path("not/yet/there"));
    frmBrowseFolders* browser = openBrowser(&page);
    QVERIFY(browser);
    QCOMPARE(browser->windowTitle(), QStringLiteral("Locate Folder"));
    QCOMPARE(browser->currentFolder(), path("work"));
    QCOMPARE(browser->txtFolder->text(), path("work"));
    QVERIFY(browser->Drive1->count() >= 1);
    // The selected drive entry's data is a prefix of the current folder, so the drive list points
    // at the root that contains it.
    QVERIFY(path("work").startsWith(browser->Drive1->currentData().toString()));
}

void tst_frmSecond::browserOpensOnExistingPath()
{
    QVERIFY(QDir().mkpath(path("apps/Chorewell")));
    frmSecond page;
    page.show();
    // An existing install path wins over the current folder as the starting point.
    page.txtInstallPath->setText(path("apps/Chorewell"));
    frmBrowseFolders* browser = openBrowser(&page);
    QVERIFY(browser);
    QCOMPARE(browser->currentFolder(), path("apps/Chorewell"));
}

void tst_frmSecond::browserNavigation()
{
    QVERIFY(QDir().mkpath(path("apps/Tools")));
    frmSecond page;
    page.show();
    frmBrowseFolders* browser = openBrowser(&page);
    QVERIFY(browser);
    // setCurrentFolder reports success, so the case stops early if the folder could not be listed.
    QVERIFY(browser->setCurrentFolder(path("apps")));
    // The path level by level, then the folders in it.
    QListWidgetItem* tools = nullptr;
    QListWidgetItem* parent = nullptr;
    // The list holds every level of the path and then the subfolders, so both the temporary folder
    // itself and apps/Tools must be found.
    for (int i = 0; i < browser->Dir1->count(); ++i) {
        const QString folder = frmBrowseFolders::folderOf(browser->Dir1->item(i));
        if (folder == path("apps/Tools"))
            tools = browser->Dir1->item(i);
        if (folder == m_dir->path())
            parent = browser->Dir1->item(i);
    }
    QVERIFY(tools && parent);
    // The list begins at the root level.
    QCOMPARE(frmBrowseFolders::folderOf(browser->Dir1->item(0)), QStringLiteral("/"));
    // A single click only highlights; a double click opens.
    const QPoint at = browser->Dir1->visualItemRect(tools).center();
    // Clicks go to the viewport at the item's centre, where real mouse input would land.
    QTest::mouseClick(browser->Dir1->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(browser->currentFolder(), path("apps"));
    QTest::mouseDClick(browser->Dir1->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(browser->currentFolder(), path("apps/Tools"));
    QCOMPARE(browser->txtFolder->text(), path("apps/Tools"));
    // Up again through the path.
    for (int i = 0; i < browser->Dir1->count(); ++i) {
        if (frmBrowseFolders::folderOf(browser->Dir1->item(i)) == m_dir->path())
            parent = browser->Dir1->item(i);
    }
    // Emitting itemActivated stands in for a double click or Enter on the parent level.
    emit browser->Dir1->itemActivated(parent);
    QCOMPARE(browser->currentFolder(), m_dir->path());
    // A folder that cannot be read leaves everything as it was.
    QVERIFY(!browser->setCurrentFolder(path("no/such")));
    QCOMPARE(browser->currentFolder(), m_dir->path());
}

void tst_frmSecond::browserAccept_data()
{
    QTest::addColumn<QString>("folder"); // relative to the temporary folder; "/" for the root
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");
    // Accepting applies the same product-folder rule as the path box: "Tools" becomes
    // "Tools/Chorewell", a folder already named "Chorewell" is kept, and lower-case "chorewell"
    // gets the folder appended.
    QTest::newRow("root") << "/"
                          << "button"
                          << "/Chorewell";
    QTest::newRow("folder") << "Tools"
                            << "button"
                            << "Tools/Chorewell";
    QTest::newRow("product folder") << "Tools/Chorewell"
                                    << "button"
                                    << "Tools/Chorewell";
    QTest::newRow("lower-case product folder") << "Tools/chorewell"
                                               << "button"
                                               << "Tools/chorewell/Chorewell";
    QTest::newRow("by the pop-up menu") << "Tools"
                                        << "menu"
                                        << "Tools/Chorewell";
}

void tst_frmSecond::browserAccept()
{
    QFETCH(QString, folder);
    QFETCH(QString, how);
    QFETCH(QString, expected);
    // The root row uses "/" itself, on which mkpath succeeds because it already exists; other rows
    // live under the temporary folder.
    const QString absolute = folder == "/" ? folder : path(folder);
    QVERIFY(QDir().mkpath(absolute));
    frmSecond page;
    page.show();
    frmBrowseFolders* browser = openBrowser(&page);
    QVERIFY(browser);
    QVERIFY(browser->setCurrentFolder(absolute));
    if (how == "menu") {
        // The menu entry is checked by its caption and then triggered directly, without opening
        // the menu.
        QCOMPARE(browser->mnuAccept->text(), QStringLiteral("Accept Folder"));
        browser->mnuAccept->trigger();
    } else {
        QTest::mouseClick(browser->cmdAccept, Qt::LeftButton);
    }
    // Only the root row's expected path starts with "/"; the others are joined to the temporary
    // folder.
    QCOMPARE(page.txtInstallPath->text(), expected.startsWith('/') ? expected : path(expected));
    // Polled, since the browser leaves the registry only after the event loop runs; the path
    // reached the page before that.
    QTRY_VERIFY(!FormRegistry::instance().isLoaded("frmBrowseFolders"));
}

void tst_frmSecond::browserCancelChangesNothing()
{
    frmSecond page;
    page.show();
    const QString before = page.txtInstallPath->text();
    frmBrowseFolders* browser = openBrowser(&page);
    QVERIFY(browser);
    // Moving away from the start folder lets a remembered folder show up on reopening.
    QVERIFY(browser->setCurrentFolder(m_dir->path()));
    QTest::mouseClick(browser->cmdCancel, Qt::LeftButton);
    QCOMPARE(page.txtInstallPath->text(), before);
    QTRY_VERIFY(!FormRegistry::instance().isLoaded("frmBrowseFolders"));
    // It keeps nothing between openings.
    browser = openBrowser(&page);
    QVERIFY(browser);
    // The new browser does not start from the folder the cancelled one was left in.
    QVERIFY(browser->currentFolder() != m_dir->path());
}

// "..." with a browser open brings that one forward instead of opening a second; the browser closes when the
// options page hands over to the installation.
void tst_frmSecond::oneBrowserAtATime()
{
    // A package is needed because the case ends by pressing Continue with a browser still open.
    InstallerState& state = InstallerState::instance();
    state.SupportFolder = path("package/Support");
    setuptest::writePackage(state.SupportFolder);
    QVERIFY(QDir().mkpath(path("apps")));
    auto* page = new frmSecond;
    page->show();
    page->txtInstallPath->setText(path("apps"));
    QPointer<frmBrowseFolders> first = openBrowser(page);
    QVERIFY(first);
    // The second click must reuse the open browser; forms are counted by object name because
    // find() would return only one.
    QTest::mouseClick(page->cmdBrowse, Qt::LeftButton);
    int browsers = 0;
    for (QWidget* form : FormRegistry::instance().loadedForms())
        browsers += form->objectName() == QLatin1String("frmBrowseFolders");
    QCOMPARE(browsers, 1);
    QVERIFY(first && first->isVisible());

    QTimer watcher; // the completion message closes itself after two seconds; here at once
    watcher.setInterval(5);
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (auto* message = qobject_cast<setup::frmMessage*>(QApplication::activeModalWidget()))
            message->Timer1->start(0);
    });
    watcher.start();
    QTest::mouseClick(page->cmdContinue, Qt::LeftButton);
    QVERIFY(m_ended);
    // The QPointer turns null if the browser was deleted, so either deleting or hiding it passes;
    // polled because closing may be deferred.
    QTRY_VERIFY(!first || !first->isVisible());
}

QTEST_MAIN(tst_frmSecond)
#include "tst_frmsecond.moc"
