#pragma once

#include "cwl/store/taskconnection.h"

#include <QObject>
#include <QSqlQuery>
#include <QTimer>

#include <memory>

namespace live {

// Notices every change committed to the task file by any other connection: another process (the command line,
// sync, another tool) or another window of this one. It keeps a connection of its own and reads SQLite's
// data_version on a short timer, which costs a few microseconds while nothing changes, and notices a new file
// renamed over the task file (then it opens that one instead).
class ChangeWatcher : public QObject {
    Q_OBJECT

public:
    // How often the file is looked at, so a change shows within a second.
    static constexpr int IntervalMs = 400;

    // The one watcher of the file at path, shared by every view that shows it, alive while someone holds it.
    // Throws store::StoreError when the file will not open.
    static std::shared_ptr<ChangeWatcher> forFile(const QString& path);

    // A watcher of its own (tests and benchmarks); it looks by itself only once start() is called.
    explicit ChangeWatcher(const QString& path);

    void start() { m_timer.start(); }

    // Looks now; emits changed() and gives true when something was committed since the last look or the file
    // was replaced. A file that is busy or cannot be read counts as unchanged until the next look.
    bool check();

signals:
    void changed();

private:
    // Prepares the version query on the open file and reads where it stands; throws store::StoreError.
    void watch();
    qint64 readVersion();

    store::TaskConnection m_connection;
    QSqlQuery m_query;
    qint64 m_version = -1;
    QTimer m_timer;
};

} // namespace live
