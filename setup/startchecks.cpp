#include "setup/startchecks.h"

#include "platform/gui/messagebox.h"
#include "setup/appfunctions.h"
#include "setup/frmtestado.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
        path = geteuid() == 0 ? QStringLiteral("/opt") : xdgHome("XDG_DATA_HOME", QStringLiteral(".local/share"));
        break;
    case SpecialFolder::CommonDesktop: // no all-users desktop on this platform
    case SpecialFolder::System:        // no system components to place
    default:
        break;
    }
    return withoutTrailingSlash(path);
}

QString SetupFolder()
{
    if (!setupFolderOverride().isEmpty())
        return setupFolderOverride();
    return QCoreApplication::applicationDirPath();
}

void setSetupFolder(const QString& folder)
{
    setupFolderOverride() = withoutTrailingSlash(folder);
}

QString invalidInstallationMessage()
{
    return QStringLiteral("Invalid Installation Scenerio.") + QStringLiteral("\n\n") +
           QStringLiteral("If you are attempting to perform this installation from a CD or other ") +
           QStringLiteral("write-protected drive, please move the installation package to the root folder ") +
           QStringLiteral("of the computer.  This is usually the C:\\") + QStringLiteral("\n\n") +
           QStringLiteral("If the package is already on the local drive, make sure your computer administrator ") +
           QStringLiteral("has given you rights to create, edit, and delete files, as well as install programs ") +
           QStringLiteral("and register .dll and .ocx files");
}

bool TestWriteRights()
{
    const QString path = joinPath(SetupFolder(), QStringLiteral("testrights.txt"));
    bool ok = true;
    // An earlier file (or a link) of that name goes first, so the test writes a file of its own and can never
    // write through a link into some other file.
    if (QFileInfo(path).isSymLink() || QFileInfo::exists(path))
        ok = QFile::remove(path);
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text))
            ok = false;
        else if (file.write("TESTING\n") != 8)
            ok = false;
        if (file.isOpen()) {
            file.close();
            if (file.error() != QFileDevice::NoError)
                ok = false;
        }
    }
    if (QFileInfo::exists(path) && !QFile::remove(path))
        ok = false;
    if (ok)
        return true;
    platform::MessageBox::show(nullptr, invalidInstallationMessage());
    EndSetup();
    return false;
}

bool RunDataAccessCheck()
{
    frmTestADO check;
    check.exec();
    return !check.endedSetup();
}

} // namespace setup::AppFunctions
