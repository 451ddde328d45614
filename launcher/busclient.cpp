/*
 * Makes one D-Bus method call through sd-bus and sorts how it went into a BusAnswer.
 * callSessionBus only picks the address and hands it to callBus, which opens a fresh connection,
 * queues the call asynchronously and drives the connection itself until the reply arrives, the
 * connection ends or the caller's time-out runs out. Whether the bus ever let the client in
 * decides between NoBus and Failed.
 */
#include "launcher/busclient.h"

#include <systemd/sd-bus.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace launcher {

namespace {

// Takes the message before the error name, the reverse of BusAnswer's field order.
BusAnswer answer(BusAnswer::Outcome outcome, std::string message, std::string errorName = {})
{
    return {outcome, std::move(errorName), std::move(message)};
}

// sd-bus returns errors as negative errno values, so the sign is flipped for strerror.
std::string describe(int negativeErrno)
{
    return std::strerror(-negativeErrno);
}

struct BusDeleter {
    void operator()(sd_bus* bus) const { sd_bus_close_unref(bus); }
};
struct MessageDeleter {
    void operator()(sd_bus_message* message) const { sd_bus_message_unref(message); }
};
using Bus = std::unique_ptr<sd_bus, BusDeleter>;
using Message = std::unique_ptr<sd_bus_message, MessageDeleter>;

// The answer to the call, when it has come.
struct Reply {
    bool done = false;
    bool error = false;
    std::string name;
    std::string text;

    // Called by sd-bus with &reply as userdata; it marks the call answered and keeps an error
    // reply's name and text, each empty when sd-bus gives none.
    static int arrived(sd_bus_message* message, void* userdata, sd_bus_error*)
    {
        auto* reply = static_cast<Reply*>(userdata);
        reply->done = true;
        if (const sd_bus_error* error = sd_bus_message_get_error(message)) {
            reply->error = true;
            reply->name = error->name ? error->name : "";
            reply->text = error->message ? error->message : "";
        }
        return 0;
    }
};

// The connection ended (or failed) before the answer came.
BusAnswer lost(bool reached, int result)
{
    // Refused permission counts as no bus only before the connection became ready; after that
    // every failure is Failed.
    if (!reached && (result == -EPERM || result == -EACCES))
        return answer(BusAnswer::NoBus, "the bus did not let this user in: " + describe(result));
    if (result == -EBADMSG || result == -EIO || result == -EPROTO)
        return answer(reached ? BusAnswer::Failed : BusAnswer::NoBus,
                      "the bus sent something that is not a valid D-Bus message");
    return answer(reached ? BusAnswer::Failed : BusAnswer::NoBus, "the bus closed the connection: " + describe(result));
}

} // namespace

BusAnswer callSessionBus(const BusCall& call)
{
    const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (given && *given)
        return callBus(given, call);
    // Where every systemd or elogind session has its bus.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Needs an absolute directory; there is no autolaunch fallback here, and the socket is not
    // checked before connecting.
    if (!runtime || runtime[0] != '/')
        return answer(BusAnswer::NoBus, "neither DBUS_SESSION_BUS_ADDRESS nor XDG_RUNTIME_DIR is set");
    return callBus(std::string("unix:path=") + runtime + "/bus", call);
}

BusAnswer callBus(const std::string& address, const BusCall& call)
{
    // Milliseconds to microseconds, the unit of sd-bus time-outs: the default 25000 gives
    // 25,000,000.
    const uint64_t timeout = uint64_t(call.timeoutMs) * 1000;
    sd_bus* raw = nullptr;
    int result = sd_bus_new(&raw);
    // Owned at once, so every early return below closes and frees the connection.
    Bus bus(raw);
    if (result < 0)
        return answer(BusAnswer::NoBus, "no bus connection: " + describe(result));
    result = sd_bus_set_address(bus.get(), address.c_str());
    if (result < 0)
        return answer(BusAnswer::NoBus, "the bus address " + address + " is not valid: " + describe(result));
    // Marks the peer as a bus, so starting the connection includes the Hello call.
    sd_bus_set_bus_client(bus.get(), 1);
    // One call with strings: no file descriptors to pass, so none to negotiate.
    sd_bus_negotiate_fds(bus.get(), 0);
    result = sd_bus_start(bus.get());
    if (result < 0)
        return answer(BusAnswer::NoBus, "could not connect to the bus at " + address + ": " + describe(result));

    sd_bus_message* rawCall = nullptr;
    result = sd_bus_message_new_method_call(bus.get(), &rawCall, call.destination.c_str(), call.path.c_str(),
                                            call.interface.c_str(), call.member.c_str());
    // Each step runs only while result is non-negative, so the first failure is the one reported;
    // three arguments give the body signature "sss".
    Message message(rawCall);
    if (result >= 0)
        result = sd_bus_message_set_auto_start(message.get(), call.autoStart ? 1 : 0);
    for (const std::string& argument : call.arguments) {
        if (result >= 0)
            result = sd_bus_message_append_basic(message.get(), 's', argument.c_str());
    }
    if (result < 0)
        return answer(BusAnswer::Failed, "the call could not be made: " + describe(result));

    // Asynchronously, so that the whole call (connecting, authenticating and the answer) keeps to its time-out.
    Reply reply;
    // The sd-bus time-out is one second past the caller's, 26 s for the default 25 s, so the
    // loop's own deadline fires first and gives its own message.
    result = sd_bus_call_async(bus.get(), nullptr, message.get(), &Reply::arrived, &reply, timeout + 1000000);
    if (result < 0)
        return answer(BusAnswer::Failed, "the call could not be made: " + describe(result));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(call.timeoutMs);
    bool reached = false; // the bus let us in
    while (!reply.done) {
        result = sd_bus_process(bus.get(), nullptr);
        // Stays true once the connection has been ready, even if it drops later.
        reached = reached || sd_bus_is_ready(bus.get()) > 0;
        if (reply.done)
            break;
        if (result < 0 || sd_bus_is_open(bus.get()) <= 0)
            return lost(reached, result);
        // A positive result means sd_bus_process did work and may have more, so it is called again
        // before any wait.
        if (result > 0)
            continue;
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return answer(reached ? BusAnswer::Failed : BusAnswer::NoBus,
                          reached ? "no answer from the bus in time" : "the bus did not let us in in time");
        // Waits at most the time left, in microseconds, for the connection to have something to
        // process.
        result = sd_bus_wait(bus.get(), uint64_t(left.count()));
        if (result < 0)
            return lost(reached, result);
    }
    if (!reply.error)
        return answer(BusAnswer::Returned, {});
    // sd-bus answers the calls still waiting when the connection ends with an error of its own making.
    if (sd_bus_is_open(bus.get()) <= 0)
        return lost(reached, -ECONNRESET);
    return answer(BusAnswer::ErrorReply, reply.text, reply.name);
}

} // namespace launcher
