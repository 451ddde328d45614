// A stand-in for a running CWL that answers every call to its object at once, so that the launcher's own cost can be
// timed without the work CWL does before it answers (it loads the main screen first). Says "ready" on stdout once it
// owns the name, and serves until it is ended.
#include <systemd/sd-bus.h>

#include <cstdio>
#include <cstring>

namespace {

int answerAtOnce(sd_bus_message* message, void*, sd_bus_error*)
{
    uint8_t type = 0;
    if (sd_bus_message_get_type(message, &type) < 0 || type != SD_BUS_MESSAGE_METHOD_CALL)
        return 0;
    return sd_bus_reply_method_return(message, "");
}

} // namespace

int main()
{
    sd_bus* bus = nullptr;
    int result = sd_bus_open_user(&bus);
    if (result >= 0)
        result = sd_bus_add_object(bus, nullptr, "/clsChorewell", answerAtOnce, nullptr);
    if (result >= 0)
        result = sd_bus_request_name(bus, "com.vantrey.CWL", 0);
    if (result < 0) {
        std::fprintf(stderr, "instantanswer: %s\n", std::strerror(-result));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        result = sd_bus_process(bus, nullptr);
        if (result < 0)
            return 1;
        if (result == 0 && sd_bus_wait(bus, UINT64_MAX) < 0)
            return 1;
    }
}
