#pragma once

#include "setup/engine/installeditems.h"

#include <QString>

namespace setup {

// The routines Setup's pages share. They work on InstallerState::instance() and, like every installation
// step, never throw: a failure shows in the result or is ignored, as each routine says. No window is shown
// from here; the pages tell the user.
namespace AppFunctions {

// Registers one component: starts the registration tool (if this platform has one) with the path and waits
// for it, lets pending events run, then starts the file itself as a program and waits for it (an executable
// component such as CWL registers itself that way; a file that is no program simply fails to start).
// True when the registration tool could be started (or there is none); it does not tell whether the
// registration itself succeeded.
bool RegisterFile(const QString& path);

// Creates every missing level of a folder path, recording each level it created (or tried to create) as a
// folder in InstalledItems. Levels that existed are not recorded. An empty path does nothing.
void CreateFolderTree(const QString& path);

// True when the user running Setup may write into the folder: a probe file is created there and removed again
// through InstallerState's FileSystem. False for a missing folder.
bool FolderIsWritable(const QString& path);

// Records one path: the first fills the list's empty first slot, every later one is appended.
void AddInstalledItem(const QString& path, InstalledItems::Kind kind);

// Makes one shortcut: a Desktop Entry file at shortcutPath (".desktop" is appended unless the path ends in
// ".desktop", ".lnk" or ".url", the start-up shortcut's rule) that starts targetPath with no arguments in
// workingFolder, with the description as its comment and iconLocation as its icon. The window style has no counterpart
// here and is not written. True when saved.
bool MakeShortcut(const QString& shortcutPath, const QString& description, const QString& targetPath, int windowStyle,
                  const QString& iconLocation, const QString& workingFolder);

// Writes CHOREWELL-InstallLog.txt into the installation folder, replacing any earlier one: line 1
// "INSTALLPATH=" and the folder, then the installed files, the shortcuts and the folders, each group in the
// list's order, every line ending in CR LF. Never throws; false when the log could not be written (it is then
// missing).
bool WriteInstallLog();

// The log's path for an installation folder.
QString installLogPath(const QString& installPath);

// Deletes a file and ignores every error (missing file, no rights).
void DeleteFileQuietly(const QString& path);

// Joins a folder and a name with one "/".
QString joinPath(const QString& folder, const QString& name);

} // namespace AppFunctions
} // namespace setup
