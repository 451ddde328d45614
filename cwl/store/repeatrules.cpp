#include "cwl/store/repeatrules.h"

#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"

#include <QSqlQuery>

namespace store::RepeatRules {

namespace {

bool hasTable(TaskConnection& db)
{
    QSqlQuery query =
        db.execute(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'TASK_REPEAT'"));
    return query.next();
}

RepeatRule readRule(const QSqlQuery& query, int first)
{
    return RepeatRule{query.value(first).toString(), query.value(first + 1).toString() == QLatin1String("DONE")};
}

} // namespace

std::optional<RepeatRule> Get(TaskConnection& db, int id)
{
    if (!hasTable(db))
        return std::nullopt;
    QSqlQuery query = db.execute(QStringLiteral("SELECT RRULE, REPEAT_FROM FROM TASK_REPEAT WHERE TASK_ID = ?"), {id});
    if (!query.next())
        return std::nullopt;
    return readRule(query, 0);
}

QHash<int, RepeatRule> ForTasks(TaskConnection& db, const QList<int>& ids)
{
    QHash<int, RepeatRule> rules;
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
    if (!rule) {
        if (hasTable(db))
            db.execute(QStringLiteral("DELETE FROM TASK_REPEAT WHERE TASK_ID = ?"), {id});
        return;
    }
    // Only a task that exists gets a rule.
    db.execute(QStringLiteral("INSERT OR REPLACE INTO TASK_REPEAT (TASK_ID, RRULE, REPEAT_FROM) "
                              "SELECT TASK_ID, ?, ? FROM TASKS WHERE TASK_ID = ?"),
               {rule->rrule, rule->fromDone ? QStringLiteral("DONE") : QStringLiteral("DUE"), id});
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
