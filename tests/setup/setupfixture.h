#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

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
