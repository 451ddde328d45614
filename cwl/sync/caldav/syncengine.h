#pragma once

#include "cwl/sync/account.h"

#include <QObject>
#include <QString>

#include <memory>

class QNetworkAccessManager;

namespace store {
class TaskConnection;
}

namespace caldav {

struct SyncResult {
    bool ok = false;
    int sent = 0;
    int received = 0;
    int conflicts = 0;
    QString error; // a sentence for the user when !ok (never containing the password)
    // Tasks the server no longer has that were not deleted here, since they were most of the synced tasks: the
    // sync stopped before deleting anything and asks (error says so). 0 when nothing was held back.
    int heldBackDeletions = 0;

    // "N sent, M received, K conflicts", or the error.
    QString text() const;
};

// Two-way sync of the task file on db with the account's collection (RFC 4791 and the sync-collection REPORT of
// RFC 6578). Network work runs on the event loop; each piece of store work is one short transaction, so the
// windows never wait on the network. State (hrefs, ETags, the sync token, each task's last synced VTODO) lives in
// the sync-state file beside the task file (ical::SyncState's file). A sync cut short anywhere (process killed,
// server gone) loses and duplicates nothing: the next one completes the work.
class SyncEngine : public QObject {
    Q_OBJECT
public:
    SyncEngine(store::TaskConnection& db, QNetworkAccessManager& network, QObject* parent = nullptr);
    ~SyncEngine() override;

    // Starts one sync; finished is emitted exactly once per start (also on failure). Ignored while running.
    // When the server has lost more than half of the synced tasks (and more than a handful), the sync deletes
    // none of them here unless allowMassDelete, and says so (SyncResult::heldBackDeletions): a server that lost
    // its data, a wrong collection or a half-migrated account would otherwise empty the task list.
    void start(const Account& account, const QString& password, bool allowMassDelete = false);
    bool isRunning() const;

    // How long a request may go without any data before it fails as timed out (30 s unless set).
    void setTransferTimeout(int milliseconds);
    // How long one request, and one whole sync, may take before it stops with a message (10 and 30 minutes
    // unless set). A sync stopped midway loses nothing: the next one goes on from there.
    void setDeadlines(int requestMilliseconds, int syncMilliseconds);

signals:
    // Emitted after the sync wrote received tasks to the file (so views refresh at once).
    void tasksChanged();
    void finished(const caldav::SyncResult& result);

private:
    class Run;
    friend class Run;

    store::TaskConnection& m_db;
    QNetworkAccessManager& m_network;
    std::unique_ptr<Run> m_run;
    int m_timeout = 30000;
    int m_requestDeadline = 10 * 60 * 1000;
    int m_syncDeadline = 30 * 60 * 1000;
};

} // namespace caldav
