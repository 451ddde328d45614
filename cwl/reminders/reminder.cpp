#include "cwl/reminders/reminder.h"

#include "cwl/reminders/duetasks.h"
#include "cwl/reminders/notifications.h"
#include "cwl/reminders/remindersettings.h"
#include "cwl/resources/icons.h"
#include "cwl/store/taskconnection.h"
#include "platform/core/clock.h"
#include "platform/core/daywatcher.h"
#include "platform/gui/bringtofront.h"
#include "platform/gui/command.h"
#include "platform/gui/firstpaint.h"
#include "platform/gui/formregistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <utility>

namespace reminders {

namespace {

Reminder* currentReminder = nullptr;

const QString MainScreen = QStringLiteral("frmMain");

// The program's icon as raw pixels (the image-data hint, (iiibiiay)): it is drawn, not installed as a file
// a server could look up by name.
QVariant iconHint()
{
    static const QImage image =
        resources::dayPlannerIcon().pixmap(48, 48).toImage().convertToFormat(QImage::Format_RGBA8888);
    QDBusArgument pixels;
    pixels.beginStructure();
    pixels << image.width() << image.height() << int(image.bytesPerLine()) << true << 8 << 4
           << QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    pixels.endStructure();
    return QVariant::fromValue(pixels);
}

// While one of the program's modal dialogs is open the windows under it must stay as they are: bring the
// dialog forward instead.
bool raiseModalDialog(const platform::Activation& activation)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    platform::bringToFront(modal, activation);
    return true;
}

QAbstractButton* mainScreenButton(const QString& name)
{
    QWidget* main = platform::FormRegistry::instance().find(MainScreen);
    return main ? main->findChild<QAbstractButton*>(name) : nullptr;
}

} // namespace

Reminder::Reminder(ShowMainScreen showMainScreen, QObject* parent)
    : QObject(parent), m_showMainScreen(std::move(showMainScreen)), m_bus(QDBusConnection::sessionBus())
{
    currentReminder = this;
    // Nothing of this may hold up the first window: begin once it has been painted.
    platform::afterFirstPaint(this, [this] { start(); });
}

Reminder::~Reminder()
{
    if (currentReminder == this)
        currentReminder = nullptr;
}

Reminder* Reminder::current()
{
    return currentReminder;
}

void Reminder::start()
{
    if (m_started)
        return;
    m_started = true;
    if (m_databasePath.isEmpty())
        m_databasePath = store::TaskConnection::defaultPath();
    connect(&platform::DayWatcher::instance(), &platform::DayWatcher::dayChanged, this, &Reminder::remind);
    remind();
}

void Reminder::remind()
{
    if (m_busy) {
        m_again = true;
        return;
    }
    if (!m_settings.shouldRemindToday() || !m_bus.isConnected()) {
        emit skipped();
        return;
    }
    // The tasks first: with nothing due the bus is not troubled (asking would start a notification server).
    const QDate day = platform::Clock::today();
    DueCounts counts;
    try {
        store::TaskConnection db(m_databasePath);
        counts = countDueTasks(db);
    } catch (const std::exception&) {
        // A task file that will not open is the main screen's to report; the reminder just stays away.
        emit skipped();
        return;
    }
    if (!counts.any()) {
        emit skipped();
        return;
    }

    if (!m_server) {
        m_server = std::make_unique<Notifications>(m_bus);
        connect(m_server.get(), &Notifications::ActionInvoked, this, &Reminder::actionInvoked);
        connect(m_server.get(), &Notifications::ActivationToken, this, &Reminder::activationToken);
    }
    m_busy = true;
    auto* call = new QDBusPendingCallWatcher(m_server->GetCapabilities(), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, counts, day](QDBusPendingCallWatcher* reply) { capabilitiesArrived(reply, counts, day); });
}

void Reminder::capabilitiesArrived(QDBusPendingCallWatcher* call, const DueCounts& counts, const QDate& day)
{
    call->deleteLater();
    const QDBusPendingReply<QStringList> capabilities = *call;
    if (capabilities.isError()) {
        finish();
        emit skipped();
        return;
    }

    const QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(uchar(1))},
                            {QStringLiteral("desktop-entry"), QStringLiteral("com.vantrey.Chorewell")},
                            {QStringLiteral("image-data"), iconHint()}};
    const bool actions = capabilities.value().contains(QStringLiteral("actions"));
    auto* sent = new QDBusPendingCallWatcher(m_server->Notify(QStringLiteral("Chorewell"), m_id, QString(),
                                                              QStringLiteral("Chorewell"), reminderText(counts),
                                                              reminderActions(counts, actions), hints, -1),
                                             this);
    connect(sent, &QDBusPendingCallWatcher::finished, this,
            [this, day](QDBusPendingCallWatcher* reply) { notified(reply, day); });
}

void Reminder::notified(QDBusPendingCallWatcher* call, const QDate& day)
{
    call->deleteLater();
    const QDBusPendingReply<uint> reply = *call;
    finish();
    if (reply.isError()) {
        emit skipped();
        return;
    }
    m_id = reply.value();
    m_settings.setLastDayTold(day);
    emit reminded(m_id);
}

void Reminder::finish()
{
    m_busy = false;
    if (m_again) {
        m_again = false;
        QTimer::singleShot(0, this, &Reminder::remind);
    }
}

void Reminder::activationToken(uint id, const QString& token)
{
    if (id != 0 && id == m_id)
        m_activation.token = token;
}

void Reminder::actionInvoked(uint id, const QString& key)
{
    if (id == 0 || id != m_id)
        return;
    // Acted on, the reminder has done its work; not every server takes it away by itself.
    m_server->CloseNotification(id);
    if (key == DefaultAction || key == ShowTasksAction)
        showTasks();
    else if (key == ShowPastDueAction)
        showPastDue();
}

void Reminder::showTasks()
{
    // A token is good for one activation.
    const platform::Activation activation = std::exchange(m_activation, platform::Activation{});
    platform::runCommand(nullptr, [this, activation] {
        if (raiseModalDialog(activation))
            return;
        m_showMainScreen(activation);
        // A main screen left on another day comes back to today, as the reminder spoke of today.
        if (QAbstractButton* today = mainScreenButton(QStringLiteral("cmdToday")); today && today->isEnabled())
            today->click();
    });
}

void Reminder::showPastDue()
{
    if (QApplication::activeModalWidget()) {
        raiseModalDialog(std::exchange(m_activation, platform::Activation{}));
        return;
    }
    showTasks();
    // The list is modal: open it after this signal has been handled, and only while tasks are overdue (the
    // main screen shows the button only then).
    QTimer::singleShot(0, this, [] {
        QAbstractButton* pastDue = mainScreenButton(QStringLiteral("cmdPastDue"));
        if (pastDue && pastDue->isVisible() && !QApplication::activeModalWidget())
            pastDue->click();
    });
}

} // namespace reminders
