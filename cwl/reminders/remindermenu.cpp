/*
 * Adds the reminder toggle to a menu, its checked state read from and written to ReminderSettings.
 */
#include "cwl/reminders/remindermenu.h"

#include "cwl/reminders/reminder.h"
#include "cwl/reminders/remindersettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace reminders {

void addMenuItems(QMenu* extras)
{
    extras->addSeparator();
    QAction* remind = extras->addAction(QCoreApplication::translate("Reminders", "Remind Me Of Due Tasks"));
    remind->setObjectName(QStringLiteral("mnuRemindDueTasks"));
    remind->setCheckable(true);
    remind->setChecked(ReminderSettings().enabled());
    // Each toggle writes the configuration file at once; turned on, the running Reminder is asked
    // to remind, which still stays quiet if today was told.
    QObject::connect(remind, &QAction::toggled, remind, [](bool on) {
        ReminderSettings().setEnabled(on);
        if (on && Reminder::current())
            Reminder::current()->remind();
    });
}

} // namespace reminders
