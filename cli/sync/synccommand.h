#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

namespace cli {
struct Command;
}

namespace clisync {

// Runs "sync" (one sync of the task file with the saved account; prints "N sent, M received, K conflicts") or
// "sync --setup URL USER" (reads the password from in, finds the task list, keeps the password in the secret
// service and the rest in the settings). Reasons for failure go to err. Returns the command line's exit status.
// Matches cli::SyncRunner; needs a running QCoreApplication (it waits on the event loop).
int run(const cli::Command& command, const QStringList& arguments, const QString& taskFile, QIODevice& in,
        QIODevice& out, QIODevice& err);

} // namespace clisync
