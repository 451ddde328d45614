#pragma once

#include <string>

// What the "Chorewell" launcher does, without a GUI toolkit so that its own start costs next to nothing: it
// asks the running CWL over the session bus to show the main screen; when no CWL owns the name it becomes CWL
// (exec), asking it to serve and show the main screen, and waits only for its report. Any argument hands the
// whole command line to chorewell-cli instead. Nothing goes through a shell.
namespace launcher {

// The folder of the running program.
std::string ownFolder();

// A companion program: beside the launcher, else in <its folder>/../lib/chorewell (the Debian layout). Empty
// when neither place has it as a program.
std::string findProgram(const std::string& folder, const std::string& name);

// Opens a file of ours in $XDG_RUNTIME_DIR for writing (created 0600, emptied), refusing a runtime folder that
// is not the user's own and private, and a symbolic link (or anything but a plain file) at the file's place:
// another user must not be able to point our writes at a file of their choosing. -1 when refused.
int openRuntimeFile(const std::string& name);

// The whole launcher: returns the exit status, unless it turns into another program.
int run(int argc, char* argv[]);

} // namespace launcher
