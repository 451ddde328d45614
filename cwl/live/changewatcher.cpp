#include "cwl/live/changewatcher.h"

#include "cwl/store/storeerror.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QVariant>

namespace live {

std::shared_ptr<ChangeWatcher> ChangeWatcher::forFile(const QString& path)
{
    // Weak entries: the watcher and its connection go when the last view showing the file closes.
    static QHash<QString, std::weak_ptr<ChangeWatcher>> watchers;
    const QString key = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (auto existing = watchers.value(key).lock())
        return existing;
    auto watcher = std::make_shared<ChangeWatcher>(key);
    watcher->start();
    watchers.insert(key, watcher);
    return watcher;
}

ChangeWatcher::ChangeWatcher(const QString& path) : m_connection(path)
{
    watch();

    m_timer.setInterval(IntervalMs);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ChangeWatcher::check);
}

void ChangeWatcher::watch()
{
    // A writer holding the file must never stall the window: a busy file is simply looked at again next time.
    m_connection.execute(QStringLiteral("PRAGMA busy_timeout = 0"));
    m_query = m_connection.execute(QStringLiteral("PRAGMA data_version"));
    m_version = m_query.next() ? m_query.value(0).toLongLong() : -1;
    // A statement left open would keep a read lock on the file and block every writer.
    m_query.finish();
}

qint64 ChangeWatcher::readVersion()
{
    qint64 version = -1;
    if (m_query.exec() && m_query.next())
        version = m_query.value(0).toLongLong();
    m_query.finish();
    return version;
}

bool ChangeWatcher::check()
{
    // A new file renamed over the task file: this connection still reads the old one, whose version never moves.
    if (m_connection.replacedOnDisk()) {
        try {
            m_query = QSqlQuery();
            m_connection.reopen();
            watch();
        } catch (const store::StoreError&) {
            // Not a task file (yet): the next look tries again.
            m_version = -1;
            return false;
        }
        emit changed();
        return true;
    }
    const qint64 version = readVersion();
    if (version < 0 || version == m_version)
        return false;
    m_version = version;
    emit changed();
    return true;
}

} // namespace live
