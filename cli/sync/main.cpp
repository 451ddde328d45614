// chorewell-sync: "Chorewell sync" and "Chorewell sync --setup URL USER". chorewell-cli becomes this program for
// them, so the network and the secret service are loaded only when a sync is asked for.
#include "cli/commands.h"
#include "cli/sync/synccommand.h"
#include "cwl/store/taskconnection.h"
#include "platform/core/language.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    platform::language::install();
    QCoreApplication::setApplicationName(QStringLiteral("Chorewell"));
    QFile in;
    QFile out;
    QFile err;
    in.open(stdin, QIODevice::ReadOnly);
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.value(0) != QLatin1String("sync")) {
        err.write(QCoreApplication::translate(
                      "CommandLine", "chorewell-sync runs only \"Chorewell sync\"; see \"Chorewell --help\".\n")
                      .toUtf8());
        return 2;
    }
    cli::setSyncRunner(&clisync::run);
    return cli::run(arguments, store::TaskConnection::defaultPath(), in, out, err);
}
