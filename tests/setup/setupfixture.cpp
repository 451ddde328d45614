/*
 * Helpers for the installer tests that write files and small /bin/sh scripts, read them back, run
 * programs and measure processor time, plus the shared wizard fixture. The recording script
 * appends every argument and then "ran", so a log keeps one block per run; the reporting program
 * writes to a ".part" file and renames it, so a test polling for the report only ever sees a
 * complete one. setUpWizard() must come before path(), because it creates the temporary folder;
 * tearDownWizard() unloads the forms and resets the hooks it set.
 */
#include "setupfixture.h"

#include "platform/core/filesystem.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/messagebox.h"
#include "setup/engine/appfunctions.h"
#include "setup/engine/installerstate.h"
#include "setup/engine/specialfolders.h"
#include "setup/startchecks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ctime>

namespace setuptest {

QString writeFile(const QString& path, const QByteArray& contents)
{
    // mkpath creates every missing parent, so nested paths such as "a/b/c.txt" work in an empty
    // folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(contents);
    return path;
}

void writePackage(const QString& supportFolder)
{
    for (const QString& name : ProgramFiles)
        writeFile(supportFolder + QLatin1Char('/') + name, name.toUtf8());
}

QString writeRecordingScript(const QString& path, const QString& logPath)
{
    QString quotedLog = logPath;
    // Inside single quotes a quote is written as '\'' (close, escaped quote, reopen), so "it's"
    // becomes it'\''s within the script.
    quotedLog.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    writeFile(path, QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1'; done\n"
                                   "printf 'ran\\n' >> '%1'\n")
                        .arg(quotedLog)
                        .toUtf8());
    // Execute bits let the script be started directly through its #! line.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return path;
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The final newline leaves one empty piece after splitting, so "a\nb\n" gives ["a", "b"] and
    // not three lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

double cpuMilliseconds()
{
    timespec ts{};
    // CLOCK_PROCESS_CPUTIME_ID counts processor time of the whole process, not wall time, so
    // waiting does not add to it; tv_sec 1 and tv_nsec 500000000 give 1500.0.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

} // namespace setuptest

#include <QProcess>

namespace setuptest {

QString writeReportingProgram(const QString& path, const QString& logPath)
{
    QString quotedLog = logPath;
    quotedLog.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    // The braces send pwd and the arguments into one redirect; mv then swaps the whole report into
    // place at once.
    writeFile(path, QStringLiteral("#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '%1.part'\n"
                                   "mv '%1.part' '%1'\n")
                        .arg(quotedLog)
                        .toUtf8());
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    return path;
}

int run(const QString& program, const QStringList& arguments, QString* output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A program that does not start, or runs past 30 seconds, yields -1 and its output is not
    // read.
    if (!process.waitForStarted() || !process.waitForFinished(30000))
        return -1;
    if (output)
        *output = QString::fromUtf8(process.readAll());
    // A crash counts as -1 even if an exit code is available.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace setuptest

namespace setuptest {

void InstantTimer::Wait(int MilliSeconds)
{
    // Records the request instead of sleeping; processing events keeps queued work moving as a
    // real wait would.
    waits.append(MilliSeconds);
    QCoreApplication::processEvents();
}

bool WizardTest::setUpWizard()
{
    // Resetting first keeps state from the previous test out of this one.
    setup::InstallerState::reset();
    m_dir = std::make_unique<QTemporaryDir>();
    setup::InstallerState& state = setup::InstallerState::instance();
    state.FileSystem = std::make_shared<platform::FileSystem>();
    state.WaitTimer = std::make_shared<InstantTimer>();
    setup::AppFunctions::setSetupFolder(path(QStringLiteral("package")));
    m_ended = false;
    // The hook captures this; tearDownWizard sets it back to nullptr.
    setup::AppFunctions::setEndSetup([this] { m_ended = true; });
    platform::MessageBox::setApplicationTitle(QStringLiteral("Setup"));
    // Auto-answering keeps message boxes from blocking the test.
    platform::MessageBox::setAutoAnswer(true);
    platform::MessageBox::clearHistory();
    return m_dir->isValid();
}

void WizardTest::tearDownWizard()
{
    for (QWidget* form : platform::FormRegistry::instance().loadedForms())
        delete form;
    setup::AppFunctions::setEndSetup(nullptr);
    setup::AppFunctions::setSetupFolder(QString());
    platform::MessageBox::setAutoAnswer(false);
}

} // namespace setuptest
