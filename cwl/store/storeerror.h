#pragma once

#include "platform/core/error.h"

namespace store {

// A database failure, carrying the database's own description for the user.
class StoreError : public platform::Error {
public:
    using Error::Error;
};

} // namespace store
