#include "platform/core/daywatcher.h"

#include "platform/core/clock.h"

#include <algorithm>

namespace platform {

namespace {

constexpr qint64 LongestWait = 60 * 1000;
// Wake a little after midnight, so the clock surely reads the new day.
constexpr qint64 PastMidnight = 250;

} // namespace

DayWatcher& DayWatcher::instance()
{
    // Lives as long as the process: windows and the tray connect to it at any time.
    static DayWatcher* const watcher = new DayWatcher;
    return *watcher;
}

DayWatcher::DayWatcher() : m_day(Clock::today())
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this]() {
        check();
        arm();
    });
    arm();
}

void DayWatcher::check()
{
    const QDate day = Clock::today();
    if (day == m_day)
        return;
    m_day = day;
    emit dayChanged(day);
}

int DayWatcher::msecsToNextCheck() const
{
    const QDateTime now = Clock::now();
    const qint64 toMidnight = now.msecsTo(now.date().addDays(1).startOfDay()) + PastMidnight;
    return int(std::clamp<qint64>(toMidnight, 0, LongestWait));
}

void DayWatcher::arm()
{
    m_timer.start(msecsToNextCheck());
}

} // namespace platform
