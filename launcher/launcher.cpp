#include "launcher/launcher.h"

#include "launcher/busclient.h"
#include "platform/core/launchprotocol.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace launcher {

namespace {

const char ServiceName[] = "com.vantrey.CWL";
const char ObjectPath[] = "/clsChorewell";
const char InterfaceName[] = "com.vantrey.CWL.clsChorewell";
const char CwlError[] = "com.vantrey.CWL.Error.Failed";
// The bus's answers when nobody owns the name.
const char NameHasNoOwner[] = "org.freedesktop.DBus.Error.NameHasNoOwner";
const char ServiceUnknown[] = "org.freedesktop.DBus.Error.ServiceUnknown";
// The bus's answer for a caller whose callee left the bus without answering.
const char NoReply[] = "org.freedesktop.DBus.Error.NoReply";
// Where a CWL started here writes what it has to say before it can report (a display it cannot open, say).
const char LogName[] = "chorewell-CWL.log";

std::string parentOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool isProgram(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

bool hasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

int waitFor(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// A message for the user: its text, in English, with %1, %2... standing for the arguments. The launcher has no
// translations of its own (no Qt, to start fast); CWL, which shows the message in a window, translates the text from
// its catalogue (context "Launcher", where lupdate finds the texts marked below) before it fills in the arguments.
#define QT_TRANSLATE_NOOP(context, text) text
struct Message {
    const char* text;
    std::vector<std::string> arguments;

    std::string english() const
    {
        std::string result;
        for (const char* c = text; *c; ++c) {
            const size_t index = c[0] == '%' && c[1] >= '1' && c[1] <= '9' ? size_t(c[1] - '1') : arguments.size();
            if (index < arguments.size()) {
                result += arguments[index];
                ++c;
            } else {
                result += *c;
            }
        }
        return result;
    }
};

// Says why on stderr; with a display the user sees it in a window as well, which CWL shows for us. Whatever
// becomes of that window (a display that cannot be opened ends CWL at once), the launcher ends with 1.
int fail(const std::string& cwl, const Message& message)
{
    std::fprintf(stderr, "Chorewell: %s\n", message.english().c_str());
    if (!hasDisplay() || cwl.empty())
        return 1;
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<const char*> arguments{cwl.c_str(), launchprotocol::ReportFailureOption, message.text};
        for (const std::string& argument : message.arguments)
            arguments.push_back(argument.c_str());
        arguments.push_back(nullptr);
        ::execv(cwl.c_str(), const_cast<char* const*>(arguments.data()));
        ::_exit(127);
    }
    if (pid > 0)
        waitFor(pid);
    return 1;
}

std::string lastLines(int fd)
{
    if (fd < 0)
        return {};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size == 0)
        return {};
    const off_t from = info.st_size > 600 ? info.st_size - 600 : 0;
    std::string text(size_t(info.st_size - from), '\0');
    const ssize_t got = ::pread(fd, text.data(), text.size(), from);
    text.resize(got > 0 ? size_t(got) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text.empty() ? text : "\n" + text;
}

std::string readAll(int fd)
{
    std::string data;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0)
            data.append(buffer, size_t(got));
        else if (got == 0 || errno != EINTR)
            return data;
    }
}

// No CWL owns the name: CWL starts in this process's place (a fork that execs it straight away; asked to
// show the main screen), and this small process stays only to hand the caller CWL's report as the exit status.
// CWL leaves the caller's terminal and pipes alone: it outlives the launcher.
int startCwl(const std::string& folder, const std::string& cwl)
{
    if (cwl.empty())
        return fail(
            cwl, {QT_TRANSLATE_NOOP("Launcher", "Chorewell could not start CWL: %1/CWL is missing or not a program."),
                  {folder}});
    int report[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, report) != 0)
        return fail(cwl, {QT_TRANSLATE_NOOP("Launcher", "Chorewell could not start CWL: %1"), {std::strerror(errno)}});
    const int log = openRuntimeFile(LogName);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Its own process group, so the terminal's Ctrl+C and hang-up for the launcher's job leave it alone. Not
        // a session of its own: that would also give it a scheduling group of its own (autogroup), and on a
        // busy desktop that made its start three times slower.
        ::setpgid(0, 0);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(log >= 0 ? log : null, STDERR_FILENO);
        ::fcntl(report[1], F_SETFD, 0);
        if (::chdir(parentOf(cwl).c_str()) != 0) {
            // Not needed for anything but tidiness: CWL finds its files from its own path.
        }
        ::unsetenv("DBUS_STARTER_BUS_TYPE");
        ::unsetenv("DBUS_STARTER_ADDRESS");
        const std::string fd = std::to_string(report[1]);
        ::execl(cwl.c_str(), cwl.c_str(), launchprotocol::ShowMainScreenOption, fd.c_str(),
                static_cast<char*>(nullptr));
        std::fprintf(stderr, "CWL: %s\n", std::strerror(errno));
        ::_exit(127);
    }
    const int forkError = errno;
    ::close(report[1]);
    if (pid < 0) {
        ::close(report[0]);
        if (log >= 0)
            ::close(log);
        return fail(cwl, {QT_TRANSLATE_NOOP("Launcher", "Chorewell could not start CWL (%1): %2"),
                          {cwl, std::strerror(forkError)}});
    }
    const std::string said = readAll(report[0]);
    ::close(report[0]);
    if (said.size() < 2) {
        waitFor(pid);
        const Message message{QT_TRANSLATE_NOOP("Launcher", "CWL ended before it was ready (%1).%2"),
                              {cwl, lastLines(log)}};
        if (log >= 0)
            ::close(log);
        return fail(cwl, message);
    }
    if (log >= 0)
        ::close(log);
    // A CWL that found another one serving has passed the request on and ends: gone before we are.
    if (said[1] == launchprotocol::Ends)
        waitFor(pid);
    if (said[0] == launchprotocol::Shown)
        return 0;
    // CWL has shown the user the reason already.
    std::fprintf(stderr, "Chorewell: %s\n", said.substr(2).c_str());
    return 1;
}

// Any argument: the command line is chorewell-cli's.
int runCommandLine(const std::string& folder, int argc, char* argv[])
{
    const std::string cli = findProgram(folder, "chorewell-cli");
    if (cli.empty()) {
        std::fprintf(stderr, "Chorewell: chorewell-cli is missing: it is neither in %s nor in %s.\n", folder.c_str(),
                     (parentOf(folder) + "/lib/chorewell").c_str());
        return 1;
    }
    // The desktop's activation token is for a window, and the command line shows none.
    for (const char* name : launchprotocol::ActivationVariables)
        ::unsetenv(name);
    std::vector<char*> arguments(argv, argv + argc);
    arguments[0] = const_cast<char*>(cli.c_str());
    arguments.push_back(nullptr);
    ::execv(cli.c_str(), arguments.data());
    std::fprintf(stderr, "Chorewell: could not start %s: %s\n", cli.c_str(), std::strerror(errno));
    return 1;
}

} // namespace

std::string ownFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    return parentOf(std::string(path, size_t(length)));
}

std::string findProgram(const std::string& folder, const std::string& name)
{
    for (const std::string& place : {folder, parentOf(folder) + "/lib/chorewell"}) {
        const std::string path = place + "/" + name;
        if (isProgram(path))
            return path;
    }
    return {};
}

int openRuntimeFile(const std::string& name)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/' || name.find('/') != std::string::npos)
        return -1;
    const int folder = ::open(runtime, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return -1;
    struct stat info {};
    int fd = -1;
    if (::fstat(folder, &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0) {
        // Non-blocking only so that opening whatever else might sit there cannot hang.
        fd = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
        if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())) {
            ::close(fd);
            fd = -1;
        }
        if (fd >= 0) {
            ::fcntl(fd, F_SETFL, O_APPEND);
            if (::ftruncate(fd, 0) != 0) {
                ::close(fd);
                fd = -1;
            }
        }
    }
    ::close(folder);
    return fd;
}

int run(int argc, char* argv[])
{
    const std::string folder = ownFolder();
    if (argc > 1)
        return runCommandLine(folder, argc, argv);
    const std::string cwl = findProgram(folder, "CWL");

    BusCall call;
    call.destination = ServiceName;
    call.path = ObjectPath;
    call.interface = InterfaceName;
    // The desktop's permission to take the focus, passed on to CWL: a CWL started below finds it in the
    // environment it inherits.
    call.member = launchprotocol::ShowMainScreenWithTokenMethod;
    for (const char* name : launchprotocol::ActivationVariables) {
        const char* value = std::getenv(name);
        call.arguments.emplace_back(value ? value : "");
    }
    // Only a CWL that runs: starting one is ours to do, in this very process.
    call.autoStart = false;
    BusAnswer answer = callSessionBus(call);
    // The CWL that owned the name ended (it was quitting, or was killed) before it answered: once more, and
    // now nobody owns the name, or a new CWL does.
    if (answer.outcome == BusAnswer::ErrorReply && answer.errorName == NoReply)
        answer = callSessionBus(call);
    switch (answer.outcome) {
    case BusAnswer::Returned:
        return 0;
    case BusAnswer::NoBus:
        return fail(cwl,
                    {QT_TRANSLATE_NOOP("Launcher", "Chorewell cannot reach CWL: there is no D-Bus session bus.\n%1"),
                     {answer.message}});
    case BusAnswer::ErrorReply:
        if (answer.errorName == NameHasNoOwner || answer.errorName == ServiceUnknown)
            return startCwl(folder, cwl);
        if (answer.errorName == CwlError)
            return fail(cwl, {"%1", {answer.message}});
        return fail(cwl, {QT_TRANSLATE_NOOP("Launcher", "Chorewell could not reach CWL.\n%1: %2"),
                          {answer.errorName, answer.message}});
    case BusAnswer::Failed:
        break;
    }
    return fail(cwl, {QT_TRANSLATE_NOOP("Launcher", "Chorewell could not reach CWL.\n%1"), {answer.message}});
}

} // namespace launcher
