#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QUndoStack;

namespace store {
class TaskConnection;
struct Task;
struct RepeatRule;
} // namespace store

// Every change a command makes to a task goes through these, whichever window runs the command. Each does what
// the store operation of the same name does, failures included, then records the change as one step on the
// process's undo stack (named after the command, "Mark Complete") and announces it through TaskEvents.
namespace taskcommands {

// Report their own failures through the connection's error sink and give false, as the store's setters do.
// A status step is named after the menu item that makes that change; a day step after what (the command).
bool setStatus(store::TaskConnection& db, int id, const QString& status);
bool setDate(store::TaskConnection& db, int id, const QDate& day, const QString& what);
// The same for every task among ids, as one step, reading and writing them together whatever their number.
bool setStatus(store::TaskConnection& db, const QList<int>& ids, const QString& status);
bool setDate(store::TaskConnection& db, const QList<int>& ids, const QDate& day, const QString& what);

void procrastinate(store::TaskConnection& db, int id, int days);
void deleteTask(store::TaskConnection& db, int id);
void deleteTasks(store::TaskConnection& db, const QList<int>& ids);
void updateTitleAndDescription(store::TaskConnection& db, int id, const QString& title, const QString& description);
// Adds task as a new task (task.id is ignored), repeating by rule when there is one, and returns its id.
int addTask(store::TaskConnection& db, const store::Task& task);
int addTask(store::TaskConnection& db, const store::Task& task, const std::optional<store::RepeatRule>& rule);

// Completing a repeating task through setStatus leaves the time done complete on its day and moves the task on to
// its next time (repeat::completeTask): both are one step. "Skip This Time" moves it on without completing it;
// false when it does not repeat or has no further time. "Repeat" gives a task a rule, or none.
bool skipThisTime(store::TaskConnection& db, int id);
void setRepeat(store::TaskConnection& db, int id, const std::optional<store::RepeatRule>& rule);

// While one lives, the changes made through the functions above become one step, pushed by commit() and named
// after the first change ("Mark Complete" for five tasks marked complete); the changed tasks are announced then.
// Destroyed without commit(), it records nothing. The caller decides whether the changes share one transaction.
class ChangeGroup {
public:
    ChangeGroup();
    ~ChangeGroup();

    ChangeGroup(const ChangeGroup&) = delete;
    ChangeGroup& operator=(const ChangeGroup&) = delete;

    void commit();

private:
    ChangeGroup* m_outer;
};

// Runs change, which writes the task file by other means (a bulk import), and records every task it added,
// changed or removed as one step named what. A change that throws records nothing.
void recordFileChange(store::TaskConnection& db, const QString& what, const std::function<void()>& change);

// The one undo stack of the process, shared by every window. Each step is one change to one task.
QUndoStack& undoStack();

// What undoing or redoing a step did.
struct StepOutcome {
    int taskId = 0;     // the (first) task the step touched; 0 when there was no step
    QList<int> taskIds; // every task it touched
    bool done = false;  // false when the task had been changed since, and the step was dropped instead
    QString what;       // the step's name
};

// Undo or redo the next step through db (the connection of the window that asks). A step whose task is no
// longer as the step left it (changed elsewhere since) is not applied: it leaves the stack, steps on other
// tasks stay. Throw StoreError when the task file fails.
StepOutcome undo(store::TaskConnection& db);
StepOutcome redo(store::TaskConnection& db);

// Tells every window of the process about each change made through here, undo and redo included, so a window
// that did not make it can show it.
class TaskEvents : public QObject {
    Q_OBJECT

public:
    static TaskEvents& instance();

signals:
    void changed(int taskId);
};

} // namespace taskcommands
