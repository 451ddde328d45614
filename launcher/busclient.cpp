#include "launcher/busclient.h"

#include "launcher/busaddress.h"
#include "launcher/busmessage.h"

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace launcher {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t HelloSerial = 1;
constexpr std::uint32_t CallSerial = 2;
// The bus's answer to AUTH is one short line.
constexpr std::size_t MaxAuthLine = 512;

BusAnswer answer(BusAnswer::Outcome outcome, std::string message, std::string errorName = {})
{
    return {outcome, std::move(errorName), std::move(message)};
}

class Socket {
public:
    explicit Socket(int fd) : m_fd(fd) {}
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

int connectTo(const BusEndpoint& endpoint, std::string* error)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const bool abstract = endpoint.kind == BusEndpoint::Abstract;
    // A path needs room for its closing zero byte, an abstract name for its leading one.
    if (endpoint.name.size() + 1 > sizeof address.sun_path) {
        *error = "the socket name is too long: " + endpoint.name;
        return -1;
    }
    std::memcpy(address.sun_path + (abstract ? 1 : 0), endpoint.name.data(), endpoint.name.size());
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + endpoint.name.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = std::string("no socket: ") + std::strerror(errno);
        return -1;
    }
    int result;
    do
        result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        *error = "could not connect to " + std::string(abstract ? "the abstract socket " : "") + endpoint.name + ": " +
                 std::strerror(errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sendAll(int fd, const std::string& data)
{
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t wrote = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        sent += std::size_t(wrote);
    }
    return true;
}

// Appends what the socket has to *buffer, waiting until the deadline. 0: closed; -1: error or timed out.
ssize_t receive(int fd, std::string* buffer, Clock::time_point deadline, bool* timedOut)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            *timedOut = true;
            return -1;
        }
        pollfd wait{fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, int(left));
        if (ready < 0 && errno != EINTR)
            return -1;
        if (ready <= 0)
            continue;
        char chunk[8192];
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got > 0)
            buffer->append(chunk, std::size_t(got));
        return got;
    }
}

std::string hex(const std::string& text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

BusAnswer talk(int fd, const BusCall& call)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(call.timeoutMs);
    bool timedOut = false;
    // EXTERNAL: the bus knows who we are from the socket; we only say which user we claim to be.
    if (!sendAll(fd, std::string(1, '\0') + "AUTH EXTERNAL " + hex(std::to_string(::geteuid())) + "\r\n"))
        return answer(BusAnswer::NoBus, std::string("the bus closed the connection: ") + std::strerror(errno));
    std::string line;
    while (line.find("\r\n") == std::string::npos) {
        if (line.size() > MaxAuthLine)
            return answer(BusAnswer::NoBus, "the bus's answer to AUTH is too long");
        if (receive(fd, &line, deadline, &timedOut) <= 0)
            return answer(BusAnswer::NoBus, timedOut ? "the bus did not answer AUTH in time"
                                                     : "the bus closed the connection during AUTH");
    }
    if (line.compare(0, 3, "OK ") != 0 || line.size() != line.find("\r\n") + 2)
        return answer(BusAnswer::NoBus, "the bus did not let this user in: " + line.substr(0, line.find("\r\n")));

    // Hello and the call go together: the bus handles them in order.
    const std::string out =
        "BEGIN\r\n" +
        busmessage::methodCall(HelloSerial, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                               "Hello", true) +
        busmessage::methodCall(CallSerial, call.destination, call.path, call.interface, call.member, call.autoStart);
    if (!sendAll(fd, out))
        return answer(BusAnswer::NoBus, std::string("the bus closed the connection: ") + std::strerror(errno));

    std::string buffer;
    for (;;) {
        busmessage::Message message;
        std::size_t size = 0;
        switch (busmessage::read(buffer.data(), buffer.size(), &message, &size)) {
        case busmessage::Status::Malformed:
            return answer(BusAnswer::Failed, "the bus sent something that is not a valid D-Bus message");
        case busmessage::Status::NeedMore:
            if (receive(fd, &buffer, deadline, &timedOut) <= 0) {
                return answer(BusAnswer::Failed,
                              timedOut ? "no answer came in time" : "the bus closed the connection before the answer");
            }
            continue;
        case busmessage::Status::Complete:
            break;
        }
        buffer.erase(0, size);
        const bool isAnswer = message.type == busmessage::MethodReturn || message.type == busmessage::Error;
        if (!isAnswer)
            continue; // NameAcquired and the like
        if (message.replySerial == HelloSerial && message.type == busmessage::Error)
            return answer(BusAnswer::NoBus, "the bus refused Hello: " + message.errorName + ": " + message.text);
        if (message.replySerial != CallSerial)
            continue;
        if (message.type == busmessage::MethodReturn)
            return answer(BusAnswer::Returned, {});
        return answer(BusAnswer::ErrorReply, message.text, message.errorName);
    }
}

} // namespace

BusAnswer callBus(const std::string& address, const BusCall& call)
{
    std::vector<BusEndpoint> endpoints;
    std::string error;
    if (!parseBusAddress(address, &endpoints, &error))
        return answer(BusAnswer::NoBus, "the bus address " + address + " is not valid: " + error);
    error = "the bus address has nothing this program can connect to: " + address;
    for (std::size_t i = 0; i < endpoints.size(); ++i) {
        if (endpoints[i].kind == BusEndpoint::Autolaunch) {
            const std::string launched = autolaunchAddress(&error);
            std::vector<BusEndpoint> found;
            if (launched.empty() || !parseBusAddress(launched, &found, &error))
                continue;
            // What dbus-launch gives is tried in this entry's place (never another autolaunch).
            std::size_t at = i + 1;
            for (const BusEndpoint& endpoint : found) {
                if (endpoint.kind != BusEndpoint::Autolaunch)
                    endpoints.insert(endpoints.begin() + std::ptrdiff_t(at++), endpoint);
            }
            continue;
        }
        const int fd = connectTo(endpoints[i], &error);
        if (fd < 0)
            continue;
        // Only the first bus that takes the connection is asked, as libdbus does.
        Socket socket(fd);
        return talk(socket.fd(), call);
    }
    return answer(BusAnswer::NoBus, error);
}

BusAnswer callSessionBus(const BusCall& call)
{
    return callBus(sessionBusAddress(), call);
}

} // namespace launcher
