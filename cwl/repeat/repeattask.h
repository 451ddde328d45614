#pragma once

#include "cwl/repeat/recurrence.h"

#include <QDate>

#include <optional>

namespace store {
class TaskConnection;
struct Task;
struct RepeatRule;
} // namespace store

namespace repeat {

// Where a task with this rule goes next when it is completed or skipped today; none for a task that is complete
// already, or whose rule has no further time. start: the series' start kept with the rule (see next()).
std::optional<Next> nextTime(const store::Task& task, const store::RepeatRule& rule, const QDate& today,
                             const QString& start = {});

// Completes task id as every window and the command line do: a repeating task with a further time leaves a
// complete copy on its day and moves on to that time (store::AppFunctions::CompleteOccurrence); any other task is
// just marked complete. Gives the id of the task now complete on the old day (the copy, or id itself). Throws
// StoreError; an unknown task changes nothing and gives 0.
int completeTask(store::TaskConnection& db, int id, const QDate& today);

// Moves a repeating task on to its next time without completing it. False, changing nothing, when the task does
// not repeat or its rule has no further time. Throws StoreError.
bool skipTask(store::TaskConnection& db, int id, const QDate& today);

} // namespace repeat
