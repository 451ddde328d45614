#pragma once

#include <string>
#include <vector>

// Where the session bus listens, read the way libdbus reads it, so that the launcher reaches the same bus as
// every other program of the session without linking libdbus (and the libraries it pulls in).
namespace launcher {

// One way to reach the bus: a socket in the file system, one in the abstract namespace, or the X display's bus
// that dbus-launch finds (or starts).
struct BusEndpoint {
    enum Kind { Path, Abstract, Autolaunch };
    Kind kind = Path;
    std::string name; // the path, or the abstract name without its leading zero byte; empty for Autolaunch

    bool operator==(const BusEndpoint&) const = default;
};

// The endpoints of a D-Bus address list ("unix:path=/run/user/1000/bus;unix:abstract=/tmp/x,guid=..."), in
// order. Values are unescaped (%XX). Entries of transports the launcher does not speak (tcp, launchd, ...) are
// left out, as are unix entries that only a server can use (dir, tmpdir, runtime). False, with the reason, for
// an address that does not parse: libdbus refuses those whole too.
bool parseBusAddress(const std::string& address, std::vector<BusEndpoint>* endpoints, std::string* error);

// The session bus's address: DBUS_SESSION_BUS_ADDRESS; unset, $XDG_RUNTIME_DIR/bus when that is a socket of
// this user's; else "autolaunch:". The same order as libdbus.
std::string sessionBusAddress();

// For "autolaunch:": the address of the X display's session bus from dbus-launch, as libdbus asks for it.
// Empty, with the reason, when there is none.
std::string autolaunchAddress(std::string* error);

} // namespace launcher
