#pragma once

#include <QString>

#include <stdexcept>

namespace store {

// A database failure, carrying the database's own description for the user.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const QString& description)
        : std::runtime_error(description.toStdString()), m_description(description)
    {
    }

    QString description() const { return m_description; }

private:
    QString m_description;
};

} // namespace store
