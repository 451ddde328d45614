#include "setup/engine/appfunctions.h"

#include "platform/core/desktopentry.h"
#include "platform/core/eventpump.h"
#include "setup/engine/installerstate.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace setup::AppFunctions {

bool RegisterFile(const QString& path)
{
    InstallerState& state = InstallerState::instance();
    bool result = true;
    try {
        if (!state.RegistrationTool.isEmpty()) {
            QStringList arguments = state.RegistrationToolArguments;
            arguments.append(path);
            result = state.Processes && state.Processes->runAndWait(state.RegistrationTool, arguments);
        }
        platform::pumpEvents(1);
        // A library fails to start here and that is fine: only executables register themselves.
        if (state.Processes)
            state.Processes->runAndWait(path, {});
    } catch (const std::exception& error) {
        qWarning() << "RegisterFile" << path << error.what();
        result = false;
    }
    return result;
}

void CreateFolderTree(const QString& path)
{
    if (path.isEmpty())
        return;
    InstallerState& state = InstallerState::instance();
    const QStringList parts = path.split(QLatin1Char('/'));
    // The first part is the root ("" for an absolute path) and is never created; empty parts from doubled
    // separators are skipped.
    QString folder = parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts.at(i).isEmpty())
            continue;
        folder += QLatin1Char('/') + parts.at(i);
        if (!state.FileSystem || !state.FileSystem->FolderExists(folder)) {
            if (state.FileSystem)
                state.FileSystem->CreateFolder(folder);
            // Recorded even when the creation failed.
            AddInstalledItem(folder, InstalledItems::Folder);
        }
    }
}

bool FolderIsWritable(const QString& path)
{
    const auto& fs = InstallerState::instance().FileSystem;
    if (path.isEmpty() || !fs || !fs->FolderExists(path))
        return false;
    const QString probe = joinPath(path, QStringLiteral(".chorewell-probe-%1").arg(QCoreApplication::applicationPid()));
    if (!fs->CreateTextFile(probe))
        return false;
    return fs->DeleteFile(probe);
}

void AddInstalledItem(const QString& path, InstalledItems::Kind kind)
{
    InstallerState::instance().InstalledItems.add(path, kind);
}

bool MakeShortcut(const QString& shortcutPath, const QString& description, const QString& targetPath, int windowStyle,
                  const QString& iconLocation, const QString& workingFolder)
{
    Q_UNUSED(windowStyle) // every shortcut opens a normal window; there is nothing to write for it
    const QString path = platform::DesktopEntry::shortcutPath(shortcutPath);
    // A shortcut needs a folder of its own; never write one at the file system's root.
    const QFileInfo info(path);
    if (!info.isAbsolute() || info.absolutePath() == QLatin1String("/"))
        return false;
    platform::DesktopEntry entry;
    entry.name = info.completeBaseName();
    entry.comment = description;
    entry.program = targetPath;
    entry.icon = iconLocation;
    entry.workingFolder = workingFolder;
    return entry.save(path);
}

QString installLogPath(const QString& installPath)
{
    return joinPath(installPath, QStringLiteral("CHOREWELL") + QStringLiteral("-InstallLog.txt"));
}

bool WriteInstallLog()
{
    const InstallerState& state = InstallerState::instance();
    if (state.InstallPath.isEmpty())
        return false;
    const QString path = installLogPath(state.InstallPath);
    DeleteFileQuietly(path);

    QString text = QStringLiteral("INSTALLPATH=") + state.InstallPath + QStringLiteral("\r\n");
    for (const InstalledItems::Kind kind : {InstalledItems::File, InstalledItems::Shortcut, InstalledItems::Folder}) {
        for (const QString& item : state.InstalledItems.paths(kind))
            text += item + QStringLiteral("\r\n");
    }
    // The locale's encoding here is UTF-8, which stands for the system code page.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

void DeleteFileQuietly(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || (info.isDir() && !info.isSymLink()))
        return;
    QFile::remove(path);
}

QString joinPath(const QString& folder, const QString& name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

} // namespace setup::AppFunctions
