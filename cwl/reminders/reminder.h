#pragma once

#include "cwl/reminders/remindersettings.h"
#include "platform/gui/bringtofront.h"

#include <QDBusConnection>
#include <QDate>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QDBusPendingCallWatcher;

namespace reminders {

class Notifications;
struct DueCounts;

// Tells the user through the desktop's notifications how many tasks are due today and past due: once the
// program's first window has been painted, and again whenever the day changes, at most once a day and only
// while the user wants reminders. The notification's actions bring up the main screen on today or the past-due
// list. Everything on the bus is asynchronous: no notification service, one that fails or a task file that will
// not open skips the reminder without a word.
class Reminder : public QObject {
    Q_OBJECT

public:
    // showMainScreen loads the main screen when it is not loaded and brings it to the user with the desktop's
    // permission to focus it (it may throw; the failure is told the way every command's is).
    using ShowMainScreen = std::function<void(const platform::Activation&)>;
    explicit Reminder(ShowMainScreen showMainScreen, QObject* parent = nullptr);
    ~Reminder() override;

    // The running program's reminder, if any.
    static Reminder* current();

    // Tests: where the tasks, the settings and the bus are (by default the program's task file, the user's
    // settings and the session bus), and starting at once instead of after the first paint.
    void setDatabasePath(const QString& path) { m_databasePath = path; }
    void setSettings(const ReminderSettings& settings) { m_settings = settings; }
    void setBus(const QDBusConnection& bus) { m_bus = bus; }
    void start();

    // Sends today's reminder unless reminders are off, today was told already, nothing is due or a reminder
    // is on its way.
    void remind();

    // The server's id of the reminder on display (0 before the first), which the next one replaces.
    uint notificationId() const { return m_id; }

signals:
    // A reminder went out, or was skipped (reminders off, told today, nothing due, no service).
    void reminded(uint id);
    void skipped();

private:
    void capabilitiesArrived(QDBusPendingCallWatcher* call, const DueCounts& counts, const QDate& day);
    void notified(QDBusPendingCallWatcher* call, const QDate& day);
    void finish();
    void actionInvoked(uint id, const QString& key);
    void activationToken(uint id, const QString& token);
    void showTasks();
    void showPastDue();

    ShowMainScreen m_showMainScreen;
    // The notification server's permission to focus a window, sent just before the action it goes with.
    platform::Activation m_activation;
    QString m_databasePath;
    ReminderSettings m_settings;
    QDBusConnection m_bus;
    std::unique_ptr<Notifications> m_server;
    bool m_started = false;
    bool m_busy = false;
    bool m_again = false;
    uint m_id = 0;
};

} // namespace reminders
