/*
 * Keeps control properties in a hash and logs every write and read by name, in call order, repeats
 * included.
 */
#include "platform/core/propertybag.h"

namespace platform {

void PropertyBag::writeProperty(const QString& name, const QVariant& value, const QVariant& defaultValue)
{
    m_writes.append(name);
    // Without a valid default every value is stored; writing the default removes any value stored
    // earlier.
    if (defaultValue.isValid() && value == defaultValue)
        m_values.remove(name);
    else
        m_values.insert(name, value);
}

QVariant PropertyBag::readProperty(const QString& name, const QVariant& defaultValue)
{
    m_reads.append(name);
    return m_values.value(name, defaultValue);
}

} // namespace platform
