/*
 * Runs one sync of a task file through a chain of event-loop steps. start checks the saved
 * account, takes a lock per task file, then asks the secret service for the password; passwordRead
 * opens the task file, network manager and engine and starts the engine. Every outcome, early or
 * late, ends in finish, which may record it, releases the lock, clears m_running and emits
 * finished. m_running makes start a no-op while a run is under way.
 */
#include "cwl/sync/syncrun.h"

#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"
#include "cwl/sync/secretstore.h"
#include "platform/core/clock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QStandardPaths>
#include <QTimer>

namespace syncrun {

caldav::SyncResult failure(const QString& error)
{
    caldav::SyncResult result;
    result.ok = false;
    result.error = error;
    return result;
}

SyncRun::SyncRun(const QString& taskFile, QObject* parent) : QObject(parent), m_taskFile(taskFile) {}

SyncRun::~SyncRun() = default;

QString SyncRun::lockPath(const QString& taskFile)
{
    const QFileInfo file(taskFile);
    // canonicalFilePath is empty for a missing file, so such a file is keyed by its absolute path;
    // an existing file reached through a link or relative path maps to one lock.
    const QString real = file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
    // Sixteen hex characters of the SHA-256 digest name the lock, keeping the name short and per
    // file.
    const QByteArray digest = QCryptographicHash::hash(real.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/Chorewell-sync-") + QString::fromLatin1(digest) + QStringLiteral(".lock");
}

void SyncRun::start(std::chrono::milliseconds waitForOther, bool allowMassDelete)
{
    if (m_running)
        return;
    m_running = true;
    m_allowMassDelete = allowMassDelete;
    const caldav::Account account = caldav::Account::load();
    if (!account.isConfigured()) {
        // Told on the next turn of the event loop, as every other outcome is.
        QTimer::singleShot(0, this, [this] {
            finish(failure(tr("Sync is not set up: choose a server and a task list in Extras > Sync "
                              "Settings..., or run \"Chorewell sync --setup URL USER\".")),
                   false);
        });
        return;
    }
    m_lock = std::make_unique<QLockFile>(lockPath(m_taskFile));
    // A lock left by a sync that was killed is taken over: its process is gone.
    m_lock->setStaleLockTime(0);
    // Blocks for up to waitForOther milliseconds; with the default 0 it answers at once.
    if (!m_lock->tryLock(int(waitForOther.count()))) {
        // Dropped here so finish does not unlock a lock this run never held.
        m_lock.reset();
        QTimer::singleShot(0, this, [this] {
            finish(failure(tr("Another sync of this task file is running; this one was skipped.")), false);
        });
        return;
    }
    // account is captured by value because the local is gone when the callback runs.
    secrets::SecretStore::read(account.secretKey(), this,
                               [this, account](const std::optional<QString>& password, const QString& error) {
                                   passwordRead(account, password, error);
                               });
}

void SyncRun::passwordRead(const caldav::Account& account, const std::optional<QString>& password, const QString& error)
{
    if (!error.isEmpty()) {
        // Recorded: past the lock, a sync was tried.
        finish(failure(error), true);
        return;
    }
    if (!password) {
        //: %1 is the user name on the server.
        finish(failure(tr("No password for %1 is stored in the secret service: enter it in Extras > "
                          "Sync Settings..., or run \"Chorewell sync --setup\" again.")
                           .arg(account.user)),
               true);
        return;
    }
    try {
        // Kept across runs, so a later start reuses the connection, network and engine; the
        // engine's signals are connected only once.
        if (!m_db)
            m_db = std::make_unique<store::TaskConnection>(m_taskFile);
    } catch (const store::StoreError& opening) {
        finish(failure(opening.description()), true);
        return;
    }
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    if (!m_engine) {
        m_engine = std::make_unique<caldav::SyncEngine>(*m_db, *m_network);
        connect(m_engine.get(), &caldav::SyncEngine::tasksChanged, this, &SyncRun::tasksChanged);
        connect(m_engine.get(), &caldav::SyncEngine::finished, this, &SyncRun::engineFinished);
    }
    m_engine->start(account, *password, m_allowMassDelete);
}

void SyncRun::engineFinished(const caldav::SyncResult& result)
{
    finish(result, true);
}

void SyncRun::finish(const caldav::SyncResult& result, bool record)
{
    if (record) {
        caldav::LastSync last;
        last.finished = platform::Clock::now();
        last.ok = result.ok;
        last.text = result.text();
        last.save();
    }
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
    // Cleared before the signal, so a slot of finished can call start again.
    m_running = false;
    emit finished(result, record);
}

} // namespace syncrun
