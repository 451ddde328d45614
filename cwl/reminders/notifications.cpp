/*
 * An asynchronous proxy for the desktop notification service: each method sends one D-Bus call by
 * name to the fixed service, path and interface, and returns the pending reply without waiting.
 */
#include "cwl/reminders/notifications.h"

namespace reminders {

const QString Notifications::Service = QStringLiteral("org.freedesktop.Notifications");

Notifications::Notifications(const QDBusConnection& bus, QObject* parent)
    : QDBusAbstractInterface(Service, QStringLiteral("/org/freedesktop/Notifications"), "org.freedesktop.Notifications",
                             bus, parent)
{
}

QDBusPendingReply<QStringList> Notifications::GetCapabilities()
{
    return asyncCall(QStringLiteral("GetCapabilities"));
}

QDBusPendingReply<uint> Notifications::Notify(const QString& appName, uint replacesId, const QString& appIcon,
                                              const QString& summary, const QString& body, const QStringList& actions,
                                              const QVariantMap& hints, int expireTimeout)
{
    // The arguments follow the Notify signature's order; replacesId 0 asks for a new notification,
    // while an earlier id replaces that one.
    return asyncCallWithArgumentList(QStringLiteral("Notify"),
                                     {appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout});
}

QDBusPendingReply<> Notifications::CloseNotification(uint id)
{
    return asyncCall(QStringLiteral("CloseNotification"), id);
}

} // namespace reminders
