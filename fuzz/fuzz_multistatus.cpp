// libFuzzer target for the calendar server's WebDAV answers (multistatus bodies and error bodies), which come from
// the network: any input is read or refused with an error; it never crashes or hangs, and what is read names only
// valid addresses.
#include "cwl/sync/caldav/multistatus.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QUrl base(QStringLiteral("https://dav.example.org/alice/tasks/"));
    QString token;
    QString error;
    const bool read = caldav::readMultistatus(
        input, base,
        [](const caldav::DavResponse& response) {
            if (!response.url.isValid() || response.url.isEmpty())
                std::abort();
            response.text(caldav::DavNs, QStringLiteral("getetag"));
            response.isCollection();
        },
        token, error);
    if (!read && error.isEmpty())
        std::abort();

    caldav::hasPrecondition(input, QStringLiteral("valid-sync-token"));
    return 0;
}
