#include "cwl/ical/taskcalendar.h"

#include "cwl/ical/calendarreader.h"
#include "cwl/ical/syncstate.h"
#include "cwl/ical/vtodo.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"
#include "cwl/store/transaction.h"
#include "platform/core/clock.h"

#include <libical/ical.h>

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSqlQuery>
#include <QUuid>

#include <limits>

namespace ical {

namespace {

QString productId()
{
    return QStringLiteral("-//Chorewell//Chorewell %1//EN").arg(QStringLiteral(CHOREWELL_VERSION));
}

// Adds new tasks and writes over existing ones in one statement. The rows travel as one JSON text that SQLite
// takes apart itself: binding values one by one through Qt costs more than the writing does.
void saveTasks(store::TaskConnection& db, const QList<store::Task>& tasks)
{
    QJsonArray rows;
    for (const store::Task& task : tasks)
        rows.append(QJsonArray{task.id, task.title, task.description, task.date.toString(Qt::ISODate), task.status});
    // "WHERE true" is what SQLite's upsert syntax requires after INSERT ... SELECT, so that ON
    // CONFLICT is not read as part of the SELECT.
    db.execute(QStringLiteral("INSERT INTO TASKS (TASK_ID, TASK_TITLE, DESCRIPTION, TASK_DATE, TASK_STATUS) "
                              "SELECT json_extract(value, '$[0]'), json_extract(value, '$[1]'), "
                              "json_extract(value, '$[2]'), json_extract(value, '$[3]'), json_extract(value, '$[4]') "
                              "FROM json_each(?) WHERE true "
                              "ON CONFLICT (TASK_ID) DO UPDATE SET TASK_TITLE = excluded.TASK_TITLE, "
                              "DESCRIPTION = excluded.DESCRIPTION, TASK_DATE = excluded.TASK_DATE, "
                              "TASK_STATUS = excluded.TASK_STATUS"),
               {QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact))});
}

// Takes count ids from the task counter at once, as count calls of GetNextID would; returns the first.
int takeIds(store::TaskConnection& db, int count)
{
    // Ids from first to last are taken. With first 10 and count 3, the ids are 10, 11 and 12, and
    // the counter's VALUE is set to 12.
    const int first = store::AppFunctions::GetNextID(db, store::AppFunctions::TaskCounter);
    const qint64 last = qint64(first) + count - 1;
    // Summed in 64 bits so the check itself cannot overflow: first 2147483647 with count 2 gives a
    // last beyond qint32 and throws.
    if (last > std::numeric_limits<qint32>::max())
        throw store::StoreError(QStringLiteral("Overflow: the counter %1 has reached its largest value.")
                                    .arg(store::AppFunctions::TaskCounter));
    // With a count of 1, GetNextID has already taken the only id, so no update is needed.
    if (count > 1)
        db.execute(QStringLiteral("UPDATE sysIDS SET VALUE = ? WHERE CODE = ?"),
                   {int(last), store::AppFunctions::TaskCounter});
    return first;
}

} // namespace

QList<store::Task> allTasks(store::TaskConnection& db)
{
    QList<store::Task> tasks;
    QSqlQuery query = db.execute(QStringLiteral(
        "SELECT TASK_ID, TASK_TITLE, DESCRIPTION, TASK_DATE, TASK_STATUS FROM main.TASKS ORDER BY TASK_ID"));
    while (query.next()) {
        store::Task task;
        task.id = query.value(0).toInt();
        task.title = query.value(1).toString();
        task.description = query.value(2).toString();
        task.date = QDate::fromString(query.value(3).toString(), Qt::ISODate);
        task.status = query.value(4).toString();
        tasks.append(task);
    }
    return tasks;
}

QByteArray exportCalendar(store::TaskConnection& db, int* count)
{
    QList<store::Task> tasks;
    QHash<int, QString> uids;
    {
        // Declared before the transaction, so it attaches outside the transaction and detaches
        // only after the transaction has ended.
        SyncState sync(db);
        store::Transaction transaction(db);
        tasks = allTasks(db);
        uids = sync.uidsByTaskId();
        QList<QPair<int, QString>> made;
        for (const store::Task& task : tasks) {
            // Only tasks without a UID get one, so existing UIDs stay fixed between exports.
            if (!uids.contains(task.id)) {
                const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
                uids.insert(task.id, uid);
                made.append({task.id, uid});
            }
        }
        sync.setUids(made);
        transaction.commit();
    }

    // One UTC timestamp is shared by every VTODO in this export.
    const QDateTime now = platform::Clock::now().toUTC();
    ComponentPtr calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(productId().toUtf8().constData()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    for (const store::Task& task : tasks)
        icalcomponent_add_component(calendar.get(), Vtodo::create(task, uids.value(task.id), now).release());
    // The _r variant returns a buffer the caller owns, which is freed right after it is copied.
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    const QByteArray result(text);
    icalmemory_free_buffer(text);
    // count may be null when the caller does not need the number of tasks.
    if (count)
        *count = int(tasks.size());
    return result;
}

QString ImportReport::text() const
{
    return QStringLiteral("%1 added, %2 updated, %3 skipped").arg(added).arg(updated).arg(skipped);
}

ImportReport importCalendar(store::TaskConnection& db, const QByteArray& data)
{
    // The whole file is read before anything is written.
    CalendarContents contents = readCalendar(data, platform::Clock::today());

    ImportReport report;
    report.skipped = contents.skipped;
    SyncState sync(db);
    store::Transaction transaction(db);
    QHash<QString, int> ids = sync.taskIdsByUid();

    int fresh = 0;
    QSet<QString> seen;
    for (const ImportedTodo& todo : contents.todos) {
        if (todo.uid.isEmpty() || (!ids.contains(todo.uid) && !seen.contains(todo.uid)))
            ++fresh;
        if (!todo.uid.isEmpty())
            seen.insert(todo.uid);
    }
    int nextId = fresh ? takeIds(db, fresh) : 0;

    QList<store::Task> tasks;
    QList<QPair<int, QString>> madeUids;
    tasks.reserve(contents.todos.size());
    for (ImportedTodo& todo : contents.todos) {
        store::Task task = std::move(todo.task);
        const auto known = todo.uid.isEmpty() ? ids.cend() : ids.constFind(todo.uid);
        if (known != ids.cend()) {
            task.id = known.value();
            ++report.updated;
        } else {
            task.id = nextId++;
            ++report.added;
            if (!todo.uid.isEmpty()) {
                ids.insert(todo.uid, task.id);
                madeUids.append({task.id, todo.uid});
            }
        }
        tasks.append(std::move(task));
    }
    if (!tasks.isEmpty())
        saveTasks(db, tasks);
    // Tasks and their new UIDs are committed together in the same transaction.
    sync.setUids(madeUids);
    transaction.commit();
    return report;
}

} // namespace ical
