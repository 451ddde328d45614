/*
 * Reads and writes the reminder's two keys through short-lived QSettings in INI format: the on
 * flag in the configuration file, the last day told as an ISO date string in the state file.
 */
#include "cwl/reminders/remindersettings.h"

#include "platform/core/clock.h"

#include <QSettings>

namespace reminders {

namespace {
const QString EnabledKey = QStringLiteral("Reminders/Enabled");
const QString LastDayKey = QStringLiteral("Reminders/LastDayTold");
} // namespace

ReminderSettings::ReminderSettings(QString configFile, QString stateFile)
    : m_configFile(std::move(configFile)), m_stateFile(std::move(stateFile))
{
}

bool ReminderSettings::enabled() const
{
    return QSettings(m_configFile, QSettings::IniFormat).value(EnabledKey, true).toBool();
}

void ReminderSettings::setEnabled(bool on)
{
    QSettings(m_configFile, QSettings::IniFormat).setValue(EnabledKey, on);
}

QDate ReminderSettings::lastDayTold() const
{
    moveState();
    // A missing or malformed value gives an invalid QDate, which never equals today, so
    // shouldRemindToday then rests on enabled() alone.
    return QDate::fromString(QSettings(m_stateFile, QSettings::IniFormat).value(LastDayKey).toString(), Qt::ISODate);
}

void ReminderSettings::setLastDayTold(const QDate& day)
{
    moveState();
    QSettings(m_stateFile, QSettings::IniFormat).setValue(LastDayKey, day.toString(Qt::ISODate));
}

bool ReminderSettings::shouldRemindToday() const
{
    return enabled() && lastDayTold() != platform::Clock::today();
}

void ReminderSettings::moveState() const
{
    platform::SettingsFiles::moveStateOutOfConfig(m_configFile, m_stateFile, {LastDayKey});
}

} // namespace reminders
