#include "cwl/taskcommands/taskstep.h"

#include "cwl/store/appfunctions.h"
#include "cwl/store/taskconnection.h"
#include "cwl/store/transaction.h"

#include <memory>

namespace taskcommands {

namespace {

store::TaskConnection* sharedConnection = nullptr;

void writeRow(store::TaskConnection& db, int id, const TaskRow& wanted)
{
    // A deleted task comes back under its own number, which the task counter never hands out again; its repeat
    // rule with it.
    if (wanted)
        store::AppFunctions::WriteStoredFields(db, id, *wanted);
    else
        store::AppFunctions::DeleteTask(db, id);
}

} // namespace

QHash<int, QVariantList> readRows(store::TaskConnection& db, const QList<int>& ids)
{
    return store::AppFunctions::ReadStoredFields(db, ids);
}

QHash<int, QVariantList> readAllRows(store::TaskConnection& db)
{
    return store::AppFunctions::ReadAllStoredFields(db);
}

TaskRow rowIn(const QHash<int, QVariantList>& rows, int id)
{
    const auto found = rows.constFind(id);
    return found == rows.cend() ? TaskRow() : TaskRow(*found);
}

TaskStep::TaskStep(const QString& databasePath, int id, TaskRow before, TaskRow after, const QString& what)
    : QUndoCommand(what), m_path(databasePath)
{
    add(id, std::move(before), std::move(after));
}

void TaskStep::add(int id, TaskRow before, TaskRow after)
{
    // A task changed twice goes from its first row to its last.
    if (const auto known = m_index.constFind(id); known != m_index.cend()) {
        m_changes[*known].after = std::move(after);
        return;
    }
    m_index.insert(id, m_changes.size());
    m_changes.append({id, std::move(before), std::move(after)});
}

QList<int> TaskStep::taskIds() const
{
    QList<int> ids;
    ids.reserve(m_changes.size());
    for (const Change& change : m_changes)
        ids.append(change.id);
    return ids;
}

void TaskStep::setConnection(store::TaskConnection* db)
{
    sharedConnection = db;
}

void TaskStep::undo()
{
    apply(false);
}

void TaskStep::redo()
{
    // push() calls redo() at once: the command has already made this change.
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    apply(true);
}

void TaskStep::apply(bool forward)
{
    std::unique_ptr<store::TaskConnection> own;
    store::TaskConnection* db = sharedConnection;
    if (!db || db->path() != m_path) {
        own = std::make_unique<store::TaskConnection>(m_path);
        db = own.get();
    }
    // Read and write in one transaction: another program cannot change the tasks in between.
    store::Transaction transaction(*db);
    const QHash<int, QVariantList> rows = readRows(*db, taskIds());
    for (const Change& change : m_changes) {
        if (rowIn(rows, change.id) != (forward ? change.before : change.after)) {
            setObsolete(true);
            return;
        }
    }
    for (const Change& change : m_changes)
        writeRow(*db, change.id, forward ? change.after : change.before);
    transaction.commit();
}

} // namespace taskcommands
