#include "cwl/sync/syncstate.h"

#include "cwl/store/appfunctions.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>

namespace ical {

namespace {

const QString SyncFileName = QStringLiteral("Chorewell.sync");

// 1: TASK_UIDS only (import and export). 2: calendar sync's items and tokens. 3: items found by UID. 4: the task
// file each collection was synced with. 5: each item's repeat rule.
const int SchemaVersion = 5;

const char* const Schema[] = {
    "CREATE TABLE IF NOT EXISTS chorewell_sync.TASK_UIDS (TASK_ID INTEGER PRIMARY KEY, UID TEXT NOT NULL UNIQUE)",
    "CREATE TABLE IF NOT EXISTS chorewell_sync.SYNC_COLLECTIONS (URL TEXT PRIMARY KEY, SYNC_TOKEN TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS chorewell_sync.SYNC_ITEMS ("
    " COLLECTION TEXT NOT NULL, HREF TEXT NOT NULL, UID TEXT NOT NULL, ETAG TEXT NOT NULL,"
    " CALENDAR TEXT NOT NULL, TITLE TEXT NOT NULL, DESCRIPTION TEXT NOT NULL, TASK_DATE TEXT NOT NULL,"
    " TASK_STATUS TEXT NOT NULL, PRIMARY KEY (COLLECTION, HREF))",
    "CREATE INDEX IF NOT EXISTS chorewell_sync.SYNC_ITEMS_BY_UID ON SYNC_ITEMS (COLLECTION, UID)",
    "CREATE TABLE IF NOT EXISTS chorewell_sync.SYNC_TASK_FILES (URL TEXT PRIMARY KEY, TASK_FILE TEXT NOT NULL)",
    // Run only on a file before version 5, which has no such columns yet. Empty: the item does not repeat.
    "ALTER TABLE chorewell_sync.SYNC_ITEMS ADD COLUMN RRULE TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE chorewell_sync.SYNC_ITEMS ADD COLUMN REPEAT_FROM TEXT NOT NULL DEFAULT ''",
    // Items synced before rules were read are read again (a listing of everything, and an ETag that matches none
    // the server gives), so a series from elsewhere is known as one before it is completed here.
    "UPDATE chorewell_sync.SYNC_ITEMS SET ETAG = 'read again' WHERE ETAG <> '' AND CALENDAR LIKE '%RRULE%'",
    "UPDATE chorewell_sync.SYNC_COLLECTIONS SET SYNC_TOKEN = ''",
};

// The task row T holds what sync item S last had apart from the title (a day that does not read as one is
// remembered as empty), and all of it.
const char* const SameDetails = "T.DESCRIPTION IS S.DESCRIPTION AND T.STATUS IS S.TASK_STATUS "
                                "AND (S.TASK_DATE IS T.DAY OR (S.TASK_DATE = '' AND date(T.DAY) IS NOT T.DAY))";
const QString SameFields = QStringLiteral("T.TITLE IS S.TITLE AND ") + QLatin1String(SameDetails);

// The task file's tasks, as T in the statements below.
QString taskTable()
{
    return store::AppFunctions::TaskRelation() + QStringLiteral(" T");
}

QString taskFileKey(const QString& taskFilePath)
{
    const QFileInfo info(taskFilePath);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

QString json(const QJsonArray& rows)
{
    return QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact));
}

// The columns readItem reads, in its order, of SYNC_ITEMS as S.
const char* const ItemColumns = "S.HREF, S.UID, S.ETAG, S.TITLE, S.DESCRIPTION, S.TASK_DATE, S.TASK_STATUS, S.RRULE, "
                                "S.REPEAT_FROM";

// A rule from its RRULE and REPEAT_FROM columns: none when the RRULE is empty.
std::optional<store::RepeatRule> readRule(const QSqlQuery& query, int first)
{
    const QString rrule = query.value(first).toString();
    if (rrule.isEmpty())
        return std::nullopt;
    return store::RepeatRule{rrule, query.value(first + 1).toString() == QLatin1String("DONE")};
}

// An item from the row's ItemColumns from first on.
SyncItem readItem(const QSqlQuery& query, int first)
{
    SyncItem item;
    item.href = query.value(first).toString();
    item.uid = query.value(first + 1).toString();
    item.etag = query.value(first + 2).toString();
    item.task.title = query.value(first + 3).toString();
    item.task.description = query.value(first + 4).toString();
    item.task.date = QDate::fromString(query.value(first + 5).toString(), Qt::ISODate);
    item.task.status = query.value(first + 6).toString();
    item.rule = readRule(query, first + 7);
    return item;
}

QList<SyncItem> readItems(QSqlQuery& query, bool withCalendars)
{
    QList<SyncItem> items;
    while (query.next()) {
        SyncItem item = readItem(query, 0);
        if (withCalendars)
            item.calendar = query.value(9).toString().toUtf8();
        items.append(item);
    }
    return items;
}

} // namespace

SyncState::SyncState(store::TaskConnection& db) : m_db(db)
{
    const QString path = pathFor(db.path());
    try {
        m_db.execute(QStringLiteral("ATTACH DATABASE ? AS chorewell_sync"), {path});
    } catch (const store::StoreError& error) {
        throw store::StoreError(
            //: %1 is the file's path, %2 the reason.
            QCoreApplication::translate("SyncState", "The sync-state file %1 could not be opened: %2")
                .arg(path, error.description()));
    }
    try {
        m_db.execute(QStringLiteral("PRAGMA chorewell_sync.synchronous = EXTRA"));
        QSqlQuery version = m_db.execute(QStringLiteral("PRAGMA chorewell_sync.user_version"));
        if (!version.next() || version.value(0).toInt() < SchemaVersion) {
            for (const char* statement : Schema)
                m_db.execute(QString::fromLatin1(statement));
            m_db.execute(QStringLiteral("PRAGMA chorewell_sync.user_version = %1").arg(SchemaVersion));
        }
    } catch (const store::StoreError& error) {
        m_db.execute(QStringLiteral("DETACH DATABASE chorewell_sync"));
        throw store::StoreError(
            //: %1 is the file's path, %2 the reason.
            QCoreApplication::translate("SyncState", "The sync-state file %1 could not be opened: %2")
                .arg(path, error.description()));
    }
}

SyncState::~SyncState()
{
    try {
        m_db.execute(QStringLiteral("DETACH DATABASE chorewell_sync"));
    } catch (const store::StoreError&) {
        // The connection goes away with its attachment anyway.
    }
}

QString SyncState::pathFor(const QString& taskFilePath)
{
    return QFileInfo(taskFilePath).absoluteDir().filePath(SyncFileName);
}

QHash<QString, int> SyncState::taskIdsByUid()
{
    QHash<QString, int> ids;
    QSqlQuery query = m_db.execute(
        QStringLiteral("SELECT U.UID, U.TASK_ID FROM chorewell_sync.TASK_UIDS U JOIN %1 ON T.ID = U.TASK_ID")
            .arg(taskTable()));
    while (query.next())
        ids.insert(query.value(0).toString(), query.value(1).toInt());
    return ids;
}

QHash<QString, store::Task> SyncState::tasksByUid(const QStringList& uids)
{
    QHash<QString, store::Task> tasks;
    if (uids.isEmpty())
        return tasks;
    QSqlQuery query = m_db.execute(QStringLiteral("SELECT T.ID, T.TITLE, T.DESCRIPTION, T.DAY, T.STATUS, U.UID "
                                                  "FROM chorewell_sync.TASK_UIDS U JOIN %1 ON T.ID = U.TASK_ID "
                                                  "WHERE U.UID IN (SELECT value FROM json_each(?))")
                                       .arg(taskTable()),
                                   {json(QJsonArray::fromStringList(uids))});
    while (query.next())
        tasks.insert(query.value(5).toString(), store::AppFunctions::ReadTask(query));
    return tasks;
}

QHash<int, QString> SyncState::uidsByTaskId()
{
    QHash<int, QString> uids;
    QSqlQuery query = m_db.execute(QStringLiteral("SELECT TASK_ID, UID FROM chorewell_sync.TASK_UIDS"));
    while (query.next())
        uids.insert(query.value(0).toInt(), query.value(1).toString());
    return uids;
}

QList<QPair<store::Task, QString>> SyncState::tasksWithUids(int afterId, int limit)
{
    QSqlQuery query = m_db.execute(QStringLiteral("SELECT T.ID, T.TITLE, T.DESCRIPTION, T.DAY, T.STATUS, U.UID "
                                                  "FROM %1 LEFT JOIN chorewell_sync.TASK_UIDS U ON U.TASK_ID = T.ID "
                                                  "WHERE T.ID > ? ORDER BY T.ID LIMIT ?")
                                       .arg(taskTable()),
                                   {afterId, limit});
    QList<QPair<store::Task, QString>> tasks;
    while (query.next())
        tasks.append({store::AppFunctions::ReadTask(query), query.value(5).toString()});
    return tasks;
}

void SyncState::setUids(const QList<QPair<int, QString>>& pairs)
{
    if (pairs.isEmpty())
        return;
    // One JSON text for every pair, taken apart by SQLite: far cheaper than binding each value through Qt.
    QJsonArray rows;
    for (const auto& [taskId, uid] : pairs)
        rows.append(QJsonArray{taskId, uid});
    m_db.execute(QStringLiteral("INSERT OR REPLACE INTO chorewell_sync.TASK_UIDS (TASK_ID, UID) "
                                "SELECT json_extract(value, '$[0]'), json_extract(value, '$[1]') FROM json_each(?)"),
                 {QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact))});
}

QList<SyncItem> SyncState::syncItems(const QString& collection, bool withCalendars)
{
    QSqlQuery query =
        m_db.execute(QStringLiteral("SELECT %1%2 FROM chorewell_sync.SYNC_ITEMS S WHERE COLLECTION = ?")
                         .arg(QLatin1String(ItemColumns), withCalendars ? QStringLiteral(", CALENDAR") : QString()),
                     {collection});
    return readItems(query, withCalendars);
}

QList<SyncItem> SyncState::syncItems(const QString& collection, const QStringList& hrefs, bool withCalendars)
{
    if (hrefs.isEmpty())
        return {};
    QSqlQuery query =
        m_db.execute(QStringLiteral("SELECT %1%2 FROM chorewell_sync.SYNC_ITEMS S WHERE COLLECTION = ? AND HREF IN "
                                    "(SELECT value FROM json_each(?))")
                         .arg(QLatin1String(ItemColumns), withCalendars ? QStringLiteral(", CALENDAR") : QString()),
                     {collection, json(QJsonArray::fromStringList(hrefs))});
    return readItems(query, withCalendars);
}

QList<ChangedTask> SyncState::changedTasks(const QString& collection)
{
    // Compared in SQLite: a sync with nothing to send reads no row at all.
    QSqlQuery query = m_db.execute(
        QStringLiteral(
            "SELECT T.ID, T.TITLE, T.DESCRIPTION, T.DAY, T.STATUS, T.RRULE, T.REPEAT_FROM, S.HREF, U.UID, S.ETAG, "
            "S.TITLE, S.DESCRIPTION, S.TASK_DATE, S.TASK_STATUS, S.RRULE, S.REPEAT_FROM FROM %1 "
            "LEFT JOIN chorewell_sync.TASK_UIDS U ON U.TASK_ID = T.ID "
            "LEFT JOIN chorewell_sync.SYNC_ITEMS S ON S.COLLECTION = ? AND S.UID = U.UID "
            "WHERE S.HREF IS NULL OR S.ETAG = '' OR S.TITLE IS NOT T.TITLE OR S.DESCRIPTION IS NOT T.DESCRIPTION "
            "OR S.TASK_STATUS IS NOT T.STATUS OR S.RRULE IS NOT T.RRULE "
            "OR (T.RRULE <> '' AND S.REPEAT_FROM IS NOT T.REPEAT_FROM) "
            // A day that does not read as one is remembered as empty.
            "OR (S.TASK_DATE IS NOT T.DAY AND NOT (S.TASK_DATE = '' AND date(T.DAY) IS NOT T.DAY)) "
            "ORDER BY T.ID")
            .arg(taskTable()),
        {collection});
    QList<ChangedTask> changed;
    while (query.next()) {
        changed.append({store::AppFunctions::ReadTask(query), readRule(query, 5), readItem(query, 7)});
    }
    return changed;
}

QList<SyncItem> SyncState::orphanedItems(const QString& collection)
{
    QSqlQuery query = m_db.execute(
        QStringLiteral("SELECT %1 FROM chorewell_sync.SYNC_ITEMS S WHERE COLLECTION = ? AND UID <> '' AND NOT EXISTS ("
                       "SELECT 1 FROM chorewell_sync.TASK_UIDS U JOIN %2 ON T.ID = U.TASK_ID "
                       "WHERE U.UID = S.UID)")
            .arg(QLatin1String(ItemColumns), taskTable()),
        {collection});
    return readItems(query, false);
}

void SyncState::saveSyncItems(const QString& collection, const QList<SyncItem>& items)
{
    if (items.isEmpty())
        return;
    QJsonArray rows;
    for (const SyncItem& item : items) {
        rows.append(QJsonArray{item.href, item.uid, item.etag, QString::fromUtf8(item.calendar), item.task.title,
                               item.task.description, item.task.date.toString(Qt::ISODate), item.task.status,
                               item.rule ? item.rule->rrule : QString(),
                               item.rule ? (item.rule->fromDone ? "DONE" : "DUE") : ""});
    }
    m_db.execute(
        QStringLiteral("INSERT OR REPLACE INTO chorewell_sync.SYNC_ITEMS (COLLECTION, HREF, UID, ETAG, "
                       "CALENDAR, TITLE, DESCRIPTION, TASK_DATE, TASK_STATUS, RRULE, REPEAT_FROM) "
                       "SELECT ?, json_extract(value, '$[0]'), json_extract(value, '$[1]'), "
                       "json_extract(value, '$[2]'), json_extract(value, '$[3]'), json_extract(value, '$[4]'), "
                       "json_extract(value, '$[5]'), json_extract(value, '$[6]'), json_extract(value, '$[7]'), "
                       "json_extract(value, '$[8]'), json_extract(value, '$[9]') "
                       "FROM json_each(?)"),
        {collection, json(rows)});
}

void SyncState::removeSyncItems(const QString& collection, const QStringList& hrefs)
{
    if (hrefs.isEmpty())
        return;
    m_db.execute(QStringLiteral("DELETE FROM chorewell_sync.SYNC_ITEMS WHERE COLLECTION = ? "
                                "AND HREF IN (SELECT value FROM json_each(?))"),
                 {collection, json(QJsonArray::fromStringList(hrefs))});
}

QString SyncState::syncToken(const QString& collection)
{
    QSqlQuery query = m_db.execute(
        QStringLiteral("SELECT SYNC_TOKEN FROM chorewell_sync.SYNC_COLLECTIONS WHERE URL = ?"), {collection});
    return query.next() ? query.value(0).toString() : QString();
}

bool SyncState::forgetIfOtherTaskFile(const QString& collection)
{
    const QString taskFile = taskFileKey(m_db.path());
    QSqlQuery owner = m_db.execute(QStringLiteral("SELECT TASK_FILE FROM chorewell_sync.SYNC_TASK_FILES WHERE URL = ?"),
                                   {collection});
    const QString lastFile = owner.next() ? owner.value(0).toString() : QString();
    owner.finish();

    // The synced tasks (by the id their UID was paired with), how many of them are still here under their number
    // with the title or else every other field as last synced (one edit since then keeps a task recognised), and
    // the highest of their ids.
    QSqlQuery synced =
        m_db.execute(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(T.TITLE IS S.TITLE OR (%1)), 0), MAX(U.TASK_ID) "
                                    "FROM chorewell_sync.SYNC_ITEMS S JOIN chorewell_sync.TASK_UIDS U ON U.UID = S.UID "
                                    "LEFT JOIN %2 ON T.ID = U.TASK_ID WHERE S.COLLECTION = ? AND S.UID <> ''")
                         .arg(QLatin1String(SameDetails), taskTable()),
                     {collection});
    synced.next();
    const qint64 count = synced.value(0).toLongLong();
    const qint64 recognised = synced.value(1).toLongLong();
    const qint64 highestSynced = synced.value(2).isNull() ? 0 : synced.value(2).toLongLong();
    synced.finish();
    // A file never hands out a number twice: a synced task numbered past this file's counter and tasks was never
    // made here, so the file is an older copy or another file.
    const qint64 highestHere = store::AppFunctions::HighestTaskNumber(m_db);

    const bool other =
        (!lastFile.isEmpty() && lastFile != taskFile) || (count > 0 && recognised == 0) || highestSynced > highestHere;
    if (other) {
        // Only a pairing whose task still holds exactly what was synced survives; every other task of this file
        // goes up as new, and everything on the server comes down: a merge that deletes and overwrites nothing.
        m_db.execute(QStringLiteral("DELETE FROM chorewell_sync.TASK_UIDS WHERE UID IN ("
                                    "SELECT S.UID FROM chorewell_sync.SYNC_ITEMS S WHERE S.COLLECTION = ? "
                                    "AND S.UID <> '') AND NOT EXISTS (SELECT 1 FROM chorewell_sync.SYNC_ITEMS S "
                                    "JOIN %2 ON T.ID = TASK_UIDS.TASK_ID "
                                    "WHERE S.COLLECTION = ? AND S.UID = TASK_UIDS.UID AND %1)")
                         .arg(SameFields, taskTable()),
                     {collection, collection});
        m_db.execute(QStringLiteral("DELETE FROM chorewell_sync.SYNC_ITEMS WHERE COLLECTION = ?"), {collection});
        m_db.execute(QStringLiteral("DELETE FROM chorewell_sync.SYNC_COLLECTIONS WHERE URL = ?"), {collection});
    }
    if (lastFile != taskFile)
        m_db.execute(QStringLiteral("INSERT OR REPLACE INTO chorewell_sync.SYNC_TASK_FILES (URL, TASK_FILE) "
                                    "VALUES (?, ?)"),
                     {collection, taskFile});
    return other;
}

QList<store::Task> SyncState::unpairedTasks()
{
    QSqlQuery query = m_db.execute(
        QStringLiteral("SELECT T.ID, T.TITLE, T.DESCRIPTION, T.DAY, T.STATUS FROM %1 "
                       "WHERE NOT EXISTS (SELECT 1 FROM chorewell_sync.TASK_UIDS U WHERE U.TASK_ID = T.ID) "
                       "ORDER BY T.ID")
            .arg(taskTable()));
    QList<store::Task> tasks;
    while (query.next()) {
        tasks.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(),
                      QDate::fromString(query.value(3).toString(), Qt::ISODate), query.value(4).toString()});
    }
    return tasks;
}

void SyncState::setSyncToken(const QString& collection, const QString& token)
{
    m_db.execute(
        QStringLiteral("INSERT OR REPLACE INTO chorewell_sync.SYNC_COLLECTIONS (URL, SYNC_TOKEN) VALUES (?, ?)"),
        {collection, token.isNull() ? QStringLiteral("") : token});
}

} // namespace ical
