#pragma once

#include <QDBusAbstractInterface>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace reminders {

// The desktop's notification service (org.freedesktop.Notifications) on a bus. Every call is asynchronous;
// the signals come only from whoever owns the service's name.
class Notifications : public QDBusAbstractInterface {
    Q_OBJECT

public:
    static const QString Service;

    explicit Notifications(const QDBusConnection& bus, QObject* parent = nullptr);

    QDBusPendingReply<QStringList> GetCapabilities();
    QDBusPendingReply<uint> Notify(const QString& appName, uint replacesId, const QString& appIcon,
                                   const QString& summary, const QString& body, const QStringList& actions,
                                   const QVariantMap& hints, int expireTimeout);
    QDBusPendingReply<> CloseNotification(uint id);

signals:
    void ActionInvoked(uint id, const QString& actionKey);
    // Before ActionInvoked, from servers that hand out xdg-activation tokens.
    void ActivationToken(uint id, const QString& activationToken);
    void NotificationClosed(uint id, uint reason);
};

} // namespace reminders
