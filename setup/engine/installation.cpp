#include "setup/engine/installation.h"

#include "setup/engine/appfunctions.h"
#include "setup/engine/installerstate.h"

#include <QCoreApplication>
#include <QDebug>

namespace setup::Installation {

namespace {

// A step's statement that throws counts as failed; the step goes on with its next statement.
template <typename Statement> bool guarded(const char* name, Statement statement)
{
    try {
        return statement();
    } catch (const std::exception& error) {
        qWarning() << "installation step" << name << "failed:" << error.what();
    } catch (...) {
        qWarning() << "installation step" << name << "failed";
    }
    return false;
}

} // namespace

void InstallSystemFiles()
{
    const InstallerState& state = InstallerState::instance();
    platform::FileSystem* fs = state.FileSystem.get();
    for (const QString& name : state.SystemComponentFiles) {
        // The first failure ends this step; the rest of the list is not tried.
        if (!fs || state.SystemFolder.isEmpty() || state.SupportFolder.isEmpty())
            return;
        const QString destination = AppFunctions::joinPath(state.SystemFolder, name);
        if (fs->FileExists(destination))
            continue;
        if (!fs->CopyFile(AppFunctions::joinPath(state.SupportFolder, name), destination))
            return;
        AppFunctions::RegisterFile(destination);
    }
}

namespace {

// The product's six files in their order, then the command line and its sync program, which the launcher finds
// beside itself.
const QStringList& programFiles()
{
    static const QStringList files{package::Launcher,    package::Program,       package::ProgramIcon,
                                   package::Uninstaller, package::UninstallIcon, package::Database,
                                   package::CommandLine, package::SyncProgram};
    return files;
}

} // namespace

QStringList CopyProgramFiles()
{
    const InstallerState& state = InstallerState::instance();
    platform::FileSystem* fs = state.FileSystem.get();
    QStringList failed;
    if (state.InstallPath.isEmpty())
        return failed;
    for (const QString& name : programFiles()) {
        const QString destination = AppFunctions::joinPath(state.InstallPath, name);
        const bool copied = guarded("copy", [&] {
            if (!fs)
                return false;
            // The user's tasks: an existing database is never replaced.
            if (name == package::Database && fs->FileExists(destination))
                return true;
            return fs->CopyFile(AppFunctions::joinPath(state.SupportFolder, name), destination);
        });
        if (!copied)
            failed.append(destination);
        // Recorded whether the copy worked or not, and a database left in place too.
        AppFunctions::AddInstalledItem(destination, InstalledItems::File);
    }
    return failed;
}

QStringList VerifyProgramFiles()
{
    const InstallerState& state = InstallerState::instance();
    QStringList missing;
    for (const QString& name : programFiles()) {
        const QString destination = AppFunctions::joinPath(state.InstallPath, name);
        if (!state.FileSystem || !state.FileSystem->FileExists(destination))
            missing.append(destination);
    }
    return missing;
}

QStringList CreateIcons()
{
    const InstallerState& state = InstallerState::instance();
    struct Kind {
        QString link, source, description, icon;
    };
    const Kind program{QStringLiteral("Chorewell.desktop"), package::Launcher, QStringLiteral("Chorewell"),
                       package::ProgramIcon};
    const Kind uninstall{QStringLiteral("Uninstall Chorewell.desktop"), package::Uninstaller,
                         //: The description of the uninstaller's shortcut in the menu.
                         QCoreApplication::translate("Installation", "Uninstaller"), package::UninstallIcon};
    QStringList failed;
    const auto make = [&](const QString& folder, const Kind& kind) {
        if (!FormatAndCreateIcon(folder, kind.link, kind.source, kind.description, kind.icon))
            failed.append(AppFunctions::joinPath(folder, kind.link));
    };
    const auto makeSet = [&](const QString& folder, bool withUninstall) {
        make(folder, program);
        if (withUninstall)
            make(folder, uninstall);
    };
    const auto menuFolder = [](const QString& programs) {
        return programs.isEmpty() ? QString() : AppFunctions::joinPath(programs, package::ProductFolder);
    };
    if (state.StartMenuAllUsers)
        makeSet(menuFolder(state.CommonProgramsFolder), true);
    if (state.StartMenuThisUser)
        makeSet(menuFolder(state.ProgramsFolder), true);
    if (state.DesktopAllUsers)
        makeSet(state.CommonDesktopFolder, false);
    if (state.DesktopThisUser)
        makeSet(state.DesktopFolder, false);
    return failed;
}

bool FormatAndCreateIcon(const QString& m_TargetFolder, const QString& m_LinkName, const QString& m_SourceFileName,
                         const QString& m_Description, const QString& m_IconName)
{
    // A folder this platform does not have (an empty special folder) gets no shortcut and no record.
    if (m_TargetFolder.isEmpty())
        return true;
    const QString installPath = InstallerState::instance().InstallPath;
    AppFunctions::CreateFolderTree(m_TargetFolder);
    const QString shortcutPath = AppFunctions::joinPath(m_TargetFolder, m_LinkName);
    const bool made = guarded("shortcut", [&] {
        return AppFunctions::MakeShortcut(shortcutPath, m_Description,
                                          AppFunctions::joinPath(installPath, m_SourceFileName), 1,
                                          AppFunctions::joinPath(installPath, m_IconName), installPath);
    });
    // Recorded also when the shortcut could not be made.
    AppFunctions::AddInstalledItem(shortcutPath, InstalledItems::Shortcut);
    return made;
}

} // namespace setup::Installation
