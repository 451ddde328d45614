#pragma once

#include <QString>

namespace help {

// What the build tells the about window: the program's version and the maker's two addresses.
namespace BuildInfo {

// The build's version as configured, for example "1.0.3".
QString version();

// major.minor.revision of a version text, each in decimal without leading zeros; missing parts count as 0.
QString hardVersionText(const QString& version);

// The web site's address, shown and opened exactly as configured.
QString website();

// The support mailbox's e-mail address.
QString supportEmail();

} // namespace BuildInfo

} // namespace help
