#pragma once

#include "platform/core/settingsfiles.h"

#include <QDate>
#include <QString>

namespace reminders {

// The reminder's lasting settings: whether reminders are on (they are until the user turns them off), a choice
// kept in the configuration file, and the last day the user was told about, state kept in the state file, so a
// second start on the same day stays quiet. A last day that an earlier version kept in the configuration file is
// moved to the state file the first time it is needed.
class ReminderSettings {
public:
    explicit ReminderSettings(QString configFile = platform::SettingsFiles::configFile(),
                              QString stateFile = platform::SettingsFiles::stateFile());

    bool enabled() const;
    void setEnabled(bool on);

    QDate lastDayTold() const;
    void setLastDayTold(const QDate& day);

    // On, and platform::Clock's today not told yet.
    bool shouldRemindToday() const;

private:
    void moveState() const;

    QString m_configFile;
    QString m_stateFile;
};

} // namespace reminders
