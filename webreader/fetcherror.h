#pragma once

#include <QString>

#include <stdexcept>

namespace webreader {

// Why PageFetcher::openUrl brought no page: a malformed or non-web address, a network failure, an HTTP error
// status, a time-out, or a request made while the last one is still running.
class FetchError : public std::runtime_error {
public:
    explicit FetchError(const QString& description) : std::runtime_error(description.toStdString()) {}

    QString description() const { return QString::fromStdString(what()); }
};

} // namespace webreader
