#pragma once

#include <QString>
#include <QStringList>

namespace store {
class TaskConnection;
}

namespace reminders {

// What a reminder speaks of: open tasks (incomplete or special) due today, and the tasks the past-due button
// counts.
struct DueCounts {
    int dueToday = 0;
    int pastDue = 0;

    bool operator==(const DueCounts&) const = default;
    bool any() const { return dueToday > 0 || pastDue > 0; }
};

// Counts on platform::Clock's today. Throws store::StoreError when the file cannot be read.
DueCounts countDueTasks(store::TaskConnection& db);

// "1 task due today, 3 past due", "2 tasks due today", "1 task past due": only the parts that are not zero,
// the noun with the first. Empty when nothing is due.
QString reminderText(const DueCounts& counts);

// The keys of the reminder's actions.
inline const QString DefaultAction = QStringLiteral("default");
inline const QString ShowTasksAction = QStringLiteral("show-tasks");
inline const QString ShowPastDueAction = QStringLiteral("show-past-due");

// The notification's actions as key, label pairs: none when the server offers no actions, "Show Past Due" only
// while tasks are overdue.
QStringList reminderActions(const DueCounts& counts, bool serverHasActions);

} // namespace reminders
