#include "platform/gui/qtnotifyicon.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QMenu>

namespace platform {

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

bool askWatcherForHost()
{
    // Qt's own platform themes decide the same way (and only on the desktop platforms, not offscreen).
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(WatcherService))
        return false;
    QDBusMessage get =
        QDBusMessage::createMethodCall(WatcherService, QStringLiteral("/StatusNotifierWatcher"),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get.setArguments({WatcherService, QStringLiteral("IsStatusNotifierHostRegistered")});
    const QDBusMessage reply = bus.call(get);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

} // namespace

QtNotifyIcon::QtNotifyIcon(QObject* parent) : NotifyIcon(parent)
{
    const bool sni = statusNotifierHost();
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this, sni](QSystemTrayIcon::ActivationReason reason) {
        for (int message : mouseMessages(reason, sni))
            emit mouseMessage(message);
    });
}

bool QtNotifyIcon::add(const NotifyIconData& data)
{
    if (m_present)
        return false;
    m_icon.setIcon(data.icon);
    m_icon.setToolTip(data.tip);
    m_icon.show();
    m_present = true;
    return true;
}

bool QtNotifyIcon::modify(const NotifyIconData& data)
{
    if (!m_present)
        return false;
    m_icon.setIcon(data.icon);
    m_icon.setToolTip(data.tip);
    return true;
}

bool QtNotifyIcon::remove()
{
    if (!m_present)
        return false;
    m_icon.hide();
    m_present = false;
    return true;
}

void QtNotifyIcon::setContextMenu(QMenu* menu)
{
    m_icon.setContextMenu(menu);
}

void QtNotifyIcon::popUpMenu(QMenu* menu)
{
    // Over an XEmbed tray Qt opens the icon's own menu on the press, before it reports the click; a
    // StatusNotifierItem host shows the exported menu itself.
    if (!menu || menu->isVisible() || (menu == m_icon.contextMenu() && statusNotifierHost()))
        return;
    menu->popup(QCursor::pos());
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
