#pragma once

#include "setup/engine/clswaitabletimer.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Small helpers for the installer tests: files and executable scripts in a temporary folder.
namespace setuptest {

// The program files of the package, in the order Setup installs them.
inline const QStringList ProgramFiles{"Chorewell", "CWL",           "ZerUduvozo.ico", "ChorewellUninstaller",
                                      "Skull.ico", "Chorewell.mdb", "chorewell-cli",  "chorewell-sync"};

// Fills a package's Support folder with the program files, each holding its own name.
void writePackage(const QString& supportFolder);

// Writes a file (creating its folder) with the given bytes; returns its path.
QString writeFile(const QString& path, const QByteArray& contents);

// Writes an executable /bin/sh script that appends each of its arguments as a line to logPath; returns its path.
QString writeRecordingScript(const QString& path, const QString& logPath);

// The lines of a text file (empty list when missing).
QStringList readLines(const QString& path);

// Processor time this process has used, in milliseconds.
double cpuMilliseconds();

} // namespace setuptest

namespace setuptest {

// Writes an executable /bin/sh script that, when run, writes its working folder and then each argument as
// lines to logPath (replacing it); returns its path.
QString writeReportingProgram(const QString& path, const QString& logPath);

// Runs a program with arguments and returns its exit code (-1 when it could not start); output in *output.
int run(const QString& program, const QStringList& arguments, QString* output = nullptr);

// The bytes of a file.
QByteArray readAll(const QString& path);

} // namespace setuptest

namespace setuptest {

// Pauses that take no time but still let events run, and remember what was asked.
class InstantTimer : public setup::clsWaitableTimer {
public:
    QList<int> waits;
    void Wait(int MilliSeconds) override;
};

// The set-up the wizard's page tests share. setUpWizard() (from init()): a fresh InstallerState with the real file
// system and an instant timer, a temporary folder, Setup's own folder "package" inside it, the end of Setup
// recorded in m_ended, message boxes captioned "Setup" and answered at once with none recorded yet.
// tearDownWizard() (from cleanup()): every window unloaded and those seams back at rest.
class WizardTest {
protected:
    std::unique_ptr<QTemporaryDir> m_dir;
    bool m_ended = false;

    QString path(const QString& name) const { return m_dir->filePath(name); }

    bool setUpWizard();
    void tearDownWizard();
};

} // namespace setuptest
