#include "cwl/store/taskfilelocation.h"

#include "cwl/store/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <unistd.h>

namespace store {

namespace TaskFileLocation {

namespace {

// The user's own right to write there, as the kernel decides it (root may write into any folder).
bool writableByUser(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

// The Debian package's folder, <prefix>/lib/chorewell: its files belong to the package manager, which replaces
// them on every upgrade, so no task file lives there even for a user (root) who may write into it.
bool packagedLayout(const QString& folder)
{
    return folder.endsWith(QLatin1String("/lib/chorewell"));
}

// Copies the template next to its final name and moves it into place only if that name is still free, so two
// programs starting at once make one file and a file the user already has is never replaced.
void copyOnce(const QString& templatePath, const QString& target)
{
    if (QFileInfo::exists(target) || !QFileInfo::exists(templatePath))
        return;
    const QString folder = QFileInfo(target).path();
    if (!QDir().mkpath(folder))
        return;
    QFile source(templatePath);
    if (!source.open(QIODevice::ReadOnly))
        return;
    // Created for the user alone (0600): it holds their tasks.
    QTemporaryFile copy(folder + QStringLiteral("/.Chorewell.mdb-XXXXXX"));
    if (!copy.open())
        return;
    while (!source.atEnd()) {
        const QByteArray block = source.read(1 << 16);
        if (block.isEmpty() || copy.write(block) != block.size())
            return;
    }
    if (!copy.flush() || ::fsync(copy.handle()) != 0)
        return;
    copy.close();
    // QFile::rename never replaces an existing file; the loser of a race just drops its copy.
    if (copy.rename(target))
        copy.setAutoRemove(false);
}

} // namespace

QString perUserPath()
{
    QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(dataHome) + QStringLiteral("/Chorewell/") + DatabaseFileName;
}

QString resolve(const QString& programFolder)
{
    const QString folder = QDir::cleanPath(programFolder);
    const QString beside = folder + QLatin1Char('/') + DatabaseFileName;
    if (writableByUser(folder) && !packagedLayout(folder))
        return beside;
    const QString own = perUserPath();
    copyOnce(beside, own);
    return own;
}

} // namespace TaskFileLocation

} // namespace store
