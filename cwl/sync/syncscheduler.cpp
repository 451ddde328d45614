#include "cwl/sync/syncscheduler.h"

#include "cwl/live/changewatcher.h"
#include "cwl/store/storeerror.h"
#include "cwl/store/taskconnection.h"
#include "cwl/sync/account.h"
#include "cwl/taskcommands/taskchanges.h"
#include "platform/gui/firstpaint.h"

#include <QCoreApplication>
#include <QPointer>

namespace syncsettings {

namespace {
QPointer<SyncScheduler> currentScheduler;
} // namespace

SyncScheduler::SyncScheduler(const QString& taskFile, QObject* parent)
    : QObject(parent), m_taskFile(taskFile), m_run(taskFile)
{
    currentScheduler = this;
    m_afterChange.setSingleShot(true);
    m_afterChange.setInterval(ChangeDelay);
    connect(&m_afterChange, &QTimer::timeout, this, [this] { syncNow(); });
    connect(&m_interval, &QTimer::timeout, this, [this] { syncNow(); });
    connect(&m_run, &syncrun::SyncRun::tasksChanged, this, &SyncScheduler::showReceived);
    connect(&m_run, &syncrun::SyncRun::finished, this, &SyncScheduler::runFinished);
}

SyncScheduler::~SyncScheduler() = default;

SyncScheduler& SyncScheduler::instance()
{
    if (!currentScheduler) {
        auto* scheduler = new SyncScheduler(store::TaskConnection::defaultPath(), QCoreApplication::instance());
        // Its network and task file go while the application is still whole, not among its last children.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, scheduler,
                         &QObject::deleteLater);
    }
    return *currentScheduler;
}

void SyncScheduler::start()
{
    if (m_started)
        return;
    m_started = true;
    // Every change a command makes in CWL, undo and redo included, goes through the task commands.
    connect(&taskcommands::TaskEvents::instance(), &taskcommands::TaskEvents::changed, this,
            &SyncScheduler::localChange);
    reconfigure();
    // What changed elsewhere while CWL was not running comes in soon after it starts, not with the first paint.
    localChange();
}

void SyncScheduler::reconfigure()
{
    const caldav::Account account = caldav::Account::load();
    m_automatic = account.isConfigured() && account.intervalMinutes > 0;
    if (!m_started || !m_automatic) {
        m_interval.stop();
        m_afterChange.stop();
        m_watcher.reset();
        return;
    }
    m_interval.start(m_minute * account.intervalMinutes);
    // Changes from other programs are seen through the file, as the windows see them.
    if (!m_watcher) {
        try {
            m_watcher = live::ChangeWatcher::forFile(m_taskFile);
            connect(m_watcher.get(), &live::ChangeWatcher::changed, this, &SyncScheduler::fileChanged);
        } catch (const store::StoreError&) {
            // A file that will not open now: changes made in CWL still start a sync, and the timer runs.
        }
    }
}

void SyncScheduler::setMinute(std::chrono::milliseconds minute)
{
    m_minute = minute;
    reconfigure();
}

void SyncScheduler::syncNow(bool allowMassDelete)
{
    m_afterChange.stop();
    if (m_run.isRunning()) {
        m_again = true;
        return;
    }
    emit started();
    m_run.start(std::chrono::milliseconds(0), allowMassDelete);
}

void SyncScheduler::localChange()
{
    if (m_automatic)
        m_afterChange.start();
}

void SyncScheduler::fileChanged()
{
    // What a running sync writes is its own, not a change to send.
    if (!m_run.isRunning() && !m_absorbing)
        localChange();
}

void SyncScheduler::runFinished(const caldav::SyncResult& result, bool recorded)
{
    if (m_watcher) {
        // Takes in the sync's own writes now, so they start no sync of their own (and the views show them).
        m_absorbing = true;
        m_watcher->check();
        m_absorbing = false;
    }
    // The next timed sync counts from the end of this one.
    if (m_interval.isActive())
        m_interval.start();
    emit finished(result, recorded);
    if (m_again) {
        m_again = false;
        syncNow();
    }
}

void SyncScheduler::showReceived()
{
    // Views notice another connection's writes on their own within a moment; looking now shows them at once.
    try {
        live::ChangeWatcher::forFile(m_taskFile)->check();
    } catch (const store::StoreError&) {
        // A file that will not open shows nothing new either way.
    }
}

void startScheduleWhenSyncing()
{
    const caldav::Account account = caldav::Account::load();
    if (!account.isConfigured() || account.intervalMinutes <= 0)
        return;
    // Not on the way to the first paint: the schedule's first sync is seconds away anyway, and it takes in every
    // change made before it starts.
    platform::afterFirstPaint(
        QCoreApplication::instance(), [] { SyncScheduler::instance().start(); }, std::chrono::seconds(2));
}

} // namespace syncsettings
