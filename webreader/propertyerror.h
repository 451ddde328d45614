#pragma once

#include "platform/core/error.h"

namespace webreader {

// A saved value the web reader could not take back when its host loads it (a wrong type or a value outside
// the property's range).
class PropertyError : public platform::Error {
public:
    using Error::Error;
};

} // namespace webreader
