#pragma once

#include "cwl/store/task.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace store {
class TaskConnection;
}

namespace ical {

// What sync remembers of one item of a server collection.
struct SyncItem {
    QString href;        // the item's path on the server (decoded)
    QString uid;         // its VTODO's UID; empty for an item that is no task (an event), which sync leaves alone
    QString etag;        // the server's ETag for calendar; empty while an upload is not yet confirmed
    QByteArray calendar; // the iCalendar text last received or sent (only when asked for)
    store::Task task;    // the task's fields at the last sync (id unused)
    std::optional<store::RepeatRule> rule; // and its repeat rule
};

// A task with something sync has not sent yet, its rule, and what the collection last had of it.
struct ChangedTask {
    store::Task task;
    std::optional<store::RepeatRule> rule;
    SyncItem base;
};

// The sync-state file "Chorewell.sync" beside the task file: which iCalendar UID belongs to which task, and for
// calendar sync each collection's sync token and each of its items (SyncItem). It is an SQLite file of its own,
// never tables in the task file. A file from before calendar sync (UIDs only) keeps its UIDs and gains the rest.
// While this object lives the file is attached to the task connection, so one store::Transaction covers both
// files and a change to the tasks and to their UIDs is written together or not at all. Made (and the file
// created when missing) outside any transaction; throws StoreError naming the file when it cannot be opened.
class SyncState {
public:
    explicit SyncState(store::TaskConnection& db);
    ~SyncState();

    SyncState(const SyncState&) = delete;
    SyncState& operator=(const SyncState&) = delete;

    static QString pathFor(const QString& taskFilePath);

    // UID -> task id for every task that still exists.
    QHash<QString, int> taskIdsByUid();
    // UID -> the task as it is now, for those of uids whose task still exists.
    QHash<QString, store::Task> tasksByUid(const QStringList& uids);

    // Task id -> UID for every task that has one.
    QHash<int, QString> uidsByTaskId();

    // Up to limit tasks numbered past afterId, in id order, each with its UID (empty when it has none).
    QList<QPair<store::Task, QString>> tasksWithUids(int afterId, int limit);

    // Records each (task id, UID) pair, replacing what either was paired with before.
    void setUids(const QList<QPair<int, QString>>& pairs);

    // The items sync knows in collection (an absolute URL), with their calendar texts when asked; all of them, or
    // those at hrefs.
    QList<SyncItem> syncItems(const QString& collection, bool withCalendars = false);
    QList<SyncItem> syncItems(const QString& collection, const QStringList& hrefs, bool withCalendars);
    // Every task that differs (fields or rule) from what collection last had of it (its base then has the href), or
    // that it does not have yet, or whose upload was never confirmed, in id order. The item's uid is the task's UID,
    // empty for a task without one; calendars are not read.
    QList<ChangedTask> changedTasks(const QString& collection);
    // The items of collection whose task is gone (only items of tasks: their uid is not empty).
    QList<SyncItem> orphanedItems(const QString& collection);
    // Records items (by href), replacing what was there.
    void saveSyncItems(const QString& collection, const QList<SyncItem>& items);
    void removeSyncItems(const QString& collection, const QStringList& hrefs);

    // Whether the task file is not the one collection was last synced with: another file's path, none of the
    // synced tasks still here under its number and title, or a synced task numbered past anything this file
    // ever had (a restored or copied file). Then what sync knows of collection is forgotten, except the UIDs of
    // tasks still exactly as synced, so the next sync merges instead of deleting on the server what is not here.
    // Remembers this task file for collection. Call inside a transaction.
    bool forgetIfOtherTaskFile(const QString& collection);

    // Every task without a UID, in id order.
    QList<store::Task> unpairedTasks();

    // The sync-collection token the server gave last (empty: none, or forgotten).
    QString syncToken(const QString& collection);
    void setSyncToken(const QString& collection, const QString& token);

private:
    store::TaskConnection& m_db;
};

} // namespace ical
