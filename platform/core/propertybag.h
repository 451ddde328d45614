#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace platform {

// What a control's host saves and restores for it: named values, each written with its default.
// A value equal to its default is not stored, and reading a missing key gives the default back.
// The bag remembers the order of writes and reads so a control's persistence order can be checked.
class PropertyBag {
public:
    void writeProperty(const QString& name, const QVariant& value, const QVariant& defaultValue = {});
    QVariant readProperty(const QString& name, const QVariant& defaultValue = {});

    bool contains(const QString& name) const { return m_values.contains(name); }
    QStringList writeOrder() const { return m_writes; }
    QStringList readOrder() const { return m_reads; }

private:
    QHash<QString, QVariant> m_values;
    QStringList m_writes;
    QStringList m_reads;
};

} // namespace platform
