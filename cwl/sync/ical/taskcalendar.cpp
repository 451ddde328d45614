#include "cwl/sync/ical/taskcalendar.h"

#include "cwl/repeat/recurrence.h"
#include "cwl/store/appfunctions.h"
#include "cwl/store/repeatrules.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"
#include "cwl/store/transaction.h"
#include "cwl/sync/ical/calendarreader.h"
#include "cwl/sync/ical/icalerror.h"
#include "cwl/sync/ical/vtodo.h"
#include "cwl/sync/syncstate.h"
#include "platform/core/clock.h"

#include <libical/ical.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>
#include <QUuid>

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

constexpr int ExportBatch = 1000;
constexpr qsizetype ImportBatch = 1000;

void writeOut(QIODevice& out, const QByteArray& text)
{
    if (out.write(text) != text.size())
        throw IcalError(
            //: %1 is the system's reason.
            QCoreApplication::translate("CalendarFiles", "the calendar could not be written: %1")
                .arg(out.errorString()));
}

QByteArray calendarText(icalcomponent* component)
{
    char* text = icalcomponent_as_ical_string_r(component);
    const QByteArray result(text);
    icalmemory_free_buffer(text);
    return result;
}

// Adds the tasks read so far: a VTODO whose UID belongs to a task here (one from before, or one this import
// added further up the file) updates it; any other is a new task, numbered in file order from ids taken from the
// counter together.
void saveBatch(store::TaskConnection& db, SyncState& sync, QList<ImportedTodo>& todos, ImportReport& report)
{
    QStringList uids;
    for (const ImportedTodo& todo : std::as_const(todos)) {
        if (!todo.uid.isEmpty())
            uids.append(todo.uid);
    }
    // The tasks as they are, with their rules, to tell an update from a task the file brings back unchanged.
    const QHash<QString, store::Task> known = sync.tasksByUid(uids);
    const QHash<int, store::RepeatRule> currentRules = store::RepeatRules::ForTasks(db, known.values());
    const auto ruleOf = [&currentRules](int id) -> std::optional<store::RepeatRule> {
        const auto found = currentRules.constFind(id);
        if (found == currentRules.cend())
            return std::nullopt;
        return store::RepeatRule{repeat::normalized(found->rrule), found->fromDone};
    };

    QList<store::Task> tasks;
    tasks.reserve(todos.size());
    QList<QPair<qsizetype, QString>> fresh;      // where in tasks each new task is, and its UID
    QList<QPair<qsizetype, qsizetype>> repeated; // a UID new here that comes again: where, and where it came first
    QHash<QString, qsizetype> freshByUid;
    QList<std::optional<store::RepeatRule>> rules; // each task's rule, as the file has it
    rules.reserve(todos.size());
    QStringList starts; // and its series' start
    starts.reserve(todos.size());
    for (ImportedTodo& todo : todos) {
        const qsizetype index = tasks.size();
        tasks.append(std::move(todo.task));
        rules.append(todo.rule);
        starts.append(todo.start);
        if (!todo.uid.isEmpty()) {
            if (const auto found = known.constFind(todo.uid); found != known.cend()) {
                store::Task& task = tasks.last();
                task.id = found->id;
                const bool same = found->title == task.title && found->description == task.description &&
                                  found->date == task.date && found->status == task.status &&
                                  ruleOf(task.id) == todo.rule;
                ++(same ? report.unchanged : report.updated);
                continue;
            }
            if (const auto first = freshByUid.constFind(todo.uid); first != freshByUid.cend()) {
                repeated.append({index, first.value()});
                ++report.updated;
                continue;
            }
            freshByUid.insert(todo.uid, index);
        }
        ++report.added;
        fresh.append({index, std::move(todo.uid)});
    }
    todos.clear();

    QList<QPair<int, QString>> madeUids;
    if (!fresh.isEmpty()) {
        int nextId = store::AppFunctions::TakeTaskIds(db, int(fresh.size()));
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
        if (rules.at(index))
            store::RepeatRules::SetStart(db, tasks.at(index).id, starts.at(index));
    }
    sync.setUids(madeUids);
}

} // namespace

void exportCalendar(store::TaskConnection& db, QIODevice& out, int* count)
{
    const QDateTime now = platform::Clock::now().toUTC();
    ComponentPtr calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(productId().toUtf8().constData()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    const QByteArray empty = calendarText(calendar.get());
    const QByteArray end = "END:VCALENDAR\r\n";
    writeOut(out, empty.left(empty.size() - end.size()));

    // A thousand tasks at a time, each read on its own: the task file is never held locked while the text is
    // written out, however slowly the reader of it takes it.
    SyncState sync(db);
    int written = 0;
    int last = 0;
    for (;;) {
        QList<QPair<store::Task, QString>> tasks = sync.tasksWithUids(last, ExportBatch);
        if (tasks.isEmpty())
            break;
        QList<QPair<int, QString>> made;
        for (auto& [task, uid] : tasks) {
            if (uid.isEmpty()) {
                uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
                made.append({task.id, uid});
            }
        }
        if (!made.isEmpty()) {
            store::Transaction transaction(db);
            sync.setUids(made);
            transaction.commit();
        }
        QList<int> ids;
        ids.reserve(tasks.size());
        for (const auto& [task, uid] : std::as_const(tasks))
            ids.append(task.id);
        const QHash<int, store::RepeatRule> rules = store::RepeatRules::ForTasks(db, ids);
        QByteArray text;
        for (const auto& [task, uid] : std::as_const(tasks)) {
            const auto rule = rules.constFind(task.id);
            const ComponentPtr vtodo = Vtodo::create(
                task, rule == rules.cend() ? std::nullopt : std::optional<store::RepeatRule>(*rule), uid, now);
            text += calendarText(vtodo.get());
        }
        writeOut(out, text);
        written += int(tasks.size());
        last = tasks.last().first.id;
    }
    writeOut(out, end);
    if (count)
        *count = written;
}

QByteArray exportCalendar(store::TaskConnection& db, int* count)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    exportCalendar(db, buffer, count);
    return buffer.data();
}

QString ImportReport::text() const
{
    // Each count its own phrase, so that every language can make its noun agree with it.
    const QString addedText = QCoreApplication::translate("CalendarFiles", "%n added", nullptr, added);
    const QString updatedText = QCoreApplication::translate("CalendarFiles", "%n updated", nullptr, updated);
    const QString skippedText = QCoreApplication::translate("CalendarFiles", "%n skipped", nullptr, skipped);
    //: An import's report: "3 added, 1 updated, 0 skipped".
    if (unchanged == 0)
        return QCoreApplication::translate("CalendarFiles", "%1, %2, %3").arg(addedText, updatedText, skippedText);
    //: An import's report: "3 added, 1 updated, 250 unchanged, 0 skipped".
    return QCoreApplication::translate("CalendarFiles", "%1, %2, %3, %4")
        .arg(addedText, updatedText, QCoreApplication::translate("CalendarFiles", "%n unchanged", nullptr, unchanged),
             skippedText);
}

ImportReport importCalendar(store::TaskConnection& db, QIODevice& in)
{
    ImportReport report;
    SyncState sync(db);
    RoomyPageCache cache(db);
    store::Transaction transaction(db);
    QList<ImportedTodo> todos;
    todos.reserve(ImportBatch);
    report.skipped = readCalendar(in, platform::Clock::today(), [&](ImportedTodo&& todo) {
        todos.append(std::move(todo));
        if (todos.size() == ImportBatch)
            saveBatch(db, sync, todos, report);
    });
    saveBatch(db, sync, todos, report);
    transaction.commit();
    return report;
}

ImportReport importCalendar(store::TaskConnection& db, const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return importCalendar(db, buffer);
}

} // namespace ical
