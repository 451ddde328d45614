#include "cwl/autostart/autostart.h"

#include "platform/core/appid.h"
#include "platform/core/desktopentry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace autostart {

namespace {

// The file's name is the product's: auto-start is on exactly while a file of this name exists, so an entry written
// by an earlier version keeps counting.
const QString EntryName = QStringLiteral("Chorewell.desktop");
const QString LauncherName = QStringLiteral("Chorewell");

QString withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

QString LauncherPath(const QString& programFolder)
{
    const QString folder = withoutTrailingSlash(programFolder);
    const QString beside = folder + QLatin1Char('/') + LauncherName;
    if (QFileInfo::exists(beside))
        return beside;
    // A system-wide installation keeps the programs in <prefix>/lib/chorewell and the launcher in <prefix>/bin.
    const QFileInfo info(folder);
    if (info.fileName() == QLatin1String("chorewell") && QFileInfo(info.path()).fileName() == QLatin1String("lib")) {
        const QString installed = QDir::cleanPath(folder + QStringLiteral("/../../bin/") + LauncherName);
        if (QFileInfo(installed).isExecutable())
            return installed;
    }
    return beside;
}

QString GetSpecialFolder(int csidl)
{
    switch (csidl) {
    case Desktop:
        return withoutTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    case Programs:
        return withoutTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation));
    case Startup: {
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        return config.isEmpty() ? QString() : withoutTrailingSlash(config) + QStringLiteral("/autostart");
    }
    case CommonPrograms:
        return QStringLiteral("/usr/local/share/applications");
    default:
        return {};
    }
}

QString AutoStartEntryPath()
{
    const QString folder = GetSpecialFolder(Startup);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + EntryName;
}

void EnableAutoStart(const QString& programFolder)
{
    const QString path = AutoStartEntryPath();
    // Without an autostart folder there is nowhere to put the entry (never at the file system's root).
    if (path.isEmpty() || QFileInfo(path).isFile())
        return;
    QDir().mkpath(QFileInfo(path).path());
    // A program file carries no picture here: the entry names the program's icon in the icon theme.
    MakeShortcut(path, QStringLiteral("Chorewell"), LauncherPath(programFolder), 1, platform::AppId);
}

void EnableAutoStart()
{
    EnableAutoStart(QCoreApplication::applicationDirPath());
}

void DisableAutoStart()
{
    const QString path = AutoStartEntryPath();
    if (!path.isEmpty())
        QFile::remove(path);
}

bool MakeShortcut(QString path, const QString& description, const QString& target, int windowStyle,
                  const QString& iconLocation, const QString& workingDirectory)
{
    Q_UNUSED(windowStyle) // desktop entries have no window state
    path = platform::DesktopEntry::shortcutPath(path);

    platform::DesktopEntry entry;
    entry.name = description;
    entry.comment = description;
    entry.program = target;
    entry.icon = iconLocation.isEmpty() ? target : iconLocation;
    entry.workingFolder = workingDirectory.isEmpty() ? QFileInfo(target).path() : workingDirectory;
    return entry.save(path);
}

} // namespace autostart
