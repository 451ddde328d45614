#pragma once

#include <QDate>
#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace store {
class TaskConnection;
}

namespace live {

class ChangeWatcher;

// Keeps a window that shows tasks current: it hears of every change to the task file (from this process or
// another) and of "today" changing (midnight, a clock jump, a resume), and looks at both again whenever the
// window is activated. Each handler runs as a command of the window, so a failure is shown and never escapes.
class ViewFollower : public QObject {
    Q_OBJECT

public:
    struct Handlers {
        // The task file changed: show it again, keeping what the user is doing.
        std::function<void()> fileChanged;
        // Today moved from previous to today.
        std::function<void(const QDate& previous, const QDate& today)> dayChanged;
    };

    // Follows on behalf of window (its child from now on) the file the window's connection has open; when a new
    // file is renamed over it, the connection opens that one before the window is told. Throws
    // store::StoreError when the file will not open.
    ViewFollower(QWidget* window, store::TaskConnection& connection, Handlers handlers);
    ~ViewFollower() override;

    // The day the window was last told is today.
    QDate today() const { return m_today; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onDay(const QDate& today);

    QWidget* m_window;
    store::TaskConnection& m_connection;
    Handlers m_handlers;
    std::shared_ptr<ChangeWatcher> m_watcher;
    QDate m_today;
};

} // namespace live
