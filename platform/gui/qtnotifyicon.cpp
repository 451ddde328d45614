#include "platform/gui/qtnotifyicon.h"

#include "platform/gui/firstpaint.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QMenu>

namespace platform {

namespace {

// How long the icon waits for a first window before it comes without one.
constexpr std::chrono::milliseconds FirstWindowWait(250);

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

bool askWatcherForHost()
{
    // Qt's own platform themes decide the same way (and only on the desktop platforms, not offscreen).
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // Without a watcher the call fails at once: the bus is not to start one for it.
    QDBusMessage get =
        QDBusMessage::createMethodCall(WatcherService, QStringLiteral("/StatusNotifierWatcher"),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get.setAutoStartService(false);
    get.setArguments({WatcherService, QStringLiteral("IsStatusNotifierHostRegistered")});
    const QDBusMessage reply = bus.call(get);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

} // namespace

QtNotifyIcon::QtNotifyIcon(QObject* parent) : NotifyIcon(parent) {}

bool QtNotifyIcon::areaPresent() const
{
    // Qt's own answer builds a whole StatusNotifierItem for each question (its adaptor, menu exporter and an
    // interface it introspects over the bus). Where Qt shows the icons as StatusNotifierItems, a host registered
    // with the watcher answers it; otherwise (or without one) Qt looks for an XEmbed tray.
    if (statusNotifierHost() && askWatcherForHost())
        return true;
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool QtNotifyIcon::add(const NotifyIconData& data)
{
    if (m_present)
        return false;
    m_data = data;
    m_present = true;
    if (m_icon) {
        m_icon->setIcon(m_data.icon);
        m_icon->setToolTip(m_data.tip);
        m_icon->show();
    } else if (!m_realizing) {
        // The icon follows the first window by a moment; with no window to wait for, it comes by itself.
        m_realizing = true;
        afterFirstPaint(
            this, [this] { realize(); }, FirstWindowWait);
    }
    return true;
}

bool QtNotifyIcon::modify(const NotifyIconData& data)
{
    if (!m_present)
        return false;
    m_data = data;
    if (m_icon) {
        m_icon->setIcon(m_data.icon);
        m_icon->setToolTip(m_data.tip);
    }
    return true;
}

bool QtNotifyIcon::remove()
{
    if (!m_present)
        return false;
    m_present = false;
    if (m_icon)
        m_icon->hide();
    return true;
}

void QtNotifyIcon::setContextMenu(QMenu* menu)
{
    m_menu = menu;
    if (m_icon)
        m_icon->setContextMenu(menu);
}

void QtNotifyIcon::popUpMenu(QMenu* menu)
{
    // Over an XEmbed tray Qt opens the icon's own menu on the press, before it reports the click; a
    // StatusNotifierItem host shows the exported menu itself.
    if (!menu || menu->isVisible() || (menu == m_menu && statusNotifierHost()))
        return;
    menu->popup(QCursor::pos());
}

void QtNotifyIcon::realize()
{
    if (m_icon)
        return;
    const bool sni = statusNotifierHost();
    m_icon = std::make_unique<QSystemTrayIcon>();
    connect(m_icon.get(), &QSystemTrayIcon::activated, this, [this, sni](QSystemTrayIcon::ActivationReason reason) {
        for (int message : mouseMessages(reason, sni))
            emit mouseMessage(message);
    });
    m_icon->setContextMenu(m_menu);
    if (m_present) {
        m_icon->setIcon(m_data.icon);
        m_icon->setToolTip(m_data.tip);
        m_icon->show();
    }
}

QList<int> QtNotifyIcon::mouseMessages(QSystemTrayIcon::ActivationReason reason, bool statusNotifierHost)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        if (statusNotifierHost)
            return {LeftButtonUp, LeftButtonDoubleClick};
        return {LeftButtonUp};
    case QSystemTrayIcon::DoubleClick:
        return {LeftButtonDoubleClick};
    case QSystemTrayIcon::Context:
        return {RightButtonUp};
    case QSystemTrayIcon::MiddleClick:
        return {MiddleButtonUp};
    case QSystemTrayIcon::Unknown:
        break;
    }
    return {};
}

bool QtNotifyIcon::statusNotifierHost()
{
    static const bool host = askWatcherForHost();
    return host;
}

} // namespace platform
