// The uninstaller over an installation made by Setup's own steps: what it removes, the database question,
// a second run, and the log lines it must refuse.
#include "../setup/setupfixture.h"
#include "platform/gui/messagebox.h"
#include "setup/engine/appfunctions.h"
#include "setup/engine/installerstate.h"
#include "setup/frmthird.h"
#include "uninstaller/uninstaller.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using platform::MessageBox;
using setup::InstallerState;
namespace AppFunctions = setup::AppFunctions;

class tst_Uninstaller : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void removesAllButDatabaseOnNoThenAllOnYes();
    void refusedLines_data();
    void refusedLines();
    void foreignLogRefusedWhole_data();
    void foreignLogRefusedWhole();
    void otherInstallationsRegistrationKept();
    void serviceFileOfAwkwardFolder();
    void linksLeadingOutOfTheInstallation_data();
    void linksLeadingOutOfTheInstallation();
    void databaseQuestionDefaultsToNo();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString inst() const { return path("inst/Chorewell"); }
    void install();
    uninstall::Uninstaller::Result uninstallNow();
    QStringList allFiles() const;
    void appendToLog(const QString& line);

    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_home;
};

void tst_Uninstaller::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_home = qgetenv("HOME");
    qputenv("HOME", path("home").toUtf8());
    MessageBox::clearHistory();
    MessageBox::setAutoAnswer(false);
    install();
}

void tst_Uninstaller::cleanup()
{
    qputenv("HOME", m_home);
    MessageBox::setAutoAnswer(false);
}

// A first installation with menu entries for this user (the menu folders are new) and a desktop shortcut,
// plus the registration and log-on entry CWL writes for itself.
void tst_Uninstaller::install()
{
    InstallerState::reset();
    InstallerState& state = InstallerState::instance();
    state.FileSystem = std::make_shared<platform::FileSystem>();
    state.SupportFolder = path("package/Support");
    for (const QString& name : setuptest::ProgramFiles)
        setuptest::writeFile(state.SupportFolder + "/" + name, name.toUtf8());
    state.ProgramsFolder = path("home/.local/share/applications");
    state.DesktopFolder = path("home/Desktop");
    QVERIFY(QDir().mkpath(path("home/.local/share")));
    QVERIFY(QDir().mkpath(state.DesktopFolder));
    QVERIFY(QDir().mkpath(path("inst")));
    AppFunctions::CreateFolderTree(inst());
    state.InstallPath = inst();
    state.StartMenuThisUser = true;
    state.DesktopThisUser = true;
    setup::frmThird page;
    page.CopyProgramFiles();
    page.CreateIcons();
    AppFunctions::WriteInstallLog();

    setuptest::writeFile(path("home/.local/share/dbus-1/services/com.vantrey.CWL.service"),
                         "[D-BUS Service]\nName=com.vantrey.CWL\nExec=" + inst().toUtf8() + "/CWL\n");
    setuptest::writeFile(path("home/.config/autostart/Chorewell.desktop"),
                         "[Desktop Entry]\nType=Application\nName=Chorewell\nExec=" + inst().toUtf8() + "/Chorewell\n");
    // Something of the user's beside the installation's folders.
    setuptest::writeFile(path("home/Desktop/notes.txt"), "mine");
}

uninstall::Uninstaller::Result tst_Uninstaller::uninstallNow()
{
    uninstall::Uninstaller uninstaller(inst(), path("home/.local/share"), path("home/.config"));
    return uninstaller.run();
}

QStringList tst_Uninstaller::allFiles() const
{
    QStringList files;
    QDirIterator it(m_dir->path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(m_dir->path()).relativeFilePath(it.next()));
    files.sort();
    return files;
}

void tst_Uninstaller::appendToLog(const QString& line)
{
    QFile log(inst() + "/CHOREWELL-InstallLog.txt");
    QVERIFY(log.open(QIODevice::Append));
    log.write((line + "\r\n").toUtf8());
}

void tst_Uninstaller::removesAllButDatabaseOnNoThenAllOnYes()
{
    const QStringList packageAndHome{"home",
                                     "home/.config",
                                     "home/.config/autostart",
                                     "home/.local",
                                     "home/.local/share",
                                     "home/.local/share/dbus-1",
                                     "home/.local/share/dbus-1/services",
                                     "home/Desktop",
                                     "home/Desktop/notes.txt",
                                     "inst",
                                     "package",
                                     "package/Support"};
    QStringList packageFiles;
    for (const QString& f : QDir(path("package/Support")).entryList(QDir::Files))
        packageFiles.append("package/Support/" + f);

    MessageBox::setNextAnswer(MessageBox::No);
    uninstall::Uninstaller::Result result = uninstallNow();
    QVERIFY(result.logFound);
    QVERIFY(result.refused.isEmpty());
    QVERIFY(result.databaseKept);
    QCOMPARE(MessageBox::history().size(), 1);
    QCOMPARE(MessageBox::history().first().buttons, MessageBox::YesNo);
    QVERIFY(MessageBox::history().first().text.contains(inst() + "/Chorewell.mdb"));
    QStringList expected = packageAndHome + packageFiles;
    expected << "inst/Chorewell"
             << "inst/Chorewell/Chorewell.mdb"
             << "inst/Chorewell/CHOREWELL-InstallLog.txt"
             << "inst/Chorewell/ChorewellUninstaller";
    expected.sort();
    QCOMPARE(allFiles(), expected);
    QCOMPARE(setuptest::readAll(inst() + "/Chorewell.mdb"), QByteArray("Chorewell.mdb"));

    // Again, now saying Yes: the database, the log and the folder go.
    MessageBox::setNextAnswer(MessageBox::Yes);
    result = uninstallNow();
    QVERIFY(result.logFound);
    QVERIFY(!result.databaseKept);
    expected = packageAndHome + packageFiles;
    expected.sort();
    QCOMPARE(allFiles(), expected);

    // A third run finds nothing to do and touches nothing.
    MessageBox::clearHistory();
    result = uninstallNow();
    QVERIFY(!result.logFound);
    QVERIFY(result.removed.isEmpty());
    QVERIFY(MessageBox::history().isEmpty());
    QCOMPARE(allFiles(), expected);
}

void tst_Uninstaller::refusedLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("survivor"); // relative to the temporary folder; must still exist afterwards

    QTest::newRow("root") << "/"
                          << "";
    QTest::newRow("outside file") << "@/outside/data.txt"
                                  << "outside/data.txt";
    QTest::newRow("dot-dot out of the folder") << "@/inst/Chorewell/../../outside/data.txt"
                                               << "outside/data.txt";
    QTest::newRow("relative") << "outside/data.txt"
                              << "outside/data.txt";
    QTest::newRow("outside folder with files") << "@/outside"
                                               << "outside/data.txt";
    QTest::newRow("empty outside folder") << "@/outside/empty"
                                          << "outside/empty";
    QTest::newRow("foreign shortcut") << "@/home/Desktop/Other.desktop"
                                      << "home/Desktop/Other.desktop";
    QTest::newRow("home itself") << "@/home"
                                 << "home";
    QTest::newRow("binary garbage") << QString::fromLatin1("\x01\x02/\x7f") << "";
}

// Hand-edited lines that point outside the installation are refused, and the rest still goes.
void tst_Uninstaller::refusedLines()
{
    QFETCH(QString, line);
    QFETCH(QString, survivor);
    line.replace("@", m_dir->path());
    setuptest::writeFile(path("outside/data.txt"), "keep");
    QVERIFY(QDir().mkpath(path("outside/empty")));
    setuptest::writeFile(path("home/Desktop/Other.desktop"),
                         "[Desktop Entry]\nType=Application\nName=O\nExec=/usr/bin/true\n");
    appendToLog(line);

    MessageBox::setNextAnswer(MessageBox::Yes);
    const uninstall::Uninstaller::Result result = uninstallNow();

    QCOMPARE(result.refused, QStringList{line});
    QVERIFY(result.message.contains(line));
    if (!survivor.isEmpty())
        QVERIFY2(QFileInfo::exists(path(survivor)), qPrintable(survivor));
    QVERIFY(!QFileInfo::exists(inst()));
    QVERIFY(!QFileInfo::exists(path("home/Desktop/Chorewell.desktop")));
}

void tst_Uninstaller::foreignLogRefusedWhole_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no first line") << QByteArray("/tmp/x\r\n");
    QTest::newRow("root") << QByteArray("INSTALLPATH=/\r\n/etc/passwd\r\n");
    QTest::newRow("another folder") << QByteArray("INSTALLPATH=@/outside\r\n@/outside/data.txt\r\n");
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
}

void tst_Uninstaller::foreignLogRefusedWhole()
{
    QFETCH(QByteArray, log);
    log.replace("@", m_dir->path().toUtf8());
    setuptest::writeFile(path("outside/data.txt"), "keep");
    setuptest::writeFile(inst() + "/CHOREWELL-InstallLog.txt", log);
    const QStringList before = allFiles();

    const uninstall::Uninstaller::Result result = uninstallNow();

    QVERIFY(!result.logFound);
    QVERIFY(result.removed.isEmpty());
    QCOMPARE(allFiles(), before);
    QVERIFY(MessageBox::history().isEmpty());
}

void tst_Uninstaller::otherInstallationsRegistrationKept()
{
    const QString service = path("home/.local/share/dbus-1/services/com.vantrey.CWL.service");
    setuptest::writeFile(service, "[D-BUS Service]\nName=com.vantrey.CWL\nExec=/opt/Chorewell/CWL\n");
    MessageBox::setNextAnswer(MessageBox::Yes);
    uninstallNow();
    QVERIFY(QFileInfo::exists(service));
    QVERIFY(!QFileInfo::exists(path("home/.config/autostart/Chorewell.desktop")));
    QVERIFY(!QFileInfo::exists(inst()));
}

// CWL writes its service file as dbus-daemon reads it: the path in single quotes, a quote inside as '\'', and
// the file's string escapes over that (a backslash doubled).
void tst_Uninstaller::serviceFileOfAwkwardFolder()
{
    const QString folder = path("odd/it's a \\s $x");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::rename(inst(), folder + "/Chorewell"));
    QString log = QString::fromUtf8(setuptest::readAll(folder + "/Chorewell/CHOREWELL-InstallLog.txt"));
    log.replace(inst(), folder + "/Chorewell");
    setuptest::writeFile(folder + "/Chorewell/CHOREWELL-InstallLog.txt", log.toUtf8());
    QString quoted = folder + "/Chorewell/CWL";
    quoted.replace("'", "'\\''");
    quoted.replace("\\", "\\\\");
    const QString service = path("home/.local/share/dbus-1/services/com.vantrey.CWL.service");
    setuptest::writeFile(service, "[D-BUS Service]\nName=com.vantrey.CWL\nExec='" + quoted.toUtf8() + "'\n");

    MessageBox::setNextAnswer(MessageBox::Yes);
    uninstall::Uninstaller uninstaller(folder + "/Chorewell", path("home/.local/share"), path("home/.config"));
    const uninstall::Uninstaller::Result result = uninstaller.run();
    QVERIFY(result.logFound);
    QVERIFY(!QFileInfo::exists(service));
    QVERIFY(!QFileInfo::exists(folder + "/Chorewell"));
}

void tst_Uninstaller::linksLeadingOutOfTheInstallation_data()
{
    QTest::addColumn<QString>("link");   // made in the installation folder
    QTest::addColumn<QString>("target"); // where it points, relative to the temporary folder
    QTest::addColumn<QString>("line");   // the log line, relative to the installation folder
    QTest::addColumn<QString>("survivor");
    QTest::addColumn<bool>("refused");
    QTest::newRow("file through a folder link") << "linked"
                                                << "outside"
                                                << "linked/data.txt"
                                                << "outside/data.txt" << true;
    QTest::newRow("folder through a folder link") << "linked"
                                                  << "outside"
                                                  << "linked/empty"
                                                  << "outside/empty" << true;
    QTest::newRow("file through a link at home") << "home link"
                                                 << "home"
                                                 << "home link/important.txt"
                                                 << "home/important.txt" << true;
    QTest::newRow("the link itself goes as a link") << "linked"
                                                    << "outside"
                                                    << "linked"
                                                    << "outside/data.txt" << false;
}

// A log line that leaves the installation through a symbolic link is refused: every folder of the path is
// resolved before it is compared. A link that the log names is removed as a link.
void tst_Uninstaller::linksLeadingOutOfTheInstallation()
{
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(QString, line);
    QFETCH(QString, survivor);
    QFETCH(bool, refused);
    setuptest::writeFile(path("outside/data.txt"), "keep");
    QVERIFY(QDir().mkpath(path("outside/empty")));
    setuptest::writeFile(path("home/important.txt"), "keep");
    QVERIFY(QFile::link(path(target), inst() + "/" + link));
    line = inst() + "/" + line;
    appendToLog(line);

    MessageBox::setNextAnswer(MessageBox::Yes);
    const uninstall::Uninstaller::Result result = uninstallNow();

    QVERIFY2(QFileInfo::exists(path(survivor)), qPrintable(survivor));
    QVERIFY(QFileInfo(path(target)).isDir());
    QCOMPARE(result.refused, refused ? QStringList{line} : QStringList{});
    QCOMPARE(result.message.contains(line), refused);
    QCOMPARE(result.removed.contains(line), !refused);
    QCOMPARE(QFileInfo(inst() + "/" + link).isSymLink(), refused);
    QVERIFY(!QFileInfo::exists(path("home/Desktop/Chorewell.desktop")));
}

// Return on the question keeps the user's tasks: No is its default button.
void tst_Uninstaller::databaseQuestionDefaultsToNo()
{
    MessageBox::setNextAnswer(MessageBox::Yes);
    uninstallNow();
    QCOMPARE(MessageBox::history().size(), 1);
    QCOMPARE(MessageBox::history().first().defaultButton, MessageBox::No);

    // The real box, answered with Return.
    install();
    MessageBox::clearHistory();
    bool returnPressed = false;
    QTimer watcher;
    watcher.setInterval(5);
    connect(&watcher, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            watcher.stop();
            returnPressed = true;
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    watcher.start();
    const uninstall::Uninstaller::Result result = uninstallNow();
    QVERIFY(returnPressed);
    QVERIFY(result.databaseKept);
    QCOMPARE(setuptest::readAll(inst() + "/Chorewell.mdb"), QByteArray("Chorewell.mdb"));
}

QTEST_MAIN(tst_Uninstaller)
#include "tst_uninstaller.moc"
