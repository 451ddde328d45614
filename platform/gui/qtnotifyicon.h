#pragma once

#include "platform/gui/notifyicon.h"

#include <QList>
#include <QPointer>
#include <QSystemTrayIcon>

#include <memory>

namespace platform {

// The notification icon on a freedesktop desktop, through QSystemTrayIcon. Qt shows it either as a
// StatusNotifierItem (when a StatusNotifierWatcher with a registered host is on the session bus at the first
// icon, and for the rest of the process) or through an XEmbed tray. The two report clicks differently;
// mouseMessages() turns either into the mouse messages of a real click.
class QtNotifyIcon : public NotifyIcon {
    Q_OBJECT

public:
    explicit QtNotifyIcon(QObject* parent = nullptr);

    bool areaPresent() const override;
    bool add(const NotifyIconData& data) override;
    bool modify(const NotifyIconData& data) override;
    bool remove() override;
    void setContextMenu(QMenu* menu) override;
    void popUpMenu(QMenu* menu) override;

    // The mouse messages that one activation from Qt stands for. A StatusNotifierItem host has no double click:
    // its primary activation (Activate) is the user's way to open the item, so it stands for a left click
    // followed by a double click, the same sequence an XEmbed tray delivers for a real double click.
    static QList<int> mouseMessages(QSystemTrayIcon::ActivationReason reason, bool statusNotifierHost);

    // Whether Qt shows icons of this process as StatusNotifierItems: asked of the session bus once, the first
    // time, as Qt itself does, and remembered.
    static bool statusNotifierHost();

private:
    // Makes Qt's icon and brings it up to date. Qt asks the session bus about the notification area with several
    // blocking calls as it does, so that waits until the first window is on screen.
    void realize();

    std::unique_ptr<QSystemTrayIcon> m_icon;
    NotifyIconData m_data;
    QPointer<QMenu> m_menu;
    bool m_present = false;
    bool m_realizing = false;
};

} // namespace platform
