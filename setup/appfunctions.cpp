#include "setup/appfunctions.h"

#include "platform/gui/eventpump.h"
#include "setup/installerstate.h"

#include <QDebug>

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

void AddInstalledItem(const QString& path, InstalledItems::Kind kind)
{
    InstallerState::instance().InstalledItems.add(path, kind);
}

QString joinPath(const QString& folder, const QString& name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

} // namespace setup::AppFunctions
