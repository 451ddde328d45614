#include "cwl/store/repeatrules.h"

#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace store::RepeatRules {

namespace {

// The statements that bring a file from each version to the next: Upgrades[v] takes version v to v + 1.
const QList<QList<const char*>> Upgrades = {
    {
        "CREATE TABLE IF NOT EXISTS TASK_REPEAT ("
        " TASK_ID INTEGER PRIMARY KEY,"
        " RRULE TEXT NOT NULL,"
        " REPEAT_FROM TEXT NOT NULL DEFAULT 'DUE' CHECK (REPEAT_FROM IN ('DUE','DONE')))",
        // A program that knows only TASKS deletes a task: its rule goes with it.
        "CREATE TRIGGER IF NOT EXISTS TASK_REPEAT_DELETED AFTER DELETE ON TASKS"
        " BEGIN DELETE FROM TASK_REPEAT WHERE TASK_ID = OLD.TASK_ID; END",
    },
    {"ALTER TABLE TASK_REPEAT ADD COLUMN DTSTART TEXT"},
};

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

RepeatRule readRule(const QSqlQuery& query, int first)
{
    return RepeatRule{query.value(first).toString(), query.value(first + 1).toString() == QLatin1String("DONE")};
}

} // namespace

QString upgrade(QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return query.lastError().text();
    const int version = query.value(0).toInt();
    if (version >= SchemaVersion)
        return {};
    query.finish();
    // IMMEDIATE: two programs opening an older file at once upgrade it one after the other.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return query.lastError().text();
    QStringList statements;
    for (int step = std::max(version, 0); step < SchemaVersion; ++step) {
        for (const char* statement : Upgrades.at(step))
            statements.append(QString::fromLatin1(statement));
    }
    statements.append(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
    for (const QString& statement : std::as_const(statements)) {
        if (!query.exec(statement)) {
            const QString failure = query.lastError().text();
            query.exec(QStringLiteral("ROLLBACK"));
            return failure;
        }
    }
    if (!query.exec(QStringLiteral("COMMIT"))) {
        const QString failure = query.lastError().text();
        query.exec(QStringLiteral("ROLLBACK"));
        return failure;
    }
    return {};
}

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
    QJsonArray list;
    for (int id : ids)
        list.append(id);
    // One statement for any number of ids: the list goes in as one JSON array, each id found by its key.
    QSqlQuery query = db.execute(QStringLiteral("SELECT TASK_ID, RRULE, REPEAT_FROM FROM TASK_REPEAT "
                                                "WHERE TASK_ID IN (SELECT value FROM json_each(?))"),
                                 {QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact))});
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
    // Only a task that exists gets a rule; one that has a rule keeps its series' start.
    db.execute(QStringLiteral("INSERT INTO TASK_REPEAT (TASK_ID, RRULE, REPEAT_FROM) "
                              "SELECT TASK_ID, ?, ? FROM TASKS WHERE TASK_ID = ? "
                              "ON CONFLICT (TASK_ID) DO UPDATE SET RRULE = excluded.RRULE, "
                              "REPEAT_FROM = excluded.REPEAT_FROM"),
               {rule->rrule, rule->fromDone ? QStringLiteral("DONE") : QStringLiteral("DUE"), id});
}

QString Start(TaskConnection& db, int id)
{
    if (!hasTable(db) || !hasStartColumn(db))
        return {};
    QSqlQuery query = db.execute(QStringLiteral("SELECT DTSTART FROM TASK_REPEAT WHERE TASK_ID = ?"), {id});
    return query.next() ? query.value(0).toString() : QString();
}

void SetStart(TaskConnection& db, int id, const QString& start)
{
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
