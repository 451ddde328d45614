#include "cwl/taskcommands/taskchanges.h"

#include "cwl/repeat/repeattask.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/repeatrules.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/task.h"
#include "cwl/store/taskconnection.h"
#include "cwl/taskcommands/taskstep.h"
#include "platform/core/clock.h"

#include <QCoreApplication>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace Store = store::AppFunctions;

namespace taskcommands {

namespace {

// The rows as stored, or no reading at all when the file fails: the change then reports its own failure as it
// always does, and nothing is recorded.
std::optional<QHash<int, QVariantList>> tryReadRows(store::TaskConnection& db, const QList<int>& ids)
{
    try {
        return readRows(db, ids);
    } catch (const store::StoreError&) {
        return std::nullopt;
    }
}

std::optional<TaskRow> tryReadRow(store::TaskConnection& db, int id)
{
    const std::optional<QHash<int, QVariantList>> rows = tryReadRows(db, {id});
    return rows ? std::optional(rowIn(*rows, id)) : std::nullopt;
}

// The group that collects steps, when one is open.
ChangeGroup* openGroup = nullptr;
std::unique_ptr<TaskStep> groupStep;

void record(store::TaskConnection& db, int id, const TaskRow& before, const TaskRow& after, const QString& what)
{
    if (!openGroup) {
        undoStack().push(new TaskStep(db.path(), id, before, after, what));
        emit TaskEvents::instance().changed(id);
        return;
    }
    if (!groupStep)
        groupStep = std::make_unique<TaskStep>(db.path(), id, before, after, what);
    else
        groupStep->add(id, before, after);
}

// Runs change, then records what it did to the tasks among ids as one step and announces it. A change that changed
// nothing (unknown tasks, a failure) leaves no step. The rows before and after are read in one go, whatever
// their number.
template <typename Change>
auto recorded(store::TaskConnection& db, const QList<int>& ids, const QString& what, Change change)
{
    const std::optional<QHash<int, QVariantList>> before = tryReadRows(db, ids);
    auto result = change();
    if (before) {
        if (const std::optional<QHash<int, QVariantList>> after = tryReadRows(db, ids)) {
            ChangeGroup group;
            for (int id : ids) {
                const TaskRow earlier = rowIn(*before, id);
                const TaskRow later = rowIn(*after, id);
                if (later != earlier)
                    record(db, id, earlier, later, what);
            }
            group.commit();
        }
    }
    return result;
}

// The step's name; the first task's row is read only when the name depends on what it was.
QString statusStepName(store::TaskConnection& db, const QString& status, int firstId)
{
    // Step names are the menu items' texts; Edit shows them as "Undo Mark Complete".
    if (status == store::StatusComplete)
        return QCoreApplication::translate("TaskSteps", "Mark Complete");
    if (status == store::StatusSpecial)
        return QCoreApplication::translate("TaskSteps", "Mark Special");
    // Both "Mark Not Special" and "Mark Incomplete" store INCOMPLETE; the earlier status tells which it was.
    const std::optional<TaskRow> before = tryReadRow(db, firstId);
    const bool wasSpecial = before && *before && (**before).value(3).toString().toUpper() == store::StatusSpecial;
    return wasSpecial ? QCoreApplication::translate("TaskSteps", "Mark Not Special")
                      : QCoreApplication::translate("TaskSteps", "Mark Incomplete");
}

StepOutcome step(store::TaskConnection& db, bool forward)
{
    QUndoStack& stack = undoStack();
    const int index = forward ? stack.index() : stack.index() - 1;
    const auto* next = dynamic_cast<const TaskStep*>(stack.command(index));
    if (!next)
        return {};
    StepOutcome outcome{next->taskId(), next->taskIds(), true, next->text()};
    const int countBefore = stack.count();
    TaskStep::setConnection(&db);
    struct Reset {
        ~Reset() { TaskStep::setConnection(nullptr); }
    } reset;
    if (forward)
        stack.redo();
    else
        stack.undo();
    // An obsolete step is taken off the stack instead of being applied.
    outcome.done = stack.count() == countBefore;
    if (outcome.done) {
        for (int id : outcome.taskIds)
            emit TaskEvents::instance().changed(id);
    }
    return outcome;
}

} // namespace

bool setStatus(store::TaskConnection& db, int id, const QString& status)
{
    return setStatus(db, QList<int>{id}, status);
}

bool setStatus(store::TaskConnection& db, const QList<int>& ids, const QString& status)
{
    if (ids.isEmpty())
        return true;
    const QString what = statusStepName(db, status, ids.first());
    ChangeGroup group;
    QList<int> others = ids;
    bool stored = true;
    if (status == store::StatusComplete) {
        // A repeating task with a further time: the time done and the task moving on are one step. One that fails
        // is said and stays as it was; the tasks before it stay done, in the step, and the ones after it go on.
        auto failed = [&db](const store::StoreError& error) {
            //: A message box; %1 is the database's own description of what failed.
            db.reportError(QCoreApplication::translate("TaskSteps", "ERROR:\n%1").arg(error.description()));
        };
        QHash<int, store::RepeatRule> rules;
        try {
            rules = store::RepeatRules::ForTasks(db, ids);
        } catch (const store::StoreError& error) {
            failed(error);
            return false;
        }
        const QDate today = platform::Clock::today();
        others.clear();
        for (int id : ids) {
            const auto rule = rules.constFind(id);
            if (rule == rules.cend()) {
                others.append(id);
                continue;
            }
            try {
                const std::optional<store::Task> task = Store::FindTask(db, id);
                if (!task || !repeat::nextTime(*task, *rule, today, store::RepeatRules::Start(db, id))) {
                    others.append(id);
                    continue;
                }
                int done = 0;
                recorded(db, {id}, what, [&]() { return done = repeat::completeTask(db, id, today); });
                if (done != 0 && done != id) {
                    if (const std::optional<TaskRow> copy = tryReadRow(db, done); copy && *copy)
                        record(db, done, std::nullopt, *copy, what);
                }
                stored = stored && done != 0;
            } catch (const store::StoreError& error) {
                failed(error);
                stored = false;
            }
        }
    }
    if (!others.isEmpty())
        stored = recorded(db, others, what, [&]() { return Store::SetTaskStatus(db, others, status); }) && stored;
    group.commit();
    return stored;
}

bool skipThisTime(store::TaskConnection& db, int id)
{
    return recorded(db, {id}, QCoreApplication::translate("TaskSteps", "Skip This Time"),
                    [&]() { return repeat::skipTask(db, id, platform::Clock::today()); });
}

void setRepeat(store::TaskConnection& db, int id, const std::optional<store::RepeatRule>& rule)
{
    //: The name of the step that sets how a task repeats, as in "Undo Repeat".
    const QString what = QCoreApplication::translate("TaskSteps", "Repeat");
    recorded(db, {id}, what, [&]() {
        store::RepeatRules::Set(db, id, rule);
        return true;
    });
}

bool setDate(store::TaskConnection& db, int id, const QDate& day, const QString& what)
{
    return setDate(db, QList<int>{id}, day, what);
}

bool setDate(store::TaskConnection& db, const QList<int>& ids, const QDate& day, const QString& what)
{
    return recorded(db, ids, what, [&]() { return Store::SetTaskDate(db, ids, day); });
}

void procrastinate(store::TaskConnection& db, int id, int days)
{
    //: The undo step of moving a task %n days later.
    const QString what = QCoreApplication::translate("TaskSteps", "Procrastinate %n Day(s)", nullptr, days);
    recorded(db, {id}, what, [&]() {
        Store::Procrastinate(db, id, days);
        return true;
    });
}

void deleteTask(store::TaskConnection& db, int id)
{
    deleteTasks(db, {id});
}

void deleteTasks(store::TaskConnection& db, const QList<int>& ids)
{
    recorded(db, ids, QCoreApplication::translate("TaskSteps", "Delete Task"), [&]() {
        Store::DeleteTasks(db, ids);
        return true;
    });
}

void updateTitleAndDescription(store::TaskConnection& db, int id, const QString& title, const QString& description)
{
    //: The name of the step that saves an edited title and description, as in "Undo Update".
    const QString what = QCoreApplication::translate("TaskSteps", "Update");
    recorded(db, {id}, what, [&]() {
        Store::UpdateTitleAndDescription(db, id, title, description);
        return true;
    });
}

int addTask(store::TaskConnection& db, const store::Task& task)
{
    return addTask(db, task, std::nullopt);
}

int addTask(store::TaskConnection& db, const store::Task& task, const std::optional<store::RepeatRule>& rule)
{
    const int id = Store::AddTask(db, task, rule);
    // The task did not exist before: its number was free until now.
    if (const std::optional<TaskRow> after = tryReadRow(db, id); after && *after)
        record(db, id, std::nullopt, *after, QCoreApplication::translate("TaskSteps", "Add New Task"));
    return id;
}

void recordFileChange(store::TaskConnection& db, const QString& what, const std::function<void()>& change)
{
    const QHash<int, QVariantList> before = readAllRows(db);
    change();
    const QHash<int, QVariantList> after = readAllRows(db);
    ChangeGroup group;
    for (auto row = after.cbegin(); row != after.cend(); ++row) {
        const TaskRow earlier = rowIn(before, row.key());
        if (earlier != TaskRow(row.value()))
            record(db, row.key(), earlier, row.value(), what);
    }
    for (auto row = before.cbegin(); row != before.cend(); ++row) {
        if (!after.contains(row.key()))
            record(db, row.key(), row.value(), std::nullopt, what);
    }
    group.commit();
}

ChangeGroup::ChangeGroup() : m_outer(openGroup)
{
    // A group inside another adds to the outer one.
    if (!m_outer)
        openGroup = this;
}

ChangeGroup::~ChangeGroup()
{
    if (openGroup == this) {
        openGroup = nullptr;
        groupStep.reset();
    }
}

void ChangeGroup::commit()
{
    if (openGroup != this)
        return;
    openGroup = nullptr;
    std::unique_ptr<TaskStep> step = std::move(groupStep);
    if (!step)
        return;
    const QList<int> tasks = step->taskIds();
    undoStack().push(step.release());
    for (int id : tasks)
        emit TaskEvents::instance().changed(id);
}

QUndoStack& undoStack()
{
    static QUndoStack stack;
    return stack;
}

StepOutcome undo(store::TaskConnection& db)
{
    return step(db, false);
}

StepOutcome redo(store::TaskConnection& db)
{
    return step(db, true);
}

TaskEvents& TaskEvents::instance()
{
    static TaskEvents events;
    return events;
}

} // namespace taskcommands
