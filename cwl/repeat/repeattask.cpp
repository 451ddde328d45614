/*
 * Completes and skips stored tasks. It reads the task's repeat rule and series start from the
 * store, asks next() for the following occurrence, and then moves the task there or marks it
 * complete. Each change runs inside a Transaction, and commit() is reached only on the paths that
 * succeed.
 */
#include "cwl/repeat/repeattask.h"

#include "cwl/store/appfunctions.h"
#include "cwl/store/repeatrules.h"
#include "cwl/store/task.h"
#include "cwl/store/taskconnection.h"
#include "cwl/store/transaction.h"

namespace repeat {

std::optional<Next> nextTime(const store::Task& task, const store::RepeatRule& rule, const QDate& today,
                             const QString& start)
{
    // A complete task has no next time. Completing it again only sets its status, and skipping it
    // changes nothing.
    if (task.status.toUpper() == store::StatusComplete)
        return std::nullopt;
    return next(rule.rrule, rule.fromDone ? From::Done : From::Due, task.date, today, start);
}

namespace {

std::optional<Next> nextOf(store::TaskConnection& db, const store::Task& task, const QDate& today)
{
    const std::optional<store::RepeatRule> rule = store::RepeatRules::Get(db, task.id);
    // A task without a stored rule does not repeat.
    return rule ? nextTime(task, *rule, today, store::RepeatRules::Start(db, task.id)) : std::nullopt;
}

} // namespace

int completeTask(store::TaskConnection& db, int id, const QDate& today)
{
    store::Transaction transaction(db);
    const std::optional<store::Task> task = store::AppFunctions::FindTask(db, id);
    if (!task)
        return 0;
    int done = id;
    // done becomes the id that CompleteOccurrence returns for the copy left complete on the old
    // day.
    if (const std::optional<Next> following = nextOf(db, *task, today))
        done = store::AppFunctions::CompleteOccurrence(db, id, following->day, following->rrule);
    else if (!store::AppFunctions::SetTaskStatus(db, id, store::StatusComplete))
        return 0;
    transaction.commit();
    return done;
}

bool skipTask(store::TaskConnection& db, int id, const QDate& today)
{
    store::Transaction transaction(db);
    const std::optional<store::Task> task = store::AppFunctions::FindTask(db, id);
    const std::optional<Next> following = task ? nextOf(db, *task, today) : std::nullopt;
    if (!following)
        return false;
    store::AppFunctions::MoveToOccurrence(db, id, following->day, following->rrule);
    transaction.commit();
    return true;
}

} // namespace repeat
