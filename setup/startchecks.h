#pragma once

#include "setup/engine/specialfolders.h"

#include <QString>

#include <functional>

namespace setup {

// The welcome page's start checks and the end of Setup, which need windows and messages.
namespace AppFunctions {

// Creates, writes, closes and deletes "testrights.txt" in Setup's folder. When any step fails it shows the
// "Invalid Installation Scenerio." message and ends Setup; the result is false then, and the caller must
// stop, since nothing may follow the end of Setup.
bool TestWriteRights();

// The data-access check: shows the check window modally and returns when it has closed. False when the check
// ended Setup (the user chose to install the components or to abort); true when the wizard goes on.
bool RunDataAccessCheck();

// The "Invalid Installation Scenerio." message, line breaks as this platform writes them.
QString invalidInstallationMessage();

// Ends Setup: closes every window and leaves the event loop. Tests replace it through setEndSetup.
void EndSetup();
void setEndSetup(std::function<void()> end);

} // namespace AppFunctions
} // namespace setup
