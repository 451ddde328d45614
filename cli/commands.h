#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

namespace cli {

// Exit statuses of the command line.
enum ExitStatus { Success = 0, Failure = 1, UsageFailure = 2 };

struct Command;

// Runs "sync" once its command line has been checked: arguments are the whole command line, for a program that
// hands it on. chorewell-cli hands it to chorewell-sync, which runs the sync itself, so the network and the secret
// service cost the other commands nothing at start. Exceptions it throws are reported as the other commands'.
using SyncRunner = std::function<int(const Command& command, const QStringList& arguments, const QString& taskFile,
                                     QIODevice& in, QIODevice& out, QIODevice& err)>;
void setSyncRunner(SyncRunner runner);

// Runs one command line (the arguments after the program's name) on the task file at taskFile: results go to
// out, reasons for failure to err, and "import -" reads in. Returns the exit status. Nothing it runs into
// escapes as an exception.
int run(const QStringList& arguments, const QString& taskFile, QIODevice& in, QIODevice& out, QIODevice& err);

} // namespace cli
