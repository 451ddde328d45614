#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QUndoCommand>
#include <QVariantList>

#include <optional>

namespace store {
class TaskConnection;
}

namespace taskcommands {

// A task's row as stored, column by column (title, description, day, status), then its repeat rule (the RRULE,
// whether it counts from when done and the series' start kept from elsewhere, all null when it does not repeat);
// none when there is no such task.
using TaskRow = std::optional<QVariantList>;

// The rows of those of ids that exist, by id, read in one go and exactly as stored, so putting one back restores
// it exactly.
QHash<int, QVariantList> readRows(store::TaskConnection& db, const QList<int>& ids);
// Every task's row, by id.
QHash<int, QVariantList> readAllRows(store::TaskConnection& db);
// The row of task id among rows: none when it is not there.
TaskRow rowIn(const QHash<int, QVariantList>& rows, int id);

// One command's changes to one or more tasks: each task's row before and after. Undo puts the earlier rows back,
// redo the later ones, in one transaction and only while every task is still as the step left it; otherwise the
// step marks itself obsolete (the stack then drops it) and changes nothing. The changes themselves were made before
// the step was pushed, so the push does not repeat them.
class TaskStep : public QUndoCommand {
public:
    TaskStep(const QString& databasePath, int id, TaskRow before, TaskRow after, const QString& what);

    // One more task changed by the same command.
    void add(int id, TaskRow before, TaskRow after);

    void undo() override;
    void redo() override;

    // The first task the step touched.
    int taskId() const { return m_changes.first().id; }
    QList<int> taskIds() const;

    // The connection steps use while set (the asking window's, for the same file); otherwise a step opens one.
    static void setConnection(store::TaskConnection* db);

private:
    struct Change {
        int id;
        TaskRow before;
        TaskRow after;
    };

    void apply(bool forward);

    QString m_path;
    QList<Change> m_changes;
    QHash<int, qsizetype> m_index; // task id -> its change
    bool m_pushed = false;
};

} // namespace taskcommands
