#pragma once

#include "cwl/store/task.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

class QSqlQuery;

namespace store {

class TaskConnection;

// The named operations on the task database that the windows share, and the statements they send.
// Every value goes into SQL as a bound parameter. Except where said, failures throw StoreError
// to the command that called them.
namespace AppFunctions {

// The counter that numbers tasks.
inline const QString TaskCounter = QStringLiteral("TASK");

// Advances the counter for code (creating it at 1) and returns the new number, reading and writing it in one
// transaction. The task counter first moves past every existing TASK_ID, so its number is always free.
// A counter already at the largest 32-bit value fails before anything is written.
int GetNextID(TaskConnection& db, const QString& code);

// Takes count numbers from the task counter at once, as count calls of GetNextID would, in one transaction;
// returns the first. For adding many tasks together (import, sync). A range that would pass the largest 32-bit
// value fails before anything is written.
int TakeTaskIds(TaskConnection& db, int count);

// Adds task as a new task: its id taken from the task counter and the row inserted in one transaction, so
// another process writing the file meanwhile can neither take the same number nor see half of it.
// Returns the new id; task.id is ignored.
int AddTask(TaskConnection& db, const Task& task);
// The same, with a repeat rule for the new task, in one transaction.
int AddTask(TaskConnection& db, const Task& task, const std::optional<RepeatRule>& rule);

// Set a task's status or due day. Their own failures are reported through the connection's error sink
// as "ERROR:" + line break + the database's description, and give false. An unknown id changes nothing
// and gives true. An invalid date is refused the same way, whatever the id.
bool SetTaskStatus(TaskConnection& db, int id, const QString& status);
bool SetTaskDate(TaskConnection& db, int id, const QDate& date);
// The same for every task among ids, in one statement.
bool SetTaskStatus(TaskConnection& db, const QList<int>& ids, const QString& status);
bool SetTaskDate(TaskConnection& db, const QList<int>& ids, const QDate& date);

// The task's status, or the empty text when there is no such task.
QString GetTaskStatus(TaskConnection& db, int id);

// The task's due day (at midnight), or the current date and time when there is no such task.
QDateTime GetTaskDate(TaskConnection& db, int id);

// Tasks due before today that are not complete, counting open tasks whose stored day does not read as a date.
int CountPastDueTasks(TaskConnection& db);

// Moves a task days calendar days after its own due day; an unknown task, or one whose stored day
// does not read as a date, is left alone.
void Procrastinate(TaskConnection& db, int id, int days);

// One day's tasks, in ascending TASK_ID (creation order).
QList<Task> DayTasks(TaskConnection& db, const QDate& day);

// One whole task, if it exists.
std::optional<Task> FindTask(TaskConnection& db, int id);

// The task in query's current row: the columns TASK_ID, TASK_TITLE, DESCRIPTION, TASK_DATE and TASK_STATUS in that
// order from column first on. Only a day stored exactly as the program writes it (YYYY-MM-DD) reads as a date.
Task ReadTask(const QSqlQuery& query, int first = 0);

// Every past-due task as counted above: those without a readable day (their date invalid) first, then the oldest
// due day first (ties in ascending TASK_ID).
QList<Task> PastDueTasks(TaskConnection& db);

void DeleteTask(TaskConnection& db, int id);
void DeleteTasks(TaskConnection& db, const QList<int>& ids);

// Writes a new title and description to an existing task; an unknown id changes nothing.
void UpdateTitleAndDescription(TaskConnection& db, int id, const QString& title, const QString& description);

// Inserts task as a new row under its id; an id that is already taken fails (StoreError) and changes nothing.
void SaveTask(TaskConnection& db, const Task& task);

// Completing one time of a repeating task: the time done stays on its day as a new complete task without a rule
// (its id is returned), and the task itself, rule and all, moves on to nextDay carrying nextRule (its COUNT
// lowered). One transaction. A task without a rule fails (StoreError) and changes nothing.
int CompleteOccurrence(TaskConnection& db, int id, const QDate& nextDay, const QString& nextRule);

// Moves a repeating task on to nextDay with nextRule without completing it (skipping a time). One transaction.
void MoveToOccurrence(TaskConnection& db, int id, const QDate& nextDay, const QString& nextRule);

// Every task, in ascending TASK_ID, one at a time: visit returns false to stop early (then ForEachTask gives false).
// The read holds no statement open once it returns.
bool ForEachTask(TaskConnection& db, const std::function<bool(const Task&)>& visit);

// Every task, in ascending TASK_ID.
QList<Task> AllTasks(TaskConnection& db);

// Writes tasks under their own ids: a new task for an id not taken, over the task for one that is (a day that is not
// valid as the empty text). Many rows go to one statement, for import and sync; call inside a Transaction to commit
// them together.
void SaveTasks(TaskConnection& db, const QList<Task>& tasks);

// Writes every field of task over the task with its id; an unknown id changes nothing. As with SaveTasks, a day
// that is not valid is stored as the empty text.
void UpdateTask(TaskConnection& db, const Task& task);

// A task's fields exactly as stored, in the order title, description, day, status, then its repeat rule (the RRULE,
// whether it counts from when done and the series' start kept from elsewhere, all null when it does not repeat): what
// undo puts back, a day that does not read as one included. None when there is no such task.
using StoredFields = QVariantList;
std::optional<StoredFields> ReadStoredFields(TaskConnection& db, int id);
// The fields of those of ids that exist, by id, in two statements whatever their number.
QHash<int, StoredFields> ReadStoredFields(TaskConnection& db, const QList<int>& ids);
// Every task's fields exactly as stored, by id.
QHash<int, StoredFields> ReadAllStoredFields(TaskConnection& db);
// Puts fields back as the task id: over the task, or as a new task under that number when there is none.
void WriteStoredFields(TaskConnection& db, int id, const StoredFields& fields);

// The largest task number this file has used: its highest TASK_ID or the task counter, whichever is further.
qint64 HighestTaskNumber(TaskConnection& db);

// The tasks as a relation for statements that compare them with the tables of another file attached to the
// connection (the sync state): a subquery in parentheses with the columns ID, TITLE, DESCRIPTION, DAY and STATUS,
// and the repeat rule's RRULE and REPEAT_FROM ('DUE' or 'DONE'; both empty for a task that does not repeat), to
// be named with an alias. SQLite flattens it into the statement, so the table's own indexes serve.
QString TaskRelation();

} // namespace AppFunctions
} // namespace store
