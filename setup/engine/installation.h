#pragma once

#include <QString>
#include <QStringList>

namespace setup {

// The installation's work, step by step, on InstallerState::instance(): the system components, the program
// files and the shortcuts. The progress page runs these in order between its status lines and pauses. No step
// throws; what could not be put in place is given back by name.
namespace Installation {

// Copies each system component that SystemFolder lacks from SupportFolder and registers the copy. The first
// copy that fails ends the step (the rest of the list is not tried). These files are never recorded.
void InstallSystemFiles();

// Copies the program files from SupportFolder into InstallPath, replacing older ones but never an existing
// task database, and records each destination (also a copy that failed, and a database left in place). Gives
// the destinations that could not be copied, in order.
QStringList CopyProgramFiles();

// The program files that are not in InstallPath after the copy, in order.
QStringList VerifyProgramFiles();

// Makes the shortcut sets of the options page's choices, in the order all users' menu, this user's menu, all
// users' desktop, this user's desktop. Gives the shortcuts that could not be written.
QStringList CreateIcons();

// Makes one shortcut m_LinkName in m_TargetFolder (creating the folder's missing levels) to a program of the
// installation, and records it, also when it could not be written. False when it could not be written; an empty
// folder (one this platform does not have) makes nothing and is no failure.
bool FormatAndCreateIcon(const QString& m_TargetFolder, const QString& m_LinkName, const QString& m_SourceFileName,
                         const QString& m_Description, const QString& m_IconName);

} // namespace Installation
} // namespace setup
