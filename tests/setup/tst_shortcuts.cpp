// Shortcuts (Desktop Entry files) and the install log: contents, quoting of awkward installation folders
// (checked with desktop-file-validate and by launching them through GLib), the shortcut sets of the four
// choices, and the log's exact text and grouping.
#include "platform/core/desktopentry.h"
#include "setup/engine/appfunctions.h"
#include "setup/engine/installerstate.h"
#include "setup/frmthird.h"
#include "setupfixture.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using setup::InstalledItems;
using setup::InstallerState;
namespace AppFunctions = setup::AppFunctions;

// Each slot starts from a reset InstallerState, with menu and desktop folders laid out inside a
// fresh temporary folder.
class tst_Shortcuts : public QObject {
    Q_OBJECT

private slots:
    void init();

    void shortcutText();
    void shortcutSuffix();
    void shortcutSuffixAsStartUpShortcut_data();
    void shortcutSuffixAsStartUpShortcut();
    void awkwardFolders_data();
    void awkwardFolders();
    void createIcons_data();
    void createIcons();
    void installLogForExampleLayout();
    void installLogGroupsByKind();
    void installLogReplacedAndFailuresQuiet();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    void makeSupport();

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_Shortcuts::init()
{
    InstallerState::reset();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    InstallerState& state = InstallerState::instance();
    state.FileSystem = std::make_shared<platform::FileSystem>();
    state.ProgramsFolder = path("home/.local/share/applications");
    state.CommonProgramsFolder = path("usr/local/share/applications");
    state.DesktopFolder = path("home/Desktop");
    // The shared-desktop folder is left empty, which is why the "desktop for all" row yields no
    // shortcut.
    state.CommonDesktopFolder = QString();
    for (const QString& folder : {state.ProgramsFolder, state.CommonProgramsFolder, state.DesktopFolder})
        QVERIFY(QDir().mkpath(folder));
}

// Each program file's content is its own name; only the files' existence matters to the log test.
void tst_Shortcuts::makeSupport()
{
    InstallerState& state = InstallerState::instance();
    state.SupportFolder = path("package/Support");
    // Support files are written only by the test that calls this.
    for (const QString& name : setuptest::ProgramFiles)
        setuptest::writeFile(AppFunctions::joinPath(state.SupportFolder, name), name.toUtf8());
}

void tst_Shortcuts::shortcutText()
{
    const QString link = path("Chorewell.desktop");
    // The call returns true on success; the later cases show false when the folder is missing or
    // the path is relative.
    QVERIFY(AppFunctions::MakeShortcut(link, "Chorewell", "/opt/Chorewell/Chorewell", 1,
                                       "/opt/Chorewell/ZerUduvozo.ico", "/opt/Chorewell"));
    // The exact text, in this key order, with no Comment line for this call.
    QCOMPARE(setuptest::readAll(link), QByteArray("[Desktop Entry]\n"
                                                  "Type=Application\n"
                                                  "Name=Chorewell\n"
                                                  "Exec=/opt/Chorewell/Chorewell\n"
                                                  "Icon=/opt/Chorewell/ZerUduvozo.ico\n"
                                                  "Path=/opt/Chorewell\n"
                                                  "Terminal=false\n"));
    // The shortcut file is also marked executable.
    QVERIFY(QFileInfo(link).isExecutable());
}

void tst_Shortcuts::shortcutSuffix()
{
    // ".desktop" is appended when the name lacks it.
    QVERIFY(AppFunctions::MakeShortcut(path("Uninstall Chorewell"), "Uninstaller", "/x/y", 1, "", "/x"));
    QVERIFY(QFileInfo::exists(path("Uninstall Chorewell.desktop")));
    // The suffix check ignores case, so ".DESKTOP" is not doubled.
    QVERIFY(AppFunctions::MakeShortcut(path("Upper.DESKTOP"), "d", "/x/y", 1, "", "/x"));
    QVERIFY(QFileInfo::exists(path("Upper.DESKTOP")));
    QVERIFY(!QFileInfo::exists(path("Upper.DESKTOP.desktop")));
    // No folder to write into, or a relative path: nothing is made.
    QVERIFY(!AppFunctions::MakeShortcut(path("no folder/Chorewell.desktop"), "d", "/x/y", 1, "", "/x"));
    QVERIFY(!AppFunctions::MakeShortcut("Chorewell.desktop", "d", "/x/y", 1, "", "/x"));
}

void tst_Shortcuts::shortcutSuffixAsStartUpShortcut_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("written");
    QTest::newRow("lnk") << "a.lnk"
                         << "a.lnk";
    QTest::newRow("upper LNK") << "a.LNK"
                               << "a.LNK";
    QTest::newRow("url") << "a.Url"
                         << "a.Url";
    QTest::newRow("other") << "a.txt"
                           << "a.txt.desktop";
}

// One rule for a shortcut's name, the start-up shortcut's: ".lnk" and ".url" are kept as they are.
void tst_Shortcuts::shortcutSuffixAsStartUpShortcut()
{
    QFETCH(QString, given);
    QFETCH(QString, written);
    QVERIFY(AppFunctions::MakeShortcut(path(given), "d", "/x/y", 1, "", "/x"));
    QVERIFY(QFileInfo(path(written)).isFile());
    // Exactly one file matches, so the name is never written both with and without an added
    // suffix.
    QCOMPARE(QDir(m_dir->path()).entryList({"a.*"}, QDir::Files), QStringList{written});
}

void tst_Shortcuts::awkwardFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << "Chorewell";
    QTest::newRow("spaces") << "My Programs/Chore well";
    QTest::newRow("double quote") << "say \"hi\"";
    QTest::newRow("single quote") << "it's";
    QTest::newRow("dollar") << "$HOME $(id) ${x}";
    QTest::newRow("backtick") << "`id`";
    QTest::newRow("percent") << "100% %f %u";
    QTest::newRow("backslash") << "back\\slash\\\\";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Prögramme Ωμέγα 日本");
    // Leading space plus ; | & < > * ? # ( ) ~ covers shell operators, globs and comment starts in
    // a single name.
    QTest::newRow("leading space and shell signs") << " a;b|c&d<e>f*g?h#i(j)k~l";
    QTest::newRow("everything") << QString::fromUtf8("a \"b\" 'c' $d `e` 50% f\\g é");
}

// Every shortcut passes desktop-file-validate and, started the way desktops start it, runs the right
// program in the installation folder with no arguments.
void tst_Shortcuts::awkwardFolders()
{
    QFETCH(QString, folder);
    const QString installPath = path("inst/") + folder;
    QVERIFY(QDir().mkpath(installPath));
    const QString report = path("report.txt");
    // The reporting program writes its working folder to report, so a correct Path= can be checked
    // after launch.
    const QString program = setuptest::writeReportingProgram(AppFunctions::joinPath(installPath, "Chorewell"), report);
    const QString link = path("menu/Chorewell.desktop");
    QVERIFY(QDir().mkpath(path("menu")));

    QVERIFY(AppFunctions::MakeShortcut(link, "Chorewell", program, 1,
                                       AppFunctions::joinPath(installPath, "ZerUduvozo.ico"), installPath));

    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    const QString gio = QStandardPaths::findExecutable("gio");
    // The skip comes after MakeShortcut, so creating the file is still checked on machines without
    // the tools.
    if (validate.isEmpty() || gio.isEmpty())
        QSKIP("desktop-file-validate and gio (desktop-file-utils, libglib2.0-bin) are needed here");
    QString output;
    QCOMPARE(setuptest::run(validate, {link}, &output), 0);
    // Empty output means not even a warning was printed.
    QVERIFY2(output.trimmed().isEmpty(), qPrintable(output));

    QCOMPARE(setuptest::run(gio, {"launch", link}, &output), 0);
    // gio returns before the started program finishes, so the test polls for the report.
    QTRY_VERIFY(QFileInfo::exists(report));
    // Exactly one line, equal to the installation folder, shows the program ran there.
    QCOMPARE(setuptest::readLines(report), QStringList{installPath});
}

void tst_Shortcuts::createIcons_data()
{
    QTest::addColumn<bool>("menuAll");
    QTest::addColumn<bool>("menuMine");
    QTest::addColumn<bool>("desktopAll");
    QTest::addColumn<bool>("desktopMine");
    QTest::addColumn<QStringList>("shortcuts"); // relative to the temporary folder, in order

    QTest::newRow("none") << false << false << false << false << QStringList{};
    // A menu choice gives the program and uninstall entries in a "Chorewell" subfolder; the
    // desktop gets only the program entry.
    QTest::newRow("menu for all, my desktop")
        << true << false << false << true
        << QStringList{"usr/local/share/applications/Chorewell/Chorewell.desktop",
                       "usr/local/share/applications/Chorewell/Uninstall Chorewell.desktop",
                       "home/Desktop/Chorewell.desktop"};
    QTest::newRow("my menu only") << false << true << false << false
                                  << QStringList{"home/.local/share/applications/Chorewell/Chorewell.desktop",
                                                 "home/.local/share/applications/Chorewell/"
                                                 "Uninstall Chorewell.desktop"};
    // This platform has no desktop for all users: nothing is made or recorded for it.
    QTest::newRow("desktop for all") << false << false << true << false << QStringList{};
}

void tst_Shortcuts::createIcons()
{
    QFETCH(bool, menuAll);
    QFETCH(bool, menuMine);
    QFETCH(bool, desktopAll);
    QFETCH(bool, desktopMine);
    QFETCH(QStringList, shortcuts);
    InstallerState& state = InstallerState::instance();
    state.InstallPath = path("inst/Chorewell");
    state.StartMenuAllUsers = menuAll;
    state.StartMenuThisUser = menuMine;
    state.DesktopAllUsers = desktopAll;
    state.DesktopThisUser = desktopMine;

    setup::frmThird page;
    page.CreateIcons();

    QStringList expected;
    for (const QString& shortcut : shortcuts) {
        expected.append(path(shortcut));
        QVERIFY2(QFileInfo(path(shortcut)).isFile(), qPrintable(shortcut));
    }
    // The recorded order is the menu entries first, then the desktop shortcut.
    QCOMPARE(state.InstalledItems.paths(InstalledItems::Shortcut), expected);
    // The menu folder "Chorewell" is created and recorded only for a menu choice.
    QCOMPARE(state.InstalledItems.paths(InstalledItems::Folder).size(), (menuAll ? 1 : 0) + (menuMine ? 1 : 0));
    // The all-users menu subfolder appears only when that choice is made; no other choice creates
    // it.
    QCOMPARE(QFileInfo::exists(path("usr/local/share/applications/Chorewell")), menuAll);
    if (menuAll) {
        // Index 1 is the uninstall entry in the expected list.
        const QString uninstall = setuptest::readAll(path(shortcuts.at(1)));
        QVERIFY(uninstall.contains("Name=Uninstall Chorewell\n"));
        QVERIFY(uninstall.contains("Comment=Uninstaller\n"));
        QVERIFY(uninstall.contains("Exec=" + path("inst/Chorewell/ChorewellUninstaller") + "\n"));
        QVERIFY(uninstall.contains("Icon=" + path("inst/Chorewell/Skull.ico") + "\n"));
        QVERIFY(uninstall.contains("Path=" + path("inst/Chorewell") + "\n"));
    }
}

// The log of a first installation into ".../Program Files/Chorewell" with menu entries for all users and a
// desktop shortcut for this user.
void tst_Shortcuts::installLogForExampleLayout()
{
    makeSupport();
    InstallerState& state = InstallerState::instance();
    // The parent already exists, so only the final "Chorewell" level is new, and the log lists
    // inst but not "Program Files".
    QVERIFY(QDir().mkpath(path("Program Files")));
    const QString inst = path("Program Files/Chorewell");
    AppFunctions::CreateFolderTree(inst); // the options page's Continue
    state.InstallPath = inst;
    state.StartMenuAllUsers = true;
    state.DesktopThisUser = true;

    setup::frmThird page;
    page.CopyProgramFiles();
    page.CreateIcons();
    AppFunctions::WriteInstallLog();

    const QString cp = state.CommonProgramsFolder;
    const QString dt = state.DesktopFolder;
    // The order is the INSTALLPATH line, program files in ProgramFiles order, shortcuts, then
    // folders: the installation folder, then the common menu subfolder.
    const QStringList lines{"INSTALLPATH=" + inst,
                            inst + "/Chorewell",
                            inst + "/CWL",
                            inst + "/ZerUduvozo.ico",
                            inst + "/ChorewellUninstaller",
                            inst + "/Skull.ico",
                            inst + "/Chorewell.mdb",
                            inst + "/chorewell-cli",
                            inst + "/chorewell-sync",
                            cp + "/Chorewell/Chorewell.desktop",
                            cp + "/Chorewell/Uninstall Chorewell.desktop",
                            dt + "/Chorewell.desktop",
                            inst,
                            cp + "/Chorewell"};
    // Every line ends in CRLF, including the last.
    QCOMPARE(QString::fromUtf8(setuptest::readAll(inst + "/CHOREWELL-InstallLog.txt")), lines.join("\r\n") + "\r\n");
}

// Grouping goes by the kind each item was recorded with, not by full stops in its name: programs have no
// suffix here and folders may have one.
void tst_Shortcuts::installLogGroupsByKind()
{
    InstallerState& state = InstallerState::instance();
    state.InstallPath = path("inst");
    QVERIFY(QDir().mkpath(state.InstallPath));
    // The items are recorded interleaved by kind, and the folder name contains a dot.
    AppFunctions::AddInstalledItem(path("home/.config.d"), InstalledItems::Folder);
    AppFunctions::AddInstalledItem(path("inst/CWL"), InstalledItems::File);
    AppFunctions::AddInstalledItem(path("menu/CHOREWELL.DESKTOP"), InstalledItems::Shortcut);
    AppFunctions::AddInstalledItem(path("inst/Chorewell.mdb"), InstalledItems::File);
    AppFunctions::AddInstalledItem(path("inst"), InstalledItems::Folder);

    AppFunctions::WriteInstallLog();

    // Files come first, then shortcuts, then folders, each group in recorded order, so ".config.d"
    // precedes inst. Splitting on '\n' makes a mismatch show line by line.
    QCOMPARE(setuptest::readAll(path("inst/CHOREWELL-InstallLog.txt")).split('\n'),
             QString("INSTALLPATH=%1\r\n%2\r\n%3\r\n%4\r\n%5\r\n%6\r\n")
                 .arg(path("inst"), path("inst/CWL"), path("inst/Chorewell.mdb"), path("menu/CHOREWELL.DESKTOP"),
                      path("home/.config.d"), path("inst"))
                 .toUtf8()
                 .split('\n'));
}

void tst_Shortcuts::installLogReplacedAndFailuresQuiet()
{
    InstallerState& state = InstallerState::instance();
    state.InstallPath = path("inst");
    QVERIFY(QDir().mkpath(state.InstallPath));
    const QString log = path("inst/CHOREWELL-InstallLog.txt");
    // The old log is longer than the new text, so a rewrite that fails to truncate would leave
    // trailing 'x' bytes.
    setuptest::writeFile(log, QByteArray(5000, 'x'));
    AppFunctions::WriteInstallLog();
    QCOMPARE(setuptest::readAll(log), ("INSTALLPATH=" + path("inst") + "\r\n").toUtf8());
    // A second write yields the same single line: the log is replaced each time, never appended
    // to.
    AppFunctions::WriteInstallLog();
    QCOMPARE(setuptest::readAll(log), ("INSTALLPATH=" + path("inst") + "\r\n").toUtf8());

    // An installation folder that is not there: no log, no failure.
    state.InstallPath = path("gone");
    AppFunctions::WriteInstallLog();
    QVERIFY(!QFileInfo::exists(path("gone")));
    // A missing file is ignored without error.
    AppFunctions::DeleteFileQuietly(path("gone/x"));
    AppFunctions::DeleteFileQuietly(path("inst")); // a folder is left alone
    QVERIFY(QFileInfo(path("inst")).isDir());
}

QTEST_MAIN(tst_Shortcuts)
#include "tst_shortcuts.moc"
