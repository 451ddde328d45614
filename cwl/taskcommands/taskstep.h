#pragma once

#include <QString>
#include <QUndoCommand>
#include <QVariantList>

#include <optional>

namespace store {
class TaskConnection;
}

namespace taskcommands {

// A task's row as stored, column by column (title, description, day, status); none when there is no such task.
using TaskRow = std::optional<QVariantList>;

// Reads the row exactly as stored, so putting it back restores it exactly.
TaskRow readRow(store::TaskConnection& db, int id);

// One change to one task: its row before and after. Undo puts the earlier row back, redo the later one, each only
// while the task is still as the step left it; otherwise the step marks itself obsolete (the stack then drops it)
// and changes nothing. The change itself was made before the step was pushed, so the push does not repeat it.
class TaskStep : public QUndoCommand {
public:
    TaskStep(const QString& databasePath, int id, TaskRow before, TaskRow after, const QString& what);

    void undo() override;
    void redo() override;

    int taskId() const { return m_id; }

    // The connection steps use while set (the asking window's, for the same file); otherwise a step opens one.
    static void setConnection(store::TaskConnection* db);

private:
    void apply(const TaskRow& expected, const TaskRow& wanted);

    QString m_path;
    int m_id;
    TaskRow m_before;
    TaskRow m_after;
    bool m_pushed = false;
};

} // namespace taskcommands
