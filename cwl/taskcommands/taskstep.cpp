#include "cwl/taskcommands/taskstep.h"

#include "cwl/store/repeatrules.h"
#include "cwl/store/taskconnection.h"
#include "cwl/store/transaction.h"

#include <memory>

namespace taskcommands {

namespace {

store::TaskConnection* sharedConnection = nullptr;

void writeRow(store::TaskConnection& db, int id, const TaskRow& existing, const TaskRow& wanted)
{
    if (!wanted) {
        // Its repeat rule goes with it.
        db.execute(QStringLiteral("DELETE FROM TASKS WHERE TASK_ID = ?"), {id});
        return;
    }
    const QVariantList columns = wanted->mid(0, 4);
    if (!existing) {
        // A deleted task comes back under its own number, which the task counter never hands out again.
        db.execute(QStringLiteral("INSERT INTO TASKS (TASK_ID, TASK_TITLE, DESCRIPTION, TASK_DATE, TASK_STATUS) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   QVariantList{id} + columns);
    } else {
        db.execute(QStringLiteral("UPDATE TASKS SET TASK_TITLE = ?, DESCRIPTION = ?, TASK_DATE = ?, TASK_STATUS = ? "
                                  "WHERE TASK_ID = ?"),
                   columns + QVariantList{id});
    }
    const QVariant rule = wanted->value(4);
    if (rule.isNull() && (!existing || existing->value(4).isNull()))
        return;
    store::RepeatRules::Set(
        db, id,
        rule.isNull() ? std::nullopt : std::optional(store::RepeatRule{rule.toString(), wanted->value(5).toBool()}));
}

} // namespace

TaskRow readRow(store::TaskConnection& db, int id)
{
    QSqlQuery query = db.execute(
        QStringLiteral("SELECT TASK_TITLE, DESCRIPTION, TASK_DATE, TASK_STATUS FROM TASKS WHERE TASK_ID = ?"), {id});
    if (!query.next())
        return std::nullopt;
    QVariantList row{query.value(0), query.value(1), query.value(2), query.value(3)};
    query.finish();
    // The task's repeat rule belongs to its row: undo gives a task back its rule as well.
    const std::optional<store::RepeatRule> rule = store::RepeatRules::Get(db, id);
    row << (rule ? QVariant(rule->rrule) : QVariant()) << (rule ? QVariant(rule->fromDone) : QVariant());
    return row;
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
    for (const Change& change : m_changes) {
        if (readRow(*db, change.id) != (forward ? change.before : change.after)) {
            setObsolete(true);
            return;
        }
    }
    for (const Change& change : m_changes) {
        const TaskRow& expected = forward ? change.before : change.after;
        writeRow(*db, change.id, expected, forward ? change.after : change.before);
    }
    transaction.commit();
}

} // namespace taskcommands
