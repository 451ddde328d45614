#pragma once

#include <QDate>
#include <QString>

namespace reminders {

// The reminder's lasting state, in an INI file in the user's XDG config folder: whether reminders are on
// (they are until the user turns them off) and the last day the user was told about, so a second start on the
// same day stays quiet.
class ReminderSettings {
public:
    explicit ReminderSettings(const QString& file = defaultFile());

    // $XDG_CONFIG_HOME/Chorewell/CWL.conf
    static QString defaultFile();

    bool enabled() const;
    void setEnabled(bool on);

    QDate lastDayTold() const;
    void setLastDayTold(const QDate& day);

    // On, and platform::Clock's today not told yet.
    bool shouldRemindToday() const;

private:
    QString m_file;
};

} // namespace reminders
