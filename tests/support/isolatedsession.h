#pragma once

#include <optional>

// Whole-program tests run on a virtual display under a session bus of their own, with HOME and XDG_* in a
// temporary folder. A test's main() calls this first: in the outer run it starts the same test again inside
// a virtual display of its own (tests/support/on-virtual-display) and dbus-run-session (in that order, so the bus has
// the display) and gives back its exit code; in the inner run (innerFlag set in the environment), and where those tools
// are missing, it gives nothing and the test runs here.
std::optional<int> rerunInIsolatedSession(int argc, char** argv, const char* innerFlag);
