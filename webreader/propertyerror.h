#pragma once

#include <QString>

#include <stdexcept>

namespace webreader {

// A saved value the web reader could not take back when its host loads it (a wrong type or a value outside
// the property's range).
class PropertyError : public std::runtime_error {
public:
    explicit PropertyError(const QString& description) : std::runtime_error(description.toStdString()) {}

    QString description() const { return QString::fromStdString(what()); }
};

} // namespace webreader
