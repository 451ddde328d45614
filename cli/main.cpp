// chorewell-cli: the command line of Chorewell. The launcher "Chorewell" runs it when it is given arguments.
#include "cli/commands.h"
#include "cwl/store/taskconnection.h"
#include "platform/core/language.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// "sync" is chorewell-sync's, the program beside this one: it becomes that program with the same arguments.
int execSync(char* argv[], QIODevice& err)
{
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationDirPath() + "/chorewell-sync");
    std::fflush(stdout);
    std::fflush(stderr);
    argv[0] = const_cast<char*>(program.constData());
    ::execv(program.constData(), argv);
    err.write(QCoreApplication::translate("CommandLine", "chorewell-sync could not be started (%1): %2\n")
                  .arg(QFile::decodeName(program), QString::fromLocal8Bit(std::strerror(errno)))
                  .toUtf8());
    return cli::Failure;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    platform::language::install();
    QCoreApplication::setApplicationName(QStringLiteral("Chorewell"));
    QFile in;
    QFile out;
    QFile err;
    in.open(stdin, QIODevice::ReadOnly);
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    cli::setSyncRunner([argv, &err](const cli::Command&, const QStringList&, const QString&, QIODevice&, QIODevice&,
                                    QIODevice&) { return execSync(argv, err); });
    return cli::run(QCoreApplication::arguments().mid(1), store::TaskConnection::defaultPath(), in, out, err);
}
