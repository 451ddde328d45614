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
    // A deleted task comes back under its own number, which the task counter never hands out again.
    if (wanted)
        store::AppFunctions::WriteStoredFields(db, id, *wanted);
    else
        store::AppFunctions::DeleteTask(db, id);
}

} // namespace

TaskRow readRow(store::TaskConnection& db, int id)
{
    return store::AppFunctions::ReadStoredFields(db, id);
}

TaskStep::TaskStep(const QString& databasePath, int id, TaskRow before, TaskRow after, const QString& what)
    : QUndoCommand(what), m_path(databasePath), m_id(id), m_before(std::move(before)), m_after(std::move(after))
{
}

void TaskStep::setConnection(store::TaskConnection* db)
{
    sharedConnection = db;
}

void TaskStep::undo()
{
    apply(m_after, m_before);
}

void TaskStep::redo()
{
    // push() calls redo() at once: the command has already made this change.
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    apply(m_before, m_after);
}

void TaskStep::apply(const TaskRow& expected, const TaskRow& wanted)
{
    std::unique_ptr<store::TaskConnection> own;
    store::TaskConnection* db = sharedConnection;
    if (!db || db->path() != m_path) {
        own = std::make_unique<store::TaskConnection>(m_path);
        db = own.get();
    }
    // Read and write in one transaction: another program cannot change the task in between.
    store::Transaction transaction(*db);
    if (readRow(*db, m_id) != expected) {
        setObsolete(true);
        return;
    }
    writeRow(*db, m_id, wanted);
    transaction.commit();
}

} // namespace taskcommands
