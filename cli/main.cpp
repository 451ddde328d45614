// chorewell-cli: the command line of Chorewell. The launcher "Chorewell" runs it when it is given arguments.
#include "cli/commands.h"
#include "cwl/store/taskconnection.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Chorewell"));
    QFile in;
    QFile out;
    QFile err;
    in.open(stdin, QIODevice::ReadOnly);
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    return cli::run(QCoreApplication::arguments().mid(1), store::TaskConnection::defaultPath(), in, out, err);
}
