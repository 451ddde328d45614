#pragma once

#include <QDate>
#include <QObject>
#include <QTimer>

namespace platform {

// Tells everyone when "today" changes: at midnight, after the clock jumps (a resume from suspend, a clock set by
// hand) and whenever someone asks (a window being activated). One per process; "today" is platform::Clock's.
class DayWatcher : public QObject {
    Q_OBJECT

public:
    static DayWatcher& instance();

    // The day seen at the last check.
    QDate today() const { return m_day; }

    // Reads the clock again; emits dayChanged when the day differs from the one seen last.
    void check();

    // How long until the watcher looks by itself: just past the coming midnight, and at least once a minute so a
    // resume or a clock jump is noticed even though timers do not run during suspend.
    int msecsToNextCheck() const;

signals:
    void dayChanged(const QDate& today);

private:
    DayWatcher();
    void arm();

    QTimer m_timer;
    QDate m_day;
};

} // namespace platform
