#include "cwl/reminders/remindersettings.h"

#include "platform/core/clock.h"

#include <QSettings>
#include <QStandardPaths>

namespace reminders {

namespace {
const QString EnabledKey = QStringLiteral("Reminders/Enabled");
const QString LastDayKey = QStringLiteral("Reminders/LastDayTold");
} // namespace

ReminderSettings::ReminderSettings(const QString& file) : m_file(file) {}

QString ReminderSettings::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Chorewell/CWL.conf");
}

bool ReminderSettings::enabled() const
{
    return QSettings(m_file, QSettings::IniFormat).value(EnabledKey, true).toBool();
}

void ReminderSettings::setEnabled(bool on)
{
    QSettings(m_file, QSettings::IniFormat).setValue(EnabledKey, on);
}

QDate ReminderSettings::lastDayTold() const
{
    return QDate::fromString(QSettings(m_file, QSettings::IniFormat).value(LastDayKey).toString(), Qt::ISODate);
}

void ReminderSettings::setLastDayTold(const QDate& day)
{
    QSettings(m_file, QSettings::IniFormat).setValue(LastDayKey, day.toString(Qt::ISODate));
}

bool ReminderSettings::shouldRemindToday() const
{
    return enabled() && lastDayTold() != platform::Clock::today();
}

} // namespace reminders
