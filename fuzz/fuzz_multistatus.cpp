// libFuzzer target for the calendar server's WebDAV answers (multistatus, listings, error bodies), which come
// from the network: any input is read or refused with an error; it never crashes or hangs, and what is read names
// only valid addresses.
#include "cwl/sync/caldav/multistatus.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QUrl base(QStringLiteral("https://dav.example.org/alice/tasks/"));
    QString error;

    caldav::Multistatus answer;
    if (caldav::parseMultistatus(input, base, answer, error)) {
        for (const caldav::DavResponse& response : answer.responses) {
            if (!response.url.isValid() || response.url.isEmpty())
                std::abort();
        }
    } else if (error.isEmpty()) {
        std::abort();
    }

    QString token;
    error.clear();
    int members = 0;
    const bool listed = caldav::parseListing(
        input, base,
        [&](const caldav::ListedMember& member) {
            if (!member.url.isValid() || member.url.isEmpty())
                std::abort();
            ++members;
        },
        token, error);
    if (!listed && error.isEmpty())
        std::abort();

    caldav::hasPrecondition(input, QStringLiteral("valid-sync-token"));
    return 0;
}
