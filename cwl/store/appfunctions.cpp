#include "cwl/store/appfunctions.h"

#include "cwl/store/repeatrules.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"
#include "cwl/store/transaction.h"
#include "platform/core/clock.h"

#include <QSqlRecord>

#include <algorithm>
#include <limits>

namespace store::AppFunctions {

namespace {

const QString TaskColumns = QStringLiteral("TASK_ID, TASK_TITLE, DESCRIPTION, TASK_DATE, TASK_STATUS");

// Days are stored as ISO text, so equality and "<" compare calendar days.
QVariant dayValue(const QDate& day)
{
    return day.isValid() ? QVariant(day.toString(Qt::ISODate)) : QVariant(QMetaType::fromType<QString>());
}

// Text columns are NOT NULL: an empty edit box is the empty text, never NULL.
QVariant textValue(const QString& text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// Only the exact form the program writes reads as a day; anything else another tool left there is no date.
QDate readDay(const QVariant& value)
{
    const QString text = value.toString();
    const QDate day = QDate::fromString(text, Qt::ISODate);
    return day.isValid() && day.toString(Qt::ISODate) == text ? day : QDate();
}

QList<Task> readTasks(QSqlQuery query)
{
    QList<Task> tasks;
    while (query.next())
        tasks.append(ReadTask(query));
    return tasks;
}

// Runs a change and reports its failure through the connection's sink instead of throwing.
bool executeReported(TaskConnection& db, const QString& sql, const QVariantList& values)
{
    try {
        db.execute(sql, values);
        return true;
    } catch (const StoreError& error) {
        db.reportError(QStringLiteral("ERROR:\n") + error.description());
        return false;
    }
}

// Past due are the open tasks before today, and the open tasks whose stored day is not a date at all (a file
// written by another tool), so the user can still see them and move or delete them. Unreadable days before
// today's text are in the first range already; for the later ones SQLite steps through the distinct open days
// from today on (one index seek each) instead of every task, and keeps those that do not read back as
// themselves: adding no days carries an impossible day such as February 30 over into March. Binds today twice.
const QString UnreadableLaterDays = QStringLiteral(
    "WITH RECURSIVE later(day) AS ("
    " SELECT MIN(TASK_DATE) FROM TASKS WHERE TASK_DATE >= ? AND TASK_STATUS <> 'COMPLETE'"
    " UNION ALL"
    " SELECT (SELECT MIN(TASK_DATE) FROM TASKS WHERE TASK_DATE > later.day AND TASK_STATUS <> 'COMPLETE')"
    " FROM later WHERE later.day IS NOT NULL),"
    " unreadable(day) AS (SELECT day FROM later WHERE date(day, '+0 days') IS NOT day) ");

} // namespace

int GetNextID(TaskConnection& db, const QString& code)
{
    // Read and advance in one write transaction, so two processes never hand out the same number.
    Transaction transaction(db);
    QSqlQuery counter = db.execute(QStringLiteral("SELECT VALUE FROM sysIDS WHERE CODE = ?"), {code});
    const bool exists = counter.next();
    qint64 last = exists ? counter.value(0).toLongLong() : 0;
    counter.finish();
    if (code == TaskCounter) {
        // A counter behind the tasks (a file filled by hand, an older copy of sysIDS) moves past every task, so a
        // new task never takes an existing task's number.
        QSqlQuery highest = db.execute(QStringLiteral("SELECT MAX(TASK_ID) FROM TASKS"));
        if (highest.next() && !highest.value(0).isNull())
            last = std::max(last, highest.value(0).toLongLong());
    }
    if (last >= std::numeric_limits<qint32>::max() || last < std::numeric_limits<qint32>::min())
        throw StoreError(QStringLiteral("Overflow: the counter %1 has reached its largest value.").arg(code));
    const int next = static_cast<int>(last) + 1;
    if (exists)
        db.execute(QStringLiteral("UPDATE sysIDS SET VALUE = ? WHERE CODE = ?"), {next, code});
    else
        db.execute(QStringLiteral("INSERT INTO sysIDS (CODE, VALUE) VALUES (?, ?)"), {code, next});
    transaction.commit();
    return next;
}

Task ReadTask(const QSqlQuery& query, int first)
{
    Task task;
    task.id = query.value(first).toInt();
    task.title = query.value(first + 1).toString();
    task.description = query.value(first + 2).toString();
    task.date = readDay(query.value(first + 3));
    task.status = query.value(first + 4).toString();
    return task;
}

int TakeTaskIds(TaskConnection& db, int count)
{
    Transaction transaction(db);
    const int first = GetNextID(db, TaskCounter);
    const qint64 last = qint64(first) + count - 1;
    if (last > std::numeric_limits<qint32>::max())
        throw StoreError(QStringLiteral("Overflow: the counter %1 has reached its largest value.").arg(TaskCounter));
    if (count > 1)
        db.execute(QStringLiteral("UPDATE sysIDS SET VALUE = ? WHERE CODE = ?"), {int(last), TaskCounter});
    transaction.commit();
    return first;
}

int AddTask(TaskConnection& db, const Task& task)
{
    Transaction transaction(db);
    Task added = task;
    added.id = GetNextID(db, TaskCounter);
    SaveTask(db, added);
    transaction.commit();
    return added.id;
}

int AddTask(TaskConnection& db, const Task& task, const std::optional<RepeatRule>& rule)
{
    Transaction transaction(db);
    const int id = AddTask(db, task);
    if (rule)
        RepeatRules::Set(db, id, rule);
    transaction.commit();
    return id;
}

bool SetTaskStatus(TaskConnection& db, int id, const QString& status)
{
    return executeReported(db, QStringLiteral("UPDATE TASKS SET TASK_STATUS = ? WHERE TASK_ID = ?"), {status, id});
}

bool SetTaskDate(TaskConnection& db, int id, const QDate& date)
{
    // Refused whatever the id, as the statement itself would be.
    if (!date.isValid()) {
        db.reportError(QStringLiteral("ERROR:\nThe due date is not a valid date."));
        return false;
    }
    return executeReported(db, QStringLiteral("UPDATE TASKS SET TASK_DATE = ? WHERE TASK_ID = ?"),
                           {dayValue(date), id});
}

QString GetTaskStatus(TaskConnection& db, int id)
{
    QSqlQuery query = db.execute(QStringLiteral("SELECT TASK_STATUS FROM TASKS WHERE TASK_ID = ?"), {id});
    return query.next() ? query.value(0).toString() : QString();
}

QDateTime GetTaskDate(TaskConnection& db, int id)
{
    QSqlQuery query = db.execute(QStringLiteral("SELECT TASK_DATE FROM TASKS WHERE TASK_ID = ?"), {id});
    if (!query.next())
        return platform::Clock::now();
    return readDay(query.value(0)).startOfDay();
}

int CountPastDueTasks(TaskConnection& db)
{
    // Two counts, each answered from its own range of the index of open tasks (the status word stays in the
    // text so SQLite can use that index).
    const QVariant today = dayValue(platform::Clock::today());
    QSqlQuery query =
        db.execute(UnreadableLaterDays +
                       QStringLiteral("SELECT (SELECT COUNT(*) FROM TASKS WHERE TASK_DATE < ? AND TASK_STATUS <> "
                                      "'COMPLETE') + (SELECT COUNT(*) FROM TASKS WHERE TASK_STATUS <> 'COMPLETE' "
                                      "AND TASK_DATE IN unreadable)"),
                   {today, today});
    return query.next() ? query.value(0).toInt() : 0;
}

void Procrastinate(TaskConnection& db, int id, int days)
{
    QSqlQuery query = db.execute(QStringLiteral("SELECT TASK_DATE FROM TASKS WHERE TASK_ID = ?"), {id});
    if (!query.next())
        return;
    const QDate due = readDay(query.value(0));
    query.finish();
    if (!due.isValid())
        return;
    db.execute(QStringLiteral("UPDATE TASKS SET TASK_DATE = ? WHERE TASK_ID = ?"), {dayValue(due.addDays(days)), id});
}

QList<Task> DayTasks(TaskConnection& db, const QDate& day)
{
    return readTasks(db.execute(
        QStringLiteral("SELECT %1 FROM TASKS WHERE TASK_DATE = ? ORDER BY TASK_ID").arg(TaskColumns), {dayValue(day)}));
}

std::optional<Task> FindTask(TaskConnection& db, int id)
{
    QSqlQuery query = db.execute(QStringLiteral("SELECT %1 FROM TASKS WHERE TASK_ID = ?").arg(TaskColumns), {id});
    if (!query.next())
        return std::nullopt;
    return ReadTask(query);
}

QList<Task> PastDueTasks(TaskConnection& db)
{
    // Tasks without a readable day come first: they have no place among the dated ones.
    const QVariant today = dayValue(platform::Clock::today());
    const QString undated = QStringLiteral("date(TASK_DATE, '+0 days') IS NOT TASK_DATE AS UNDATED");
    return readTasks(db.execute(
        UnreadableLaterDays +
            QStringLiteral("SELECT %1, %2 FROM TASKS WHERE TASK_DATE < ? AND TASK_STATUS <> 'COMPLETE' UNION ALL "
                           "SELECT %1, %2 FROM TASKS WHERE TASK_STATUS <> 'COMPLETE' AND TASK_DATE IN unreadable "
                           "ORDER BY UNDATED DESC, TASK_DATE ASC, TASK_ID ASC")
                .arg(TaskColumns, undated),
        {today, today}));
}

void DeleteTask(TaskConnection& db, int id)
{
    db.execute(QStringLiteral("DELETE FROM TASKS WHERE TASK_ID = ?"), {id});
}

void UpdateTitleAndDescription(TaskConnection& db, int id, const QString& title, const QString& description)
{
    db.execute(QStringLiteral("UPDATE TASKS SET TASK_TITLE = ?, DESCRIPTION = ? WHERE TASK_ID = ?"),
               {textValue(title), textValue(description), id});
}

void SaveTask(TaskConnection& db, const Task& task)
{
    db.execute(QStringLiteral("INSERT INTO TASKS (%1) VALUES (?, ?, ?, ?, ?)").arg(TaskColumns),
               {task.id, textValue(task.title), textValue(task.description), dayValue(task.date), task.status});
}

int CompleteOccurrence(TaskConnection& db, int id, const QDate& nextDay, const QString& nextRule)
{
    Transaction transaction(db);
    const std::optional<Task> task = FindTask(db, id);
    if (!task || !RepeatRules::Get(db, id))
        throw StoreError(QStringLiteral("Task %1 does not repeat.").arg(id));
    Task done = *task;
    done.status = StatusComplete;
    const int doneId = AddTask(db, done);
    MoveToOccurrence(db, id, nextDay, nextRule);
    transaction.commit();
    return doneId;
}

void MoveToOccurrence(TaskConnection& db, int id, const QDate& nextDay, const QString& nextRule)
{
    if (!nextDay.isValid())
        throw StoreError(QStringLiteral("The due date is not a valid date."));
    Transaction transaction(db);
    const std::optional<RepeatRule> rule = RepeatRules::Get(db, id);
    if (!rule)
        throw StoreError(QStringLiteral("Task %1 does not repeat.").arg(id));
    db.execute(QStringLiteral("UPDATE TASKS SET TASK_DATE = ? WHERE TASK_ID = ?"), {dayValue(nextDay), id});
    RepeatRules::Set(db, id, RepeatRule{nextRule, rule->fromDone});
    transaction.commit();
}

} // namespace store::AppFunctions
