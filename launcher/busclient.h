#pragma once

#include <string>
#include <vector>

// The launcher's whole use of the session bus, through sd-bus: one method call, with string arguments or none,
// and its answer.
namespace launcher {

struct BusCall {
    std::string destination;
    std::string path;
    std::string interface;
    std::string member;
    std::vector<std::string> arguments; // each sent as a D-Bus string
    bool autoStart = true;              // false: the bus must not start the destination for this call
    int timeoutMs = 25000;              // the usual default of D-Bus libraries
};

struct BusAnswer {
    enum Outcome {
        Returned,   // the method returned
        ErrorReply, // it answered with an error: errorName and message
        NoBus,      // no bus to be reached (message says why)
        Failed,     // reached, but no answer: refused, cut off, timed out, or not a valid D-Bus message
    };
    Outcome outcome = Failed;
    std::string errorName;
    std::string message;
};

// The call on the session bus ($DBUS_SESSION_BUS_ADDRESS, else the bus in $XDG_RUNTIME_DIR).
BusAnswer callSessionBus(const BusCall& call);

// The call on the bus at the given address.
BusAnswer callBus(const std::string& address, const BusCall& call);

} // namespace launcher
