#include "cwl/store/appfunctions.h"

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

QDate readDay(const QVariant& value)
{
    return QDate::fromString(value.toString(), Qt::ISODate);
}

Task readTask(const QSqlQuery& query)
{
    Task task;
    task.id = query.value(0).toInt();
    task.title = query.value(1).toString();
    task.description = query.value(2).toString();
    task.date = readDay(query.value(3));
    task.status = query.value(4).toString();
    return task;
}

QList<Task> readTasks(QSqlQuery query)
{
    QList<Task> tasks;
    while (query.next())
        tasks.append(readTask(query));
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

int AddTask(TaskConnection& db, const Task& task)
{
    Transaction transaction(db);
    Task added = task;
    added.id = GetNextID(db, TaskCounter);
    SaveTask(db, added);
    transaction.commit();
    return added.id;
}

bool SetTaskStatus(TaskConnection& db, int id, const QString& status)
{
    return executeReported(db, QStringLiteral("UPDATE TASKS SET TASK_STATUS = ? WHERE TASK_ID = ?"), {status, id});
}

bool SetTaskDate(TaskConnection& db, int id, const QDate& date)
{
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
    // The status word stays in the text so SQLite can answer from the index of open tasks.
    QSqlQuery query =
        db.execute(QStringLiteral("SELECT COUNT(*) FROM TASKS WHERE TASK_DATE < ? AND TASK_STATUS <> 'COMPLETE'"),
                   {dayValue(platform::Clock::today())});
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
    return readTask(query);
}

QList<Task> PastDueTasks(TaskConnection& db)
{
    return readTasks(db.execute(QStringLiteral("SELECT %1 FROM TASKS WHERE TASK_DATE < ? AND TASK_STATUS <> 'COMPLETE' "
                                               "ORDER BY TASK_DATE ASC, TASK_ID ASC")
                                    .arg(TaskColumns),
                                {dayValue(platform::Clock::today())}));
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

} // namespace store::AppFunctions
