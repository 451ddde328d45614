/*
 * Maps the shell folder ids to XDG locations, reading XDG_DATA_HOME and XDG_CONFIG_HOME with a
 * home-relative fallback, and keeps an optional Setup folder that takes the place of the
 * executable's own folder; every special folder leaves through withoutTrailingSlash.
 */
#include "setup/engine/specialfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace setup::AppFunctions {

namespace {

QString& setupFolderOverride()
{
    static QString folder;
    return folder;
}

QString withoutTrailingSlash(QString path)
{
    // A lone "/" is kept: "/home/x/" becomes "/home/x", but "/" stays "/".
    if (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QString xdgHome(const char* variable, const QString& fallback)
{
    // Only an absolute path counts; the XDG rules say a relative one is to be ignored.
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    // Example: with XDG_DATA_HOME unset or relative and the home folder /home/x, the fallback
    // .local/share gives /home/x/.local/share.
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + fallback);
}

} // namespace

QString GetSpecialFolder(int folderId)
{
    QString path;
    switch (folderId) {
    case SpecialFolder::Desktop:
        path = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        break;
    case SpecialFolder::Programs:
        path = xdgHome("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("/applications");
        break;
    case SpecialFolder::Startup:
        path = xdgHome("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/autostart");
        break;
    case SpecialFolder::CommonPrograms:
        path = QStringLiteral("/usr/local/share/applications");
        break;
    case SpecialFolder::ProgramFiles:
        // The effective user id decides: 0 gives /opt, and any other id gives the user's data
        // folder.
        path = geteuid() == 0 ? QStringLiteral("/opt") : xdgHome("XDG_DATA_HOME", QStringLiteral(".local/share"));
        break;
    case SpecialFolder::CommonDesktop: // no all-users desktop on this platform
    case SpecialFolder::System:        // no system components to place
    default:
        break;
    }
    // An unlisted id leaves path empty, and an empty path comes back empty.
    return withoutTrailingSlash(path);
}

QString SetupFolder()
{
    // Setting an empty folder brings back the executable's folder.
    if (!setupFolderOverride().isEmpty())
        return setupFolderOverride();
    return QCoreApplication::applicationDirPath();
}

void setSetupFolder(const QString& folder)
{
    setupFolderOverride() = withoutTrailingSlash(folder);
}

} // namespace setup::AppFunctions
