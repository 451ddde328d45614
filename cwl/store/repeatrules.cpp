/*
 * Reads and writes each task's repeat rule in the TASK_REPEAT table: one row per TASK_ID holding
 * RRULE, REPEAT_FROM ('DONE' or 'DUE') and, where the table has the column, DTSTART for the
 * series' start. The readers first check that the table exists, and for starts also the column, so
 * a file without them reads as having no repeating tasks and no starts. Set adds or replaces a
 * rule and never touches DTSTART, which only SetStart writes.
 */
#include "cwl/store/repeatrules.h"

#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"

#include <QSqlQuery>

namespace store::RepeatRules {

namespace {

bool hasStartColumn(TaskConnection& db)
{
    QSqlQuery query =
        db.execute(QStringLiteral("SELECT 1 FROM pragma_table_info('TASK_REPEAT') WHERE name = 'DTSTART'"));
    return query.next();
}

bool hasTable(TaskConnection& db)
{
    QSqlQuery query =
        db.execute(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'TASK_REPEAT'"));
    return query.next();
}

// Any REPEAT_FROM other than 'DONE', null included, reads as counting from the due day.
RepeatRule readRule(const QSqlQuery& query, int first)
{
    return RepeatRule{query.value(first).toString(), query.value(first + 1).toString() == QLatin1String("DONE")};
}

} // namespace

std::optional<RepeatRule> Get(TaskConnection& db, int id)
{
    if (!hasTable(db))
        return std::nullopt;
    // TASK_ID is unique here (Set's ON CONFLICT clause depends on it), so the first row is the
    // only one.
    QSqlQuery query = db.execute(QStringLiteral("SELECT RRULE, REPEAT_FROM FROM TASK_REPEAT WHERE TASK_ID = ?"), {id});
    if (!query.next())
        return std::nullopt;
    return readRule(query, 0);
}

QHash<int, RepeatRule> ForTasks(TaskConnection& db, const QList<int>& ids)
{
    QHash<int, RepeatRule> rules;
    // An empty id list returns at once, without a statement.
    if (ids.isEmpty() || !hasTable(db))
        return rules;
    // One statement for any number of ids, each found by its key.
    QSqlQuery query = db.execute(QStringLiteral("SELECT TASK_ID, RRULE, REPEAT_FROM FROM TASK_REPEAT "
                                                "WHERE TASK_ID IN (SELECT value FROM json_each(?))"),
                                 {idList(ids)});
    while (query.next())
        rules.insert(query.value(0).toInt(), readRule(query, 1));
    return rules;
}

QHash<int, RepeatRule> ForTasks(TaskConnection& db, const QList<Task>& tasks)
{
    QList<int> ids;
    ids.reserve(tasks.size());
    for (const Task& task : tasks)
        ids.append(task.id);
    return ForTasks(db, ids);
}

void Set(TaskConnection& db, int id, const std::optional<RepeatRule>& rule)
{
    // With no rule, the task's row is removed; without the table there is no row to remove.
    if (!rule) {
        if (hasTable(db))
            db.execute(QStringLiteral("DELETE FROM TASK_REPEAT WHERE TASK_ID = ?"), {id});
        return;
    }
    // Only a task that exists gets a rule; one that has a rule keeps its series' start.
    db.execute(QStringLiteral("INSERT INTO TASK_REPEAT (TASK_ID, RRULE, REPEAT_FROM) "
                              "SELECT TASK_ID, ?, ? FROM TASKS WHERE TASK_ID = ? "
                              "ON CONFLICT (TASK_ID) DO UPDATE SET RRULE = excluded.RRULE, "
                              "REPEAT_FROM = excluded.REPEAT_FROM"),
               {rule->rrule, rule->fromDone ? QStringLiteral("DONE") : QStringLiteral("DUE"), id});
}

// Gives the empty text when the table or the column is missing, when the task has no row, and when
// its DTSTART is null.
QString Start(TaskConnection& db, int id)
{
    if (!hasTable(db) || !hasStartColumn(db))
        return {};
    QSqlQuery query = db.execute(QStringLiteral("SELECT DTSTART FROM TASK_REPEAT WHERE TASK_ID = ?"), {id});
    return query.next() ? query.value(0).toString() : QString();
}

QHash<int, QString> Starts(TaskConnection& db)
{
    QHash<int, QString> starts;
    if (!hasTable(db) || !hasStartColumn(db))
        return starts;
    // Null starts are left out, so a task absent from the hash has no start.
    QSqlQuery query = db.execute(QStringLiteral("SELECT TASK_ID, DTSTART FROM TASK_REPEAT WHERE DTSTART IS NOT NULL"));
    while (query.next())
        starts.insert(query.value(0).toInt(), query.value(1).toString());
    return starts;
}

void SetStart(TaskConnection& db, int id, const QString& start)
{
    // An empty start is stored as null, which Start and Starts read back as the empty text. A task
    // without a rule row gets nothing.
    db.execute(QStringLiteral("UPDATE TASK_REPEAT SET DTSTART = ? WHERE TASK_ID = ?"),
               {start.isEmpty() ? QVariant() : QVariant(start), id});
}

QList<int> RepeatingTasks(TaskConnection& db)
{
    QList<int> ids;
    if (!hasTable(db))
        return ids;
    QSqlQuery query = db.execute(QStringLiteral("SELECT TASK_ID FROM TASK_REPEAT"));
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

QHash<int, RepeatRule> All(TaskConnection& db)
{
    QHash<int, RepeatRule> rules;
    if (!hasTable(db))
        return rules;
    QSqlQuery query = db.execute(QStringLiteral("SELECT TASK_ID, RRULE, REPEAT_FROM FROM TASK_REPEAT"));
    while (query.next())
        rules.insert(query.value(0).toInt(), readRule(query, 1));
    return rules;
}

} // namespace store::RepeatRules
