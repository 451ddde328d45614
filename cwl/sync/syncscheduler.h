#pragma once

#include "cwl/sync/caldav/syncengine.h"
#include "cwl/sync/syncrun.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

namespace live {
class ChangeWatcher;
}

namespace syncsettings {

// CWL's sync schedule, one per process: a sync a few seconds after it starts and then every N minutes with the saved
// account (none when N is 0 or sync is not set up), another a few seconds after each change to the task file (made in
// CWL, by the command line or any other program; not the sync's own), and any the user asks for. Never two at once: one
// asked for while another runs follows it. The views show what a sync received at once.
class SyncScheduler : public QObject {
    Q_OBJECT

public:
    // How long after a change in CWL its sync starts, so a burst of changes goes up in one sync.
    static constexpr std::chrono::milliseconds ChangeDelay{5000};

    explicit SyncScheduler(const QString& taskFile, QObject* parent = nullptr);
    ~SyncScheduler() override;

    // The process's scheduler: the last one made, else one for the program's task file that lives as long as
    // the application.
    static SyncScheduler& instance();

    // Follows the saved settings from now on: arms the timers, listens for changes, and syncs shortly.
    void start();
    // The settings changed: the interval and the account are read again.
    void reconfigure();

    // A sync now, or right after the one running. allowMassDelete: the user agreed that the sync deletes here
    // what the server lost, even most of the synced tasks.
    void syncNow(bool allowMassDelete = false);
    bool isRunning() const { return m_run.isRunning(); }

    QString taskFile() const { return m_taskFile; }

    // Tests: how long a minute of the interval and the delay after a change are.
    void setMinute(std::chrono::milliseconds minute);
    void setChangeDelay(std::chrono::milliseconds delay) { m_afterChange.setInterval(delay); }
    const QTimer& intervalTimer() const { return m_interval; }
    // A sync is due shortly after a change made in CWL.
    bool changeSyncPending() const { return m_afterChange.isActive(); }

signals:
    void started();
    // recorded: see syncrun::SyncRun::finished.
    void finished(const caldav::SyncResult& result, bool recorded);

private:
    void localChange();
    void fileChanged();
    void runFinished(const caldav::SyncResult& result, bool recorded);
    void showReceived();

    QString m_taskFile;
    syncrun::SyncRun m_run;
    QTimer m_interval;
    QTimer m_afterChange;
    std::chrono::milliseconds m_minute{60000};
    bool m_started = false;
    bool m_automatic = false; // a configured account with an interval above 0
    bool m_again = false;
    std::shared_ptr<live::ChangeWatcher> m_watcher; // while syncs run by themselves
    bool m_absorbing = false;                       // taking in the sync's own writes
};

// At CWL's start: when the saved account syncs by itself, the process's schedule starts shortly after the first
// paint; otherwise it starts when "Sync Settings..." is first opened.
void startScheduleWhenSyncing();

} // namespace syncsettings
