#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The few D-Bus messages the launcher writes (method calls without arguments) and a strict, bounded reader for
// the ones it gets back. What comes back is from other processes on the bus: every length and offset is checked
// against the bytes at hand before it is used, and anything the format does not allow is refused rather than
// skipped over.
namespace launcher::busmessage {

enum Type : std::uint8_t { MethodCall = 1, MethodReturn = 2, Error = 3, Signal = 4 };

// Larger messages are refused: nothing the launcher is sent comes near it.
inline constexpr std::size_t MaxMessageSize = 1 << 20;

// A method call without arguments, little-endian. autoStart false asks the bus not to start the destination.
std::string methodCall(std::uint32_t serial, const std::string& destination, const std::string& path,
                       const std::string& interface, const std::string& member, bool autoStart);

// What the launcher reads from a message.
struct Message {
    std::uint8_t type = 0; // unknown types are read (and then ignored by the caller)
    std::uint32_t serial = 0;
    std::uint32_t replySerial = 0; // 0: none
    std::string errorName;         // an Error's name
    std::string signature;         // of the body
    std::string text;              // the body's first argument when that is a string (an Error's description)
};

enum class Status { Complete, NeedMore, Malformed };

// Reads the message at the start of data. Complete: *message and *size (the bytes it takes) are set. NeedMore:
// the bytes so far are the start of a message that may still be valid. Malformed: it never will be.
Status read(const char* data, std::size_t available, Message* message, std::size_t* size);

} // namespace launcher::busmessage
