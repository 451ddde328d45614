#pragma once

#include <string>

// The launcher's whole use of the session bus: connect, authenticate (EXTERNAL, as this user), Hello, one method
// call without arguments, and its answer. Written out here rather than taken from libdbus, whose libraries
// cost the launcher more start-up time than everything else it does on a warm call.
namespace launcher {

struct BusCall {
    std::string destination;
    std::string path;
    std::string interface;
    std::string member;
    bool autoStart = true; // false: the bus must not start the destination for this call
    int timeoutMs = 25000; // libdbus's default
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

// The call on the session bus (see sessionBusAddress()).
BusAnswer callSessionBus(const BusCall& call);

// The call on the bus at the given address.
BusAnswer callBus(const std::string& address, const BusCall& call);

} // namespace launcher
