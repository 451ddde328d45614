#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

// A failure with a description for the user; what() holds the same text in UTF-8. Each subsystem derives its
// own kind from it in one line (class StoreError : public platform::Error { using Error::Error; }), so a caller
// catches exactly the failures it expects and every kind reads its text the same way.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& description)
        : std::runtime_error(description.toStdString()), m_description(description)
    {
    }

    QString description() const { return m_description; }

private:
    QString m_description;
};

} // namespace platform
