/*
 * Keeps the table of task ids and UIDs in a separate SQLite file, attached to the task connection
 * under the schema name chorewell_sync. The constructor attaches and sets up the file, and the
 * destructor detaches it. The queries in between read and write TASK_UIDS through that same
 * connection, so they belong to whatever transaction the connection holds.
 */
#include "cwl/ical/syncstate.h"

#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace ical {

namespace {

const QString SyncFileName = QStringLiteral("Chorewell.sync");

} // namespace

SyncState::SyncState(store::TaskConnection& db) : m_db(db)
{
    const QString path = pathFor(db.path());
    try {
        // ATTACH creates the file when it is missing; its error is rethrown with the file's path
        // in front.
        m_db.execute(QStringLiteral("ATTACH DATABASE ? AS chorewell_sync"), {path});
    } catch (const store::StoreError& error) {
        throw store::StoreError(
            QStringLiteral("The sync-state file %1 could not be opened: %2").arg(path, error.description()));
    }
    try {
        m_db.execute(QStringLiteral("PRAGMA chorewell_sync.synchronous = FULL"));
        m_db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS chorewell_sync.TASK_UIDS ("
                                    "TASK_ID INTEGER PRIMARY KEY, UID TEXT NOT NULL UNIQUE)"));
    } catch (const store::StoreError& error) {
        // Detached again so that a half-prepared attachment does not stay on the connection, and a
        // later SyncState can attach under the same name.
        m_db.execute(QStringLiteral("DETACH DATABASE chorewell_sync"));
        throw store::StoreError(
            QStringLiteral("The sync-state file %1 could not be opened: %2").arg(path, error.description()));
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
    // The file always sits in the task file's folder: a task file at /data/tasks.db gives
    // /data/Chorewell.sync.
    return QFileInfo(taskFilePath).absoluteDir().filePath(SyncFileName);
}

QHash<QString, int> SyncState::taskIdsByUid()
{
    QHash<QString, int> ids;
    // The join with main.TASKS drops UIDs whose task was deleted; uidsByTaskId does no join and
    // lists those too.
    QSqlQuery query = m_db.execute(QStringLiteral("SELECT U.UID, U.TASK_ID FROM chorewell_sync.TASK_UIDS U "
                                                  "JOIN main.TASKS T ON T.TASK_ID = U.TASK_ID"));
    while (query.next())
        ids.insert(query.value(0).toString(), query.value(1).toInt());
    return ids;
}

QHash<int, QString> SyncState::uidsByTaskId()
{
    QHash<int, QString> uids;
    QSqlQuery query = m_db.execute(QStringLiteral("SELECT TASK_ID, UID FROM chorewell_sync.TASK_UIDS"));
    while (query.next())
        uids.insert(query.value(0).toInt(), query.value(1).toString());
    return uids;
}

void SyncState::setUids(const QList<QPair<int, QString>>& pairs)
{
    if (pairs.isEmpty())
        return;
    // One JSON text for every pair, taken apart by SQLite: far cheaper than binding each value through Qt.
    QJsonArray rows;
    for (const auto& [taskId, uid] : pairs)
        rows.append(QJsonArray{taskId, uid});
    // TASK_ID is the key and UID is UNIQUE, so REPLACE deletes any row clashing on either. Given
    // (5,"a") while (3,"a") exists, task 3 loses its UID.
    m_db.execute(QStringLiteral("INSERT OR REPLACE INTO chorewell_sync.TASK_UIDS (TASK_ID, UID) "
                                "SELECT json_extract(value, '$[0]'), json_extract(value, '$[1]') FROM json_each(?)"),
                 {QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact))});
}

} // namespace ical
