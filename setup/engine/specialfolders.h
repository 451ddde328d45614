#pragma once

#include <QString>

namespace setup {

// Shell folder ids the welcome page looks up, by their number in the folder table of this platform.
namespace SpecialFolder {
constexpr int Desktop = 0;
constexpr int Programs = 2;
constexpr int Startup = 7;
constexpr int CommonPrograms = 23;
constexpr int CommonDesktop = 25;
constexpr int System = 37;
constexpr int ProgramFiles = 38;
} // namespace SpecialFolder

namespace AppFunctions {

// A special folder's path on this platform, without a trailing "/"; empty when the platform has none:
//   Desktop -> the XDG desktop folder; Programs -> $XDG_DATA_HOME/applications; Startup -> $XDG_CONFIG_HOME/autostart;
//   CommonPrograms -> /usr/local/share/applications; CommonDesktop -> none; System -> none (Qt and SQLite come
//   from the distribution, no component goes into a system folder); ProgramFiles -> /opt when Setup runs as
//   root, else $XDG_DATA_HOME. Whether the folder exists is for the caller to test.
QString GetSpecialFolder(int folderId);

// The folder that holds Setup: its own executable's folder unless set (tests, or a package run from elsewhere).
QString SetupFolder();
void setSetupFolder(const QString& folder);

} // namespace AppFunctions
} // namespace setup
