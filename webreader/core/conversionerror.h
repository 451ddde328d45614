#pragma once

#include "platform/core/error.h"

namespace webreader {

// Why HTMLToRTF gave no result: the page has a "<" that no ">" follows, or an attribute whose value is a lone
// double-quote character. The caller decides what the page shows instead.
class ConversionError : public platform::Error {
public:
    using Error::Error;
};

} // namespace webreader
