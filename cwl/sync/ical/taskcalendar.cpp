#include "cwl/sync/ical/taskcalendar.h"

#include "cwl/repeat/recurrence.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/repeatrules.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"
#include "cwl/store/transaction.h"
#include "cwl/sync/ical/calendarreader.h"
#include "cwl/sync/ical/vtodo.h"
#include "cwl/sync/syncstate.h"
#include "platform/core/clock.h"

#include <libical/ical.h>

#include <QHash>
#include <QSqlQuery>
#include <QUuid>

#include <optional>

namespace ical {

namespace {

QString productId()
{
    return QStringLiteral("-//Chorewell//Chorewell %1//EN").arg(QStringLiteral(CHOREWELL_VERSION));
}

// Gives every database on the connection a page cache that holds a whole import while this object lives. With
// SQLite's small default, a transaction of 100,000 rows spills pages to the file before it commits, each spill
// first syncing the journal.
class RoomyPageCache {
public:
    explicit RoomyPageCache(store::TaskConnection& db) : m_db(db)
    {
        QSqlQuery schemas = m_db.execute(QStringLiteral("PRAGMA database_list"));
        while (schemas.next())
            m_sizes.append({schemas.value(1).toString(), 0});
        for (auto& [schema, size] : m_sizes) {
            QSqlQuery current = m_db.execute(QStringLiteral("PRAGMA %1.cache_size").arg(quoted(schema)));
            size = current.next() ? current.value(0).toInt() : 0;
            m_db.execute(QStringLiteral("PRAGMA %1.cache_size = %2").arg(quoted(schema)).arg(ImportCacheKiB));
        }
    }

    ~RoomyPageCache()
    {
        for (const auto& [schema, size] : std::as_const(m_sizes)) {
            if (size == 0)
                continue;
            try {
                m_db.execute(QStringLiteral("PRAGMA %1.cache_size = %2").arg(quoted(schema)).arg(size));
            } catch (const store::StoreError&) {
                // Only the cache's size is lost: it is the connection's, never written to the file.
            }
        }
    }

    RoomyPageCache(const RoomyPageCache&) = delete;
    RoomyPageCache& operator=(const RoomyPageCache&) = delete;

private:
    static constexpr int ImportCacheKiB = -64 * 1024; // negative: a size in KiB, not in pages

    static QString quoted(QString name)
    {
        return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    }

    store::TaskConnection& m_db;
    QList<QPair<QString, int>> m_sizes;
};

} // namespace

QByteArray exportCalendar(store::TaskConnection& db, int* count)
{
    QList<store::Task> tasks;
    QHash<int, QString> uids;
    QHash<int, store::RepeatRule> rules;
    {
        SyncState sync(db);
        store::Transaction transaction(db);
        tasks = store::AppFunctions::AllTasks(db);
        rules = store::RepeatRules::All(db);
        uids = sync.uidsByTaskId();
        QList<QPair<int, QString>> made;
        for (const store::Task& task : tasks) {
            if (!uids.contains(task.id)) {
                const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
                uids.insert(task.id, uid);
                made.append({task.id, uid});
            }
        }
        sync.setUids(made);
        transaction.commit();
    }

    const QDateTime now = platform::Clock::now().toUTC();
    ComponentPtr calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(productId().toUtf8().constData()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    for (const store::Task& task : tasks) {
        const auto rule = rules.constFind(task.id);
        const std::optional<store::RepeatRule> repeats =
            rule == rules.cend() ? std::nullopt : std::optional<store::RepeatRule>(*rule);
        icalcomponent_add_component(calendar.get(), Vtodo::create(task, repeats, uids.value(task.id), now).release());
    }
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    const QByteArray result(text);
    icalmemory_free_buffer(text);
    if (count)
        *count = int(tasks.size());
    return result;
}

QString ImportReport::text() const
{
    if (unchanged == 0)
        return QStringLiteral("%1 added, %2 updated, %3 skipped").arg(added).arg(updated).arg(skipped);
    return QStringLiteral("%1 added, %2 updated, %3 unchanged, %4 skipped")
        .arg(added)
        .arg(updated)
        .arg(unchanged)
        .arg(skipped);
}

ImportReport importCalendar(store::TaskConnection& db, const QByteArray& data)
{
    // The whole file is read before anything is written.
    CalendarContents contents = readCalendar(data, platform::Clock::today());

    ImportReport report;
    report.skipped = contents.skipped;
    SyncState sync(db);
    RoomyPageCache cache(db);
    store::Transaction transaction(db);
    const QHash<QString, int> known = sync.taskIdsByUid();
    // The tasks as they are, with their rules, to tell an update from a task the file brings back unchanged.
    QHash<int, store::Task> current;
    QHash<int, store::RepeatRule> currentRules;
    if (!known.isEmpty()) {
        const QList<store::Task> stored = store::AppFunctions::AllTasks(db);
        current.reserve(stored.size());
        for (const store::Task& task : stored)
            current.insert(task.id, task);
        currentRules = store::RepeatRules::All(db);
    }
    const auto ruleOf = [&currentRules](int id) -> std::optional<store::RepeatRule> {
        const auto found = currentRules.constFind(id);
        if (found == currentRules.cend())
            return std::nullopt;
        return store::RepeatRule{repeat::normalized(found->rrule), found->fromDone};
    };
    const auto same = [&current, &ruleOf](const store::Task& task, const std::optional<store::RepeatRule>& rule) {
        const auto found = current.constFind(task.id);
        return found != current.cend() && found->title == task.title && found->description == task.description &&
               found->date == task.date && found->status == task.status && ruleOf(task.id) == rule;
    };

    // A VTODO whose UID belongs to a task here updates it; any other is a new task, and a UID that comes again
    // further down the file updates the task its first VTODO made. New tasks are numbered in file order once
    // they are counted, from ids taken from the counter together.
    QList<store::Task> tasks;
    tasks.reserve(contents.todos.size());
    QList<std::optional<store::RepeatRule>> rules; // each task's rule, as the file has it
    rules.reserve(contents.todos.size());
    QList<QPair<qsizetype, QString>> fresh;      // where in tasks each new task is, and its UID
    QList<QPair<qsizetype, qsizetype>> repeated; // a UID new here that comes again: where, and where it came first
    QHash<QString, qsizetype> freshByUid;
    for (ImportedTodo& todo : contents.todos) {
        const qsizetype index = tasks.size();
        tasks.append(std::move(todo.task));
        rules.append(todo.rule);
        if (!todo.uid.isEmpty()) {
            if (const auto found = known.constFind(todo.uid); found != known.cend()) {
                tasks.last().id = found.value();
                ++(same(tasks.last(), todo.rule) ? report.unchanged : report.updated);
                continue;
            }
            if (const auto first = freshByUid.constFind(todo.uid); first != freshByUid.cend()) {
                repeated.append({index, first.value()});
                ++report.updated;
                continue;
            }
            if (freshByUid.isEmpty())
                freshByUid.reserve(contents.todos.size());
            freshByUid.insert(todo.uid, index);
        }
        ++report.added;
        fresh.append({index, std::move(todo.uid)});
    }

    QList<QPair<int, QString>> madeUids;
    if (!fresh.isEmpty()) {
        int nextId = store::AppFunctions::TakeTaskIds(db, int(fresh.size()));
        madeUids.reserve(freshByUid.size());
        for (auto& [index, uid] : fresh) {
            tasks[index].id = nextId++;
            if (!uid.isEmpty())
                madeUids.append({tasks[index].id, std::move(uid)});
        }
        for (const auto& [index, first] : std::as_const(repeated))
            tasks[index].id = tasks[first].id;
    }
    if (!tasks.isEmpty())
        store::AppFunctions::SaveTasks(db, tasks);
    // Rules where the file gives one, or takes one away from a task here.
    for (qsizetype index = 0; index < tasks.size(); ++index) {
        if (rules.at(index) || currentRules.contains(tasks.at(index).id))
            store::RepeatRules::Set(db, tasks.at(index).id, rules.at(index));
    }
    sync.setUids(madeUids);
    transaction.commit();
    return report;
}

} // namespace ical
