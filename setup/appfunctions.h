#pragma once

#include "setup/installeditems.h"

#include <QString>

namespace setup {

// The routines Setup's pages share. They work on InstallerState::instance() and, like every installation
// step, never throw: a failure shows in the result or is ignored, as each routine says.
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

// Records one path: the first fills the list's empty first slot, every later one is appended.
void AddInstalledItem(const QString& path, InstalledItems::Kind kind);

// Joins a folder and a name with one "/".
QString joinPath(const QString& folder, const QString& name);

} // namespace AppFunctions
} // namespace setup
