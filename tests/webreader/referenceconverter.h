#pragma once

#include <QString>

#include <optional>

namespace reference {

// The converter written the plain, slow way: whole-string copies per token, searches from the start each
// time, a list searched for colours, and the "&nbsp;" removal done on the finished body. It is the yardstick
// the fast converter is compared with on random pages (tests and fuzzing). Empty optional: the conversion
// failed with an invalid argument.
std::optional<QString> HTMLToRTF(const QString& html);

} // namespace reference
