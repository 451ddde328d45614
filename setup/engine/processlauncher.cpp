#include "setup/engine/processlauncher.h"

#include <QFileInfo>
#include <QProcess>

namespace setup {

ProcessLauncher::~ProcessLauncher() = default;

bool ProcessLauncher::runAndWait(const QString& program, const QStringList& arguments, int timeoutMs)
{
    if (program.isEmpty())
        return false;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted())
        return false;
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
    return QProcess::startDetached(program, arguments, workingFolder);
}

} // namespace setup
