#pragma once

#include <QString>

#include <stdexcept>

namespace webreader {

// Why HTMLToRTF gave no result: the page has a "<" that no ">" follows, or an attribute whose value is a lone
// double-quote character. The caller decides what the page shows instead.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& description) : std::runtime_error(description.toStdString()) {}

    QString description() const { return QString::fromStdString(what()); }
};

} // namespace webreader
