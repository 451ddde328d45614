#include "cwl/reminders/duetasks.h"

#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "platform/core/clock.h"

#include <QCoreApplication>

namespace reminders {

DueCounts countDueTasks(store::TaskConnection& db)
{
    DueCounts counts;
    for (const store::Task& task : store::AppFunctions::DayTasks(db, platform::Clock::today())) {
        if (task.status != store::StatusComplete)
            ++counts.dueToday;
    }
    counts.pastDue = store::AppFunctions::CountPastDueTasks(db);
    return counts;
}

QString reminderText(const DueCounts& counts)
{
    if (counts.dueToday > 0 && counts.pastDue > 0) {
        //: The reminder when tasks are due today and others are past due: "3 tasks due today, 2 past due".
        return QCoreApplication::translate("Reminders", "%1, %2")
            .arg(QCoreApplication::translate("Reminders", "%n task(s) due today", nullptr, counts.dueToday),
                 //: Follows "%n task(s) due today" in the reminder: the number of tasks past due.
                 QCoreApplication::translate("Reminders", "%n past due", nullptr, counts.pastDue));
    }
    if (counts.dueToday > 0)
        return QCoreApplication::translate("Reminders", "%n task(s) due today", nullptr, counts.dueToday);
    if (counts.pastDue > 0)
        return QCoreApplication::translate("Reminders", "%n task(s) past due", nullptr, counts.pastDue);
    return {};
}

QStringList reminderActions(const DueCounts& counts, bool serverHasActions)
{
    if (!serverHasActions)
        return {};
    //: A button of the reminder notification: shows the main window.
    const QString showTasks = QCoreApplication::translate("Reminders", "Show Tasks");
    QStringList actions{DefaultAction, showTasks, ShowTasksAction, showTasks};
    //: A button of the reminder notification: opens the list of overdue tasks.
    if (counts.pastDue > 0)
        actions << ShowPastDueAction << QCoreApplication::translate("Reminders", "Show Past Due");
    return actions;
}

} // namespace reminders
