#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

namespace cli {

// Exit statuses of the command line.
enum ExitStatus { Success = 0, Failure = 1, UsageFailure = 2 };

// Runs one command line (the arguments after the program's name) on the task file at taskFile: results go to
// out, reasons for failure to err, and "import -" reads in. Returns the exit status. Nothing it runs into
// escapes as an exception.
int run(const QStringList& arguments, const QString& taskFile, QIODevice& in, QIODevice& out, QIODevice& err);

} // namespace cli
