/*
 * Tests the launcher's pieces that need no session bus: opening its file under XDG_RUNTIME_DIR,
 * finding companion programs beside it or in lib/chorewell next to its bin folder, and handing
 * command-line arguments to chorewell-cli. Each case builds its own layout inside a QTemporaryDir.
 * The first two tests call launcher functions directly, and the third runs a copy of the built
 * launcher as a child process. The helpers in the anonymous namespace return false or an empty
 * array on any failure, so the QVERIFY around them stops a case whose setup broke.
 */
#include "launcher/launcher.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Contents of a file outside the runtime folder; every row checks it is unchanged, so no write of
// the launcher's reached it through a planted link.
const QByteArray Precious = "another file's contents\n";

// True only when the file opened and every byte went in; WriteOnly truncates a file already there.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Gives an empty array both for an empty file and for one that cannot be opened.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the parent folders first, then leaves only owner read, write and execute; a file without
// the execute bit is not found, as the "bin, not executable" row shows.
bool makeProgram(const QString& path, const QByteArray& script)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeFile(path, script) &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// The launcher's own pieces that need no session bus; its talk with CWL is proven by the whole-program tests.
class TestLauncher : public QObject {
    Q_OBJECT

private slots:
    // The launcher's file in the runtime folder: only ever a plain file of ours in a private folder of ours, so
    // another user can neither point our writes elsewhere nor plant something in our way.
    void runtimeFileIsOnlyOurOwnPlainFile_data()
    {
        // planted names what is put at the file's path, or done to the runtime folder, before the
        // call; opens says whether a descriptor must come back.
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("opens");
        QTest::newRow("nothing there yet") << QString() << true;
        QTest::newRow("an old file of ours") << QStringLiteral("old file") << true;
        QTest::newRow("a link to another file") << QStringLiteral("link") << false;
        QTest::newRow("a link to nothing yet") << QStringLiteral("dangling link") << false;
        QTest::newRow("a folder") << QStringLiteral("folder") << false;
        // The runtime folder gets mode 0777 below, writable by anyone, and must then be refused.
        QTest::newRow("runtime folder open to others") << QStringLiteral("open folder") << false;
        // XDG_RUNTIME_DIR is unset for this row, and the open must fail rather than go elsewhere.
        QTest::newRow("no runtime folder") << QStringLiteral("no runtime folder") << false;
    }

    void runtimeFileIsOnlyOurOwnPlainFile()
    {
        QFETCH(QString, planted);
        QFETCH(bool, opens);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString runtime = root.filePath(QStringLiteral("run"));
        QVERIFY(QDir().mkpath(runtime));
        // 0700, owner only, as the rows that open need it.
        QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
        const QString victim = root.filePath(QStringLiteral("victim"));
        QVERIFY(writeFile(victim, Precious));
        const QString path = runtime + QStringLiteral("/chorewell-test.log");
        // Target of the dangling link: if the launcher followed the link when creating the file,
        // this file would appear.
        const QString missing = root.filePath(QStringLiteral("created-through-a-link"));

        if (planted == QLatin1String("old file"))
            QVERIFY(writeFile(path, "yesterday's complaints\n"));
        else if (planted == QLatin1String("link"))
            QVERIFY(QFile::link(victim, path));
        else if (planted == QLatin1String("dangling link"))
            QVERIFY(QFile::link(missing, path));
        else if (planted == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (planted == QLatin1String("open folder"))
            QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0777) == 0);

        // Saved and put back right after the call, so the rest of the run sees the environment as
        // it was.
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        if (planted == QLatin1String("no runtime folder"))
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        const int fd = launcher::openRuntimeFile("chorewell-test.log");
        qputenv("XDG_RUNTIME_DIR", saved);

        // The victim and the missing target are checked even when the open was refused, since a
        // refusal that came after following the link could still have done harm.
        QCOMPARE(fd >= 0, opens);
        QCOMPARE(readFile(victim), Precious);
        QVERIFY(!QFileInfo::exists(missing));
        if (fd < 0)
            return;
        // Writing through the descriptor and reading back by path shows it is the file at the path
        // itself, and that an old file was truncated: only "now" remains of yesterday's line.
        QVERIFY(::write(fd, "now\n", 4) == 4);
        ::close(fd);
        QCOMPARE(readFile(path), QByteArray("now\n"));
        // lstat does not follow links, so this looks at what is at the path itself.
        struct stat info {};
        QVERIFY(::lstat(QFile::encodeName(path).constData(), &info) == 0);
        // Mode checked only for a newly made file; an old file keeps the mode it was written with.
        if (planted.isEmpty())
            QCOMPARE(int(info.st_mode & 0777), 0600);
    }

    // Beside the launcher (a per-user installation), else where the Debian package puts it.
    void companionProgramsAreFound_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("found");
        QTest::newRow("beside the launcher") << QStringLiteral("bin") << true;
        QTest::newRow("Debian layout") << QStringLiteral("lib/chorewell") << true;
        QTest::newRow("nowhere") << QString() << false;
        // A plain file without the execute bit does not count as the program.
        QTest::newRow("beside but not a program") << QStringLiteral("bin, not executable") << false;
        // A folder named CWL does not count either, though a folder has execute bits.
        QTest::newRow("a folder of its name") << QStringLiteral("bin, a folder") << false;
    }

    void companionProgramsAreFound()
    {
        QFETCH(QString, place);
        QFETCH(bool, found);
        QTemporaryDir root;
        const QString bin = root.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        QString expected;
        if (place == QLatin1String("bin") || place == QLatin1String("lib/chorewell")) {
            // expected is root/bin/CWL or root/lib/chorewell/CWL, yet findProgram gets only the
            // bin folder, so the second is found from it.
            expected = root.filePath(place + QStringLiteral("/CWL"));
            QVERIFY(makeProgram(expected, "#!/bin/sh\n"));
        } else if (place == QLatin1String("bin, not executable")) {
            QVERIFY(writeFile(bin + QStringLiteral("/CWL"), "#!/bin/sh\n"));
        } else if (place == QLatin1String("bin, a folder")) {
            QVERIFY(QDir().mkpath(bin + QStringLiteral("/CWL")));
        }
        // An empty string means nothing was found.
        const std::string path = launcher::findProgram(QFile::encodeName(bin).toStdString(), "CWL");
        QCOMPARE(!path.empty(), found);
        // Compared by canonical path, so a path that reaches the same file another way, such as
        // through bin/.., still matches.
        if (found)
            QCOMPARE(QFileInfo(QString::fromStdString(path)).canonicalFilePath(),
                     QFileInfo(expected).canonicalFilePath());
    }

    // Any argument makes the launcher the command line: chorewell-cli gets exactly the same arguments, with
    // nothing between them and it that would split or expand them.
    void argumentsGoToTheCommandLineProgram_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("beside the launcher") << QStringLiteral("bin");
        QTest::newRow("Debian layout") << QStringLiteral("lib/chorewell");
        // No chorewell-cli anywhere: the launcher must say so on stderr and end with status 1.
        QTest::newRow("missing") << QString();
    }

    void argumentsGoToTheCommandLineProgram()
    {
        QFETCH(QString, place);
        QTemporaryDir root;
        const QString launcherPath = root.filePath(QStringLiteral("bin/Chorewell"));
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("bin"))));
        // A copy of the built launcher inside the temporary bin folder, so it looks for its
        // companions there.
        QVERIFY(QFile::copy(QStringLiteral(LAUNCHER_EXECUTABLE), launcherPath));
        if (!place.isEmpty()) {
            // The script prints each argument it got in brackets, one per line, and ends with 3,
            // so the output shows each argument's exact bounds and the status shows the launcher
            // passes the program's own on.
            QVERIFY(makeProgram(root.filePath(place + QStringLiteral("/chorewell-cli")),
                                "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\nexit 3\n"));
        }
        // Double spaces, a semicolon, a command substitution and a glob, any of which a shell in
        // between would split, run or expand; the last argument is empty and must still arrive, as
        // "[]".
        const QStringList arguments{QStringLiteral("add"), QStringLiteral("two  words; $(rm -rf /) *"),
                                    QStringLiteral("--due"), QString()};
        QProcess launcher;
        launcher.start(launcherPath, arguments);
        QVERIFY(launcher.waitForFinished(10000));
        const QString output = QString::fromLocal8Bit(launcher.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(launcher.readAllStandardError());
        if (place.isEmpty()) {
            QCOMPARE(launcher.exitCode(), 1);
            QVERIFY2(errors.contains(QStringLiteral("chorewell-cli is missing")), qPrintable(errors));
            QVERIFY(output.isEmpty());
            return;
        }
        QCOMPARE(launcher.exitCode(), 3);
        // Four lines for four arguments, each as given.
        QCOMPARE(output, QStringLiteral("[add]\n[two  words; $(rm -rf /) *]\n[--due]\n[]\n"));
    }
};

// No GUI application: these pieces need only a core application.
QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
