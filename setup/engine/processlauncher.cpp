/*
 * Both starts build a QProcess from a program path and an argument list with the filtered
 * environment; an empty program path fails at once without starting anything.
 */
#include "setup/engine/processlauncher.h"

#include <QFileInfo>
#include <QProcess>

namespace setup {

ProcessLauncher::~ProcessLauncher() = default;

QProcessEnvironment ProcessLauncher::environment()
{
    QProcessEnvironment clean = QProcessEnvironment::systemEnvironment();
    clean.remove(QStringLiteral("DBUS_STARTER_ADDRESS"));
    clean.remove(QStringLiteral("DBUS_STARTER_BUS_TYPE"));
    return clean;
}

bool ProcessLauncher::runAndWait(const QString& program, const QStringList& arguments, int timeoutMs)
{
    if (program.isEmpty())
        return false;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment());
    // The child writes straight to Setup's own standard output and error.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted())
        return false;
    // The result is true once the program started, whatever its exit code; after a timeout the
    // kill is followed by up to 5 s more of waiting.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return true;
}

bool ProcessLauncher::startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    if (program.isEmpty())
        return false;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setProcessEnvironment(environment());
    // The settings above carry over to the detached start, which outlives this local QProcess.
    return process.startDetached();
}

} // namespace setup
