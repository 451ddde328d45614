/*
 * Reads D-Bus address strings into endpoints, works out the session bus's address from the
 * environment, and asks dbus-launch for an autolaunched bus's address. parseBusAddress splits an
 * address into entries on ';' and each entry's key=value pairs on ','. Values are unescaped with
 * the same set of raw characters that sessionBusAddress uses when it escapes a socket path, so an
 * address it writes parses back to that path. autolaunchAddress needs the id that machineId reads,
 * and takes dbus-launch's standard output through a pipe.
 */
#include "launcher/busaddress.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace launcher {

namespace {

// The characters an address value may hold as they are; anything else must be written %XX.
bool optionallyEscaped(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_' ||
           c == '/' || c == '\\' || c == '.' || c == '*';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Clears out, then copies each raw-allowed character and turns each '%' plus two hex digits of
// either case into one byte: "%2f" gives 2*16+15 = 47, '/'. A '%' with fewer than two characters
// after it, a non-hex digit, or any other character such as a space or '=' fails the whole value,
// leaving only a prefix in out.
bool unescape(const std::string& value, std::string* out)
{
    out->clear();
    for (size_t i = 0; i < value.size(); ++i) {
        if (optionallyEscaped(value[i])) {
            out->push_back(value[i]);
            continue;
        }
        if (value[i] != '%' || i + 2 >= value.size())
            return false;
        const int high = hexValue(value[i + 1]);
        const int low = hexValue(value[i + 2]);
        if (high < 0 || low < 0)
            return false;
        out->push_back(char(high * 16 + low));
        i += 2;
    }
    return true;
}

// Always yields at least one part: empty text gives one empty part, and "a;;b;" gives "a", "", "b"
// and "".
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return parts;
        from = at + 1;
    }
}

std::string machineId()
{
    // Tried in this order; a file that is missing, shorter than 32 bytes or holds anything but
    // lowercase hex moves on to the next.
    for (const char* path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        // 33 zeroed bytes, so the trailing zero passes the hex check below.
        char id[33] = {};
        const ssize_t got = ::read(fd, id, 32);
        ::close(fd);
        if (got != 32)
            continue;
        bool hex = true;
        for (char c : id)
            hex = hex && (c == 0 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
        if (hex)
            return std::string(id, 32);
    }
    return {};
}

} // namespace

bool parseBusAddress(const std::string& address, std::vector<BusEndpoint>* endpoints, std::string* error)
{
    // Endpoints are cleared on entry but not on failure, so entries parsed before a bad one stay
    // in the vector. An address of only separators, such as ";", returns true with no endpoints.
    endpoints->clear();
    if (address.empty()) {
        *error = "the address is empty";
        return false;
    }
    for (const std::string& entry : split(address, ';')) {
        if (entry.empty())
            continue;
        const size_t colon = entry.find(':');
        if (colon == std::string::npos || colon == 0) {
            *error = "an address entry has no transport: " + entry;
            return false;
        }
        const std::string transport = entry.substr(0, colon);
        std::string path, abstract;
        bool serverOnly = false;
        const std::string pairs = entry.substr(colon + 1);
        if (!pairs.empty()) {
            for (const std::string& pair : split(pairs, ',')) {
                const size_t equals = pair.find('=');
                // Both sides must be non-empty: "path=", "=x" and a pair with no '=' are all
                // refused.
                if (equals == std::string::npos || equals == 0 || equals + 1 == pair.size()) {
                    *error = "an address entry has a key without a value, or a value without a key: " + entry;
                    return false;
                }
                std::string value;
                // Values of ignored keys, such as guid, must unescape too.
                if (!unescape(pair.substr(equals + 1), &value)) {
                    *error = "an address value is not escaped properly: " + entry;
                    return false;
                }
                const std::string key = pair.substr(0, equals);
                // A later path or abstract replaces an earlier one in the same entry.
                if (key == "path")
                    path = value;
                else if (key == "abstract")
                    abstract = value;
                else if (key == "dir" || key == "tmpdir" || key == "runtime")
                    serverOnly = true;
            }
        }
        if (transport == "autolaunch") {
            endpoints->push_back({BusEndpoint::Autolaunch, {}});
        } else if (transport == "unix" && !serverOnly) {
            if (!path.empty() && !abstract.empty()) {
                *error = "an address entry gives both a path and an abstract name: " + entry;
                return false;
            }
            // A unix entry with neither key adds nothing, and neither does any other transport.
            if (!path.empty())
                endpoints->push_back({BusEndpoint::Path, path});
            else if (!abstract.empty())
                endpoints->push_back({BusEndpoint::Abstract, abstract});
        }
    }
    return true;
}

std::string sessionBusAddress()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address)
        return address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) {
        const std::string path = std::string(runtime) + "/bus";
        struct stat info {};
        // stat follows symbolic links, so a link to a socket of this user's counts as well.
        if (::stat(path.c_str(), &info) == 0 && info.st_uid == ::getuid() && S_ISSOCK(info.st_mode)) {
            std::string escaped;
            static const char hex[] = "0123456789abcdef";
            // Each byte outside the raw set becomes %XX in lowercase hex, so a space (0x20)
            // becomes "%20", while "/run/user/1000/bus" is left as it is.
            for (char c : path) {
                if (optionallyEscaped(c)) {
                    escaped.push_back(c);
                } else {
                    escaped.push_back('%');
                    escaped.push_back(hex[static_cast<unsigned char>(c) >> 4]);
                    escaped.push_back(hex[static_cast<unsigned char>(c) & 15]);
                }
            }
            return "unix:path=" + escaped;
        }
    }
    return "autolaunch:";
}

std::string autolaunchAddress(std::string* error)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        *error = "Unable to autolaunch a dbus-daemon without a $DISPLAY for X11";
        return {};
    }
    const std::string id = machineId();
    if (id.empty()) {
        *error = "Unable to autolaunch a dbus-daemon: this machine has no machine id";
        return {};
    }
    const char program[] = "/usr/bin/dbus-launch";
    int output[2];
    // O_CLOEXEC keeps both pipe ends out of the child; the dup2 copy onto standard output lacks
    // that flag, so only stdout carries the write end across exec.
    if (::pipe2(output, O_CLOEXEC) != 0) {
        *error = std::string("Unable to autolaunch a dbus-daemon: ") + std::strerror(errno);
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const std::string option = "--autolaunch=" + id;
    char* arguments[] = {const_cast<char*>(program), const_cast<char*>(option.c_str()),
                         const_cast<char*>("--binary-syntax"), const_cast<char*>("--close-stderr"), nullptr};
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(output[0]);
        *error = std::string("Unable to autolaunch a dbus-daemon: ") + program + ": " + std::strerror(spawned);
        return {};
    }
    // The address ends at a zero byte; the process and window ids after it are of no use here.
    std::string said;
    char buffer[512];
    for (;;) {
        // Output past about 4096 bytes is still read but dropped, so a child writing more is not
        // blocked on a full pipe; EINTR retries the read.
        const ssize_t got = ::read(output[0], buffer, sizeof buffer);
        if (got > 0 && said.size() < 4096)
            said.append(buffer, size_t(got));
        else if (got == 0 || (got < 0 && errno != EINTR))
            break;
    }
    ::close(output[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const size_t end = said.find('\0');
    // For output "unix:abstract=/tmp/x" followed by a zero byte and the ids, end is 20 and the
    // address is those first 20 bytes; a non-zero exit or no zero byte gives the error.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || end == std::string::npos || end == 0) {
        *error = "Unable to autolaunch a dbus-daemon: dbus-launch gave no address";
        return {};
    }
    return said.substr(0, end);
}

} // namespace launcher
