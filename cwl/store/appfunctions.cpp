#include "cwl/store/appfunctions.h"

#include "cwl/store/repeatrules.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"
#include "cwl/store/transaction.h"
#include "platform/core/clock.h"

#include <QCoreApplication>
#include <QSqlRecord>

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <optional>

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
        //: A message box; %1 is the database's own description of what failed.
        db.reportError(QCoreApplication::translate("StoreErrors", "ERROR:\n%1").arg(error.description()));
        return false;
    }
}

// Past due are the open tasks before today, and the open tasks whose stored day is not a date at all (a file
// written by another tool), so the user can still see them and move or delete them. Unreadable days before
// today's text are in the first range already; the later ones are those that do not read back as themselves
// (adding no days carries an impossible day such as February 30 over into March), which the file's index of such
// tasks holds. The second condition is written as that index's, so SQLite can use it.
const QString PastDueBefore = QStringLiteral("TASK_DATE < ? AND TASK_STATUS <> 'COMPLETE'");
const QString PastDueUnreadable =
    QStringLiteral("TASK_DATE >= ? AND TASK_STATUS <> 'COMPLETE' AND date(TASK_DATE, '+0 days') IS NOT TASK_DATE");

// Adds each task's repeat rule to its stored fields: the RRULE, whether it counts from when done and the series'
// start kept from elsewhere, all null when it does not repeat (the start also for a rule set here). Starts are
// few (series from other programs), so they are read all at once.
void withRules(TaskConnection& db, QHash<int, QVariantList>& tasks, const QHash<int, RepeatRule>& rules)
{
    const QHash<int, QString> starts = rules.isEmpty() ? QHash<int, QString>() : RepeatRules::Starts(db);
    for (auto task = tasks.begin(); task != tasks.end(); ++task) {
        const auto rule = rules.constFind(task.key());
        const bool repeats = rule != rules.cend();
        const auto start = starts.constFind(task.key());
        *task << (repeats ? QVariant(rule->rrule) : QVariant()) << (repeats ? QVariant(rule->fromDone) : QVariant())
              << (repeats && start != starts.cend() ? QVariant(*start) : QVariant());
    }
}

// One statement prepared on SQLite's own connection and run again and again with new values: the bulk writes of
// import and sync. Binding values through Qt one at a time, or packing the rows into one JSON text, costs more than the
// writing does.
class BulkStatement {
public:
    BulkStatement(TaskConnection& db, const char* sql) : m_db(db.sqliteHandle())
    {
        if (!m_db)
            throw StoreError(
                QCoreApplication::translate("StoreErrors", "The task database is not an SQLite database."));
        if (sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr) != SQLITE_OK)
            fail();
    }
    ~BulkStatement() { sqlite3_finalize(m_statement); }

    BulkStatement(const BulkStatement&) = delete;
    BulkStatement& operator=(const BulkStatement&) = delete;

    void bind(int index, int value)
    {
        if (sqlite3_bind_int(m_statement, index, value) != SQLITE_OK)
            fail();
    }

    // The text must outlive run(): SQLite reads it in place.
    void bind(int index, const QString& text)
    {
        if (sqlite3_bind_text64(m_statement, index, reinterpret_cast<const char*>(text.constData()),
                                sqlite3_uint64(text.size()) * sizeof(char16_t), SQLITE_STATIC,
                                SQLITE_UTF16) != SQLITE_OK)
            fail();
    }

    void bind(int index, const QByteArray& text)
    {
        if (sqlite3_bind_text64(m_statement, index, text.constData(), sqlite3_uint64(text.size()), SQLITE_STATIC,
                                SQLITE_UTF8) != SQLITE_OK)
            fail();
    }

    void run()
    {
        if (sqlite3_step(m_statement) != SQLITE_DONE)
            fail();
        sqlite3_reset(m_statement);
    }

private:
    [[noreturn]] void fail()
    {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db)).trimmed();
        sqlite3_reset(m_statement);
        throw StoreError(message);
    }

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

// A day as TASK_DATE holds it (ISO 8601, as QDate writes it), without going through QDate's formatter.
QByteArray storedDay(const QDate& day)
{
    if (!day.isValid() || day.year() < 1 || day.year() > 9999)
        return day.toString(Qt::ISODate).toLatin1();
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    day.getDate(&year, &month, &dayOfMonth);
    char text[10] = {char('0' + year / 1000),
                     char('0' + year / 100 % 10),
                     char('0' + year / 10 % 10),
                     char('0' + year % 10),
                     '-',
                     char('0' + month / 10),
                     char('0' + month % 10),
                     '-',
                     char('0' + dayOfMonth / 10),
                     char('0' + dayOfMonth % 10)};
    return QByteArray(text, sizeof text);
}

// The statement that writes that many rows: a new task for each, or over the task with the same id.
QByteArray saveStatement(qsizetype rows)
{
    QByteArray sql = "INSERT INTO TASKS (TASK_ID, TASK_TITLE, DESCRIPTION, TASK_DATE, TASK_STATUS) VALUES ";
    for (qsizetype row = 0; row < rows; ++row)
        sql += row ? ", (?, ?, ?, ?, ?)" : "(?, ?, ?, ?, ?)";
    sql += " ON CONFLICT (TASK_ID) DO UPDATE SET TASK_TITLE = excluded.TASK_TITLE, "
           "DESCRIPTION = excluded.DESCRIPTION, TASK_DATE = excluded.TASK_DATE, TASK_STATUS = excluded.TASK_STATUS";
    return sql;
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
        //: %1 is the counter's name in the task database (e.g. TASK_ID).
        throw StoreError(
            QCoreApplication::translate("StoreErrors", "Overflow: the counter %1 has reached its largest value.")
                .arg(code));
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
        //: %1 is the counter's name in the task database (e.g. TASK_ID).
        throw StoreError(
            QCoreApplication::translate("StoreErrors", "Overflow: the counter %1 has reached its largest value.")
                .arg(TaskCounter));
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
    return SetTaskStatus(db, QList<int>{id}, status);
}

bool SetTaskDate(TaskConnection& db, int id, const QDate& date)
{
    return SetTaskDate(db, QList<int>{id}, date);
}

bool SetTaskStatus(TaskConnection& db, const QList<int>& ids, const QString& status)
{
    return executeReported(
        db, QStringLiteral("UPDATE TASKS SET TASK_STATUS = ? WHERE TASK_ID IN (SELECT value FROM json_each(?))"),
        {status, idList(ids)});
}

bool SetTaskDate(TaskConnection& db, const QList<int>& ids, const QDate& date)
{
    // Refused whatever the ids, as the statement itself would be.
    if (!date.isValid()) {
        db.reportError(QCoreApplication::translate("StoreErrors", "ERROR:\nThe due date is not a valid date."));
        return false;
    }
    return executeReported(
        db, QStringLiteral("UPDATE TASKS SET TASK_DATE = ? WHERE TASK_ID IN (SELECT value FROM json_each(?))"),
        {dayValue(date), idList(ids)});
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
    // Two counts, each answered from an index of open tasks alone (the conditions are written as those indexes'
    // are, so SQLite can use them).
    const QVariant today = dayValue(platform::Clock::today());
    QSqlQuery query = db.execute(QStringLiteral("SELECT (SELECT COUNT(*) FROM TASKS WHERE %1) + (SELECT COUNT(*) FROM "
                                                "TASKS WHERE %2)")
                                     .arg(PastDueBefore, PastDueUnreadable),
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
    return readTasks(db.execute(QStringLiteral("SELECT %1, %2 FROM TASKS WHERE %3 UNION ALL SELECT %1, %2 FROM TASKS "
                                               "WHERE %4 ORDER BY UNDATED DESC, TASK_DATE ASC, TASK_ID ASC")
                                    .arg(TaskColumns, undated, PastDueBefore, PastDueUnreadable),
                                {today, today}));
}

void DeleteTask(TaskConnection& db, int id)
{
    DeleteTasks(db, QList<int>{id});
}

void DeleteTasks(TaskConnection& db, const QList<int>& ids)
{
    db.execute(QStringLiteral("DELETE FROM TASKS WHERE TASK_ID IN (SELECT value FROM json_each(?))"), {idList(ids)});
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
        //: %1 is the task's number.
        throw StoreError(QCoreApplication::translate("StoreErrors", "Task %1 does not repeat.").arg(id));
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
        throw StoreError(QCoreApplication::translate("StoreErrors", "The due date is not a valid date."));
    Transaction transaction(db);
    const std::optional<RepeatRule> rule = RepeatRules::Get(db, id);
    if (!rule)
        //: %1 is the task's number.
        throw StoreError(QCoreApplication::translate("StoreErrors", "Task %1 does not repeat.").arg(id));
    db.execute(QStringLiteral("UPDATE TASKS SET TASK_DATE = ? WHERE TASK_ID = ?"), {dayValue(nextDay), id});
    RepeatRules::Set(db, id, RepeatRule{nextRule, rule->fromDone});
    transaction.commit();
}

bool ForEachTask(TaskConnection& db, const std::function<bool(const Task&)>& visit)
{
    // TASK_ID is the table's row id: this order is the table's own, with no sorting.
    QSqlQuery query = db.execute(QStringLiteral("SELECT %1 FROM TASKS ORDER BY TASK_ID").arg(TaskColumns));
    while (query.next()) {
        if (!visit(ReadTask(query)))
            return false;
    }
    return true;
}

// Adds new tasks and writes over existing ones, many rows to a statement: each statement carries a fixed cost
// (its own journal of what it changed) that one row apiece would pay 100,000 times.
void SaveTasks(TaskConnection& db, const QList<Task>& tasks)
{
    constexpr qsizetype RowsPerStatement = 100;
    std::optional<BulkStatement> full;
    QByteArray days[RowsPerStatement];
    for (qsizetype first = 0; first < tasks.size(); first += RowsPerStatement) {
        const qsizetype rows = qMin(RowsPerStatement, tasks.size() - first);
        std::optional<BulkStatement> rest;
        if (rows == RowsPerStatement && !full)
            full.emplace(db, saveStatement(rows).constData());
        else if (rows < RowsPerStatement)
            rest.emplace(db, saveStatement(rows).constData());
        BulkStatement& save = rows == RowsPerStatement ? *full : *rest;
        for (qsizetype row = 0; row < rows; ++row) {
            const Task& task = tasks[first + row];
            const int column = int(row) * 5;
            days[row] = storedDay(task.date);
            save.bind(column + 1, task.id);
            save.bind(column + 2, task.title);
            save.bind(column + 3, task.description);
            save.bind(column + 4, days[row]);
            save.bind(column + 5, task.status);
        }
        save.run();
    }
}

QList<Task> AllTasks(TaskConnection& db)
{
    return readTasks(db.execute(QStringLiteral("SELECT %1 FROM TASKS ORDER BY TASK_ID").arg(TaskColumns)));
}

void UpdateTask(TaskConnection& db, const Task& task)
{
    db.execute(QStringLiteral("UPDATE TASKS SET TASK_TITLE = ?, DESCRIPTION = ?, TASK_DATE = ?, TASK_STATUS = ? "
                              "WHERE TASK_ID = ?"),
               {textValue(task.title), textValue(task.description), QString::fromLatin1(storedDay(task.date)),
                task.status, task.id});
}

std::optional<StoredFields> ReadStoredFields(TaskConnection& db, int id)
{
    const QHash<int, StoredFields> read = ReadStoredFields(db, QList<int>{id});
    return read.isEmpty() ? std::nullopt : std::optional(read.value(id));
}

QHash<int, StoredFields> ReadStoredFields(TaskConnection& db, const QList<int>& ids)
{
    QHash<int, StoredFields> read;
    QSqlQuery query = db.execute(QStringLiteral("SELECT TASK_ID, TASK_TITLE, DESCRIPTION, TASK_DATE, TASK_STATUS FROM "
                                                "TASKS WHERE TASK_ID IN (SELECT value FROM json_each(?))"),
                                 {idList(ids)});
    while (query.next())
        read.insert(query.value(0).toInt(), {query.value(1), query.value(2), query.value(3), query.value(4)});
    query.finish();
    withRules(db, read, RepeatRules::ForTasks(db, read.keys()));
    return read;
}

QHash<int, StoredFields> ReadAllStoredFields(TaskConnection& db)
{
    QHash<int, StoredFields> all;
    QSqlQuery query =
        db.execute(QStringLiteral("SELECT TASK_ID, TASK_TITLE, DESCRIPTION, TASK_DATE, TASK_STATUS FROM TASKS"));
    while (query.next())
        all.insert(query.value(0).toInt(), {query.value(1), query.value(2), query.value(3), query.value(4)});
    query.finish();
    withRules(db, all, RepeatRules::All(db));
    return all;
}

void WriteStoredFields(TaskConnection& db, int id, const StoredFields& fields)
{
    Transaction transaction(db);
    db.execute(QStringLiteral("INSERT INTO TASKS (%1) VALUES (?, ?, ?, ?, ?) ON CONFLICT (TASK_ID) DO UPDATE SET "
                              "TASK_TITLE = excluded.TASK_TITLE, DESCRIPTION = excluded.DESCRIPTION, "
                              "TASK_DATE = excluded.TASK_DATE, TASK_STATUS = excluded.TASK_STATUS")
                   .arg(TaskColumns),
               QVariantList{id} + fields.mid(0, 4));
    const QVariant rule = fields.value(4);
    const std::optional<RepeatRule> wanted =
        rule.isNull() ? std::nullopt : std::optional(RepeatRule{rule.toString(), fields.value(5).toBool()});
    if (wanted != RepeatRules::Get(db, id))
        RepeatRules::Set(db, id, wanted);
    if (wanted && fields.value(6).toString() != RepeatRules::Start(db, id))
        RepeatRules::SetStart(db, id, fields.value(6).toString());
    transaction.commit();
}

qint64 HighestTaskNumber(TaskConnection& db)
{
    QSqlQuery query = db.execute(QStringLiteral("SELECT MAX(COALESCE((SELECT MAX(TASK_ID) FROM TASKS), 0), "
                                                "COALESCE((SELECT VALUE FROM sysIDS WHERE CODE = ?), 0))"),
                                 {TaskCounter});
    return query.next() ? query.value(0).toLongLong() : 0;
}

QString TaskRelation()
{
    // The rule's columns as subqueries, not a join: a relation of one table is flattened even on the right of a
    // LEFT JOIN.
    return QStringLiteral(
        "(SELECT TASK_ID AS ID, TASK_TITLE AS TITLE, DESCRIPTION, TASK_DATE AS DAY, TASK_STATUS AS STATUS, "
        "COALESCE((SELECT R.RRULE FROM main.TASK_REPEAT R WHERE R.TASK_ID = TASKS.TASK_ID), '') AS RRULE, "
        "COALESCE((SELECT R.REPEAT_FROM FROM main.TASK_REPEAT R WHERE R.TASK_ID = TASKS.TASK_ID), '') AS REPEAT_FROM "
        "FROM main.TASKS)");
}

} // namespace store::AppFunctions
