#pragma once

#include "cwl/store/task.h"

#include <QHash>
#include <QList>

#include <optional>

namespace store {

class TaskConnection;

// The task file's repeat rules: the table TASK_REPEAT beside TASKS (one row per repeating task: TASK_ID, RRULE,
// REPEAT_FROM 'DUE' or 'DONE', and DTSTART, the series' start with its time of day and zone as an iCalendar line
// for a rule that came from a calendar file or a server that way, else NULL), so TASKS keeps its columns and a
// program that knows only TASKS keeps working.
// Deleting a task deletes its rule (a trigger, whoever deletes it). A file without the table (an older file
// opened read-only) has no rules: reads give none, and setting one fails.
namespace RepeatRules {

// The rule of one task, if it has one.
std::optional<RepeatRule> Get(TaskConnection& db, int id);

// The rules of the tasks among ids that have one, found in one statement.
QHash<int, RepeatRule> ForTasks(TaskConnection& db, const QList<int>& ids);

// The rules of those of tasks that have one.
QHash<int, RepeatRule> ForTasks(TaskConnection& db, const QList<Task>& tasks);

// Gives task id this rule, or none to stop it repeating; an unknown task gets none. A new rule for a task that
// repeats already keeps the series' start (see Start). Throws StoreError.
void Set(TaskConnection& db, int id, const std::optional<RepeatRule>& rule);

// The series' start kept with the rule of task id (a DTSTART line with its zone), or the empty text: none kept,
// no rule, or a file from before the column (opened read-only).
QString Start(TaskConnection& db, int id);

// The starts kept with every rule that has one, by task id.
QHash<int, QString> Starts(TaskConnection& db);

// Keeps start (empty: none) with the rule of task id; a task without a rule keeps nothing. Throws StoreError.
void SetStart(TaskConnection& db, int id, const QString& start);

// The ids of every repeating task, for views that hold all tasks in memory.
QList<int> RepeatingTasks(TaskConnection& db);

// Every rule in the file, by task id.
QHash<int, RepeatRule> All(TaskConnection& db);

} // namespace RepeatRules
} // namespace store
