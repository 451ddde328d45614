// libFuzzer target for what the launcher reads from the session bus, which comes from other processes: any
// input is read message by message or refused; it never crashes, never reads past the input, and a message it
// takes fits in the input. The same bytes are also read as a bus address.
#include "launcher/busaddress.h"
#include "launcher/busmessage.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of just the input's size, so that the sanitizer sees any read beyond it.
    std::vector<char> input(data, data + size);
    std::size_t at = 0;
    for (;;) {
        launcher::busmessage::Message message;
        std::size_t taken = 0;
        const auto status = launcher::busmessage::read(input.data() + at, input.size() - at, &message, &taken);
        if (status != launcher::busmessage::Status::Complete)
            break;
        if (taken < 16 || taken > input.size() - at)
            std::abort();
        if ((message.type == 2 || message.type == 3) && message.replySerial == 0)
            std::abort();
        at += taken;
    }

    std::vector<launcher::BusEndpoint> endpoints;
    std::string error;
    if (!launcher::parseBusAddress(std::string(input.begin(), input.end()), &endpoints, &error) && error.empty())
        std::abort();
    return 0;
}
