#pragma once

#include "platform/core/error.h"

namespace webreader {

// Why PageFetcher::openUrl brought no page: a malformed or non-web address, a network failure, an HTTP error
// status, a time-out, or a request made while the last one is still running.
class FetchError : public platform::Error {
public:
    using Error::Error;
};

} // namespace webreader
