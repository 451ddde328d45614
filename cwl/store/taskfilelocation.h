#pragma once

#include <QString>

namespace store {

// Where the task file lives, one rule for every program that opens it (CWL, chorewell-cli and the rest).
// Beside the program whenever the program's folder is writable by the user (every per-user installation).
// In a system-wide installation the folder is not the user's to write (and the package's folder,
// <prefix>/lib/chorewell, is not even root's), so each user gets a file of their own:
// $XDG_DATA_HOME/Chorewell/Chorewell.mdb, copied once from the template installed beside the program.
namespace TaskFileLocation {

// The task file for a program in programFolder. Makes the per-user copy when it is the one to use and is
// missing; an existing file is never replaced. When the copy cannot be made (no template, no room) the path is
// still the per-user one, so opening it reports the missing file.
QString resolve(const QString& programFolder);

// $XDG_DATA_HOME/Chorewell/Chorewell.mdb ($HOME/.local/share when XDG_DATA_HOME is not set).
QString perUserPath();

} // namespace TaskFileLocation

} // namespace store
