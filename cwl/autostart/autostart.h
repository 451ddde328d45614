#pragma once

#include <QString>

// Start at log-on: Chorewell starts at every log-on exactly while "Chorewell.desktop" exists in the user's
// autostart folder ($XDG_CONFIG_HOME/autostart) and starts the launcher beside CWL (or /usr/bin/Chorewell when
// CWL is installed system-wide in /usr/lib/chorewell).
namespace autostart {

// Folder numbers this platform resolves (the others give the empty text).
enum SpecialFolder { Desktop = 0, Programs = 2, Startup = 7, CommonPrograms = 23, CommonDesktop = 25 };

// The folder's path without a trailing "/", or the empty text when this platform has no such folder.
QString GetSpecialFolder(int csidl);

// The launcher for the programs in programFolder: "Chorewell" beside them, else <prefix>/bin/Chorewell when the
// folder is <prefix>/lib/chorewell and that launcher exists.
QString LauncherPath(const QString& programFolder);

// Writes the autostart entry for the launcher of the programs in programFolder, unless a file of that name already
// exists (whatever it starts). Creates the autostart folder when the user has none.
void EnableAutoStart(const QString& programFolder);
void EnableAutoStart();

// Removes the autostart entry; a missing file or a refusal is no error.
void DisableAutoStart();

// Writes a Desktop Entry at path (".desktop" is appended unless the path ends in ".desktop", ".lnk" or ".url",
// in any letter case) that starts target. The window style has no counterpart here. An empty icon location
// means the target, an empty working folder the target's folder. False when the file could not be written.
bool MakeShortcut(QString path, const QString& description, const QString& target, int windowStyle = 1,
                  const QString& iconLocation = {}, const QString& workingDirectory = {});

// Where the entry lives: the autostart folder + "/Chorewell.desktop", or empty without that folder.
QString AutoStartEntryPath();

} // namespace autostart
