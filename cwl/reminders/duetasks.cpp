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
    QStringList parts;
    if (counts.dueToday > 0)
        parts << QStringLiteral("%1 due today").arg(counts.dueToday);
    if (counts.pastDue > 0)
        parts << QStringLiteral("%1 past due").arg(counts.pastDue);
    if (parts.isEmpty())
        return {};
    const int first = counts.dueToday > 0 ? counts.dueToday : counts.pastDue;
    // "3 due today" becomes "3 tasks due today".
    const qsizetype space = parts[0].indexOf(QLatin1Char(' '));
    parts[0].insert(space, first == 1 ? QStringLiteral(" task") : QStringLiteral(" tasks"));
    return parts.join(QStringLiteral(", "));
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
