#pragma once

#include "cwl/sync/caldav/syncengine.h"

#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace store {
class TaskConnection;
}

namespace syncrun {

// Runs one sync of a task file with the account saved in the settings: reads the password from the secret service,
// makes sure no other sync of the same file runs (in this process or another: CWL's schedule and the command line
// share a lock file in the user's runtime folder), runs the engine and keeps its outcome as the last sync. Everything
// happens on the event loop.
class SyncRun : public QObject {
    Q_OBJECT

public:
    explicit SyncRun(const QString& taskFile, QObject* parent = nullptr);
    ~SyncRun() override;

    // Starts a sync; finished follows exactly once, also when there is nothing to sync with (no account, no
    // password) or another sync of the file runs for longer than waitForOther (this one is then skipped; the wait
    // blocks, so only a program without windows waits). Ignored while one runs. allowMassDelete lets the sync
    // delete here what the server lost even when that is most of the synced tasks (SyncEngine::start).
    void start(std::chrono::milliseconds waitForOther = std::chrono::milliseconds(0), bool allowMassDelete = false);
    bool isRunning() const { return m_running; }

    // The lock file that keeps two syncs of taskFile apart.
    static QString lockPath(const QString& taskFile);

signals:
    // The sync wrote tasks it received into the task file.
    void tasksChanged();
    // recorded: the outcome was kept as the last sync (a sync was tried; not when sync is not set up or another
    // one was running).
    void finished(const caldav::SyncResult& result, bool recorded);

private:
    void passwordRead(const caldav::Account& account, const std::optional<QString>& password, const QString& error);
    void engineFinished(const caldav::SyncResult& result);
    void finish(const caldav::SyncResult& result, bool record);

    QString m_taskFile;
    bool m_running = false;
    bool m_allowMassDelete = false;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<store::TaskConnection> m_db;
    std::unique_ptr<caldav::SyncEngine> m_engine;
};

// A failed sync's result with error as its reason.
caldav::SyncResult failure(const QString& error);

} // namespace syncrun
