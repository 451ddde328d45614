#include "cwl/live/viewfollower.h"

#include "cwl/live/changewatcher.h"
#include "cwl/store/taskconnection.h"
#include "platform/core/clock.h"
#include "platform/core/daywatcher.h"
#include "platform/gui/command.h"

#include <QEvent>
#include <QWidget>

namespace live {

ViewFollower::ViewFollower(QWidget* window, store::TaskConnection& connection, Handlers handlers)
    : QObject(window), m_window(window), m_connection(connection), m_handlers(std::move(handlers)),
      m_watcher(ChangeWatcher::forFile(connection.path())), m_today(platform::Clock::today())
{
    connect(m_watcher.get(), &ChangeWatcher::changed, this, [this]() {
        platform::runCommand(m_window, [this]() {
            // Every window on the same connection asks; only the first finds it still on the old file.
            if (m_connection.replacedOnDisk())
                m_connection.reopen();
            if (m_handlers.fileChanged)
                m_handlers.fileChanged();
        });
    });
    connect(&platform::DayWatcher::instance(), &platform::DayWatcher::dayChanged, this, &ViewFollower::onDay);
    window->installEventFilter(this);
}

ViewFollower::~ViewFollower() = default;

void ViewFollower::onDay(const QDate& today)
{
    // The window read the clock itself when it was built, perhaps after the watcher last looked.
    const QDate previous = m_today;
    if (today == previous)
        return;
    m_today = today;
    if (m_handlers.dayChanged)
        platform::runCommand(m_window, [this, previous, today]() { m_handlers.dayChanged(previous, today); });
}

bool ViewFollower::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::WindowActivate) {
        // Back from elsewhere (or from a suspend): the day and the file may both have moved on.
        platform::DayWatcher::instance().check();
        onDay(platform::Clock::today());
        m_watcher->check();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace live
