#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

namespace store {
class TaskConnection;
}

namespace ical {

// The sync-state file "Chorewell.sync" beside the task file: which iCalendar UID belongs to which task (and, as
// sync grows, whatever else it has to remember). It is an SQLite file of its own, never tables in the task file.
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

    // Task id -> UID for every task that has one.
    QHash<int, QString> uidsByTaskId();

    // Records each (task id, UID) pair, replacing what either was paired with before.
    void setUids(const QList<QPair<int, QString>>& pairs);

private:
    store::TaskConnection& m_db;
};

} // namespace ical
