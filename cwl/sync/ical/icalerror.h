#pragma once

#include <QString>

#include <stdexcept>

namespace ical {

// A calendar file that cannot be read (or written), with a message for the user that names the line at fault
// where there is one.
class IcalError : public std::runtime_error {
public:
    explicit IcalError(const QString& description)
        : std::runtime_error(description.toStdString()), m_description(description)
    {
    }

    QString description() const { return m_description; }

private:
    QString m_description;
};

} // namespace ical
