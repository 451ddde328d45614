#pragma once

#include "platform/core/filesystem.h"
#include "setup/engine/clswaitabletimer.h"
#include "setup/engine/installeditems.h"
#include "setup/engine/processlauncher.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace setup {

// Names of the files in the package's Support folder and in the installed folder.
namespace package {
inline const QString SupportFolderName = QStringLiteral("Support");
inline const QString Launcher = QStringLiteral("Chorewell");
inline const QString Program = QStringLiteral("CWL");
inline const QString ProgramIcon = QStringLiteral("ZerUduvozo.ico");
inline const QString Uninstaller = QStringLiteral("ChorewellUninstaller");
inline const QString UninstallIcon = QStringLiteral("Skull.ico");
inline const QString Database = QStringLiteral("Chorewell.mdb");
inline const QString DataAccessTest = QStringLiteral("ADO25Test");
// The command line ("Chorewell add ...", which the launcher hands to it) and the sync program it hands
// "Chorewell sync" to.
inline const QString CommandLine = QStringLiteral("chorewell-cli");
inline const QString SyncProgram = QStringLiteral("chorewell-sync");
inline const QString InstallLog = QStringLiteral("CHOREWELL-InstallLog.txt");
inline const QString ProductFolder = QStringLiteral("Chorewell");
} // namespace package

// Setup's process-wide values, one set per run: the folders the welcome page looks up, the installation
// folder and shortcut choices of the options page, the one pause timer, and the list of everything Setup
// has put on the machine. Every page reads and writes the one instance(). Paths use "/" and carry no
// trailing separator.
struct InstallerState {
    // Folders (welcome page).
    QString SupportFolder;        // the folder holding Setup, joined with "Support"
    QString SystemFolder;         // where system components go; empty when there is none
    QString ProgramFilesFolder;   // /opt for root, else $XDG_DATA_HOME; empty when unavailable
    QString DesktopFolder;        // the user's desktop folder
    QString ProgramsFolder;       // the user's menu entries ($XDG_DATA_HOME/applications)
    QString CommonDesktopFolder;  // none on this platform: empty
    QString CommonProgramsFolder; // /usr/local/share/applications

    // Every file and folder test, copy and creation goes through this; set by the welcome page's check.
    std::shared_ptr<platform::FileSystem> FileSystem;

    // Options page.
    QString InstallPath;
    bool StartMenuAllUsers = false;
    bool StartMenuThisUser = false;
    bool DesktopAllUsers = false;
    bool DesktopThisUser = false;

    // The pause of every installation step; made when the welcome page loads.
    std::shared_ptr<clsWaitableTimer> WaitTimer;

    // Everything Setup put on the machine; a new list has one empty slot.
    setup::InstalledItems InstalledItems;

    // Per-platform lists, empty on this platform (Qt and SQLite come from the distribution): the
    // components the system-files step copies into SystemFolder when missing and registers, and the
    // controls the welcome page's requirement check does the same for.
    QStringList SystemComponentFiles;
    QStringList RequiredControlFiles;

    // The registration tool that RegisterFile starts with these arguments and the file's path last.
    // There is none on this platform (a program registers itself when started); tests put one here.
    QString RegistrationTool;
    QStringList RegistrationToolArguments;

    // How programs are started (registration, CWL, the launcher, the data-access test).
    std::shared_ptr<ProcessLauncher> Processes = std::make_shared<ProcessLauncher>();

    // The one set of this run.
    static InstallerState& instance();

    // Back to a fresh set (an empty list with its one slot, no folders, no choices); for tests.
    static void reset();
};

} // namespace setup
