#pragma once

#include "platform/gui/notifyicon.h"

#include <QList>
#include <QPointer>

// A notification icon that records every request instead of reaching a desktop, and answers like a
// notification area would: a second add, or a change or removal of an absent icon, is refused.
// install() makes it what NotifyIcon::create() returns; last() is the most recent one created.
class RecordingNotifyIcon : public platform::NotifyIcon {
    Q_OBJECT

public:
    struct Call {
        QString op; // "add", "modify", "remove", "popUpMenu"
        platform::NotifyIconData data;
    };

    using platform::NotifyIcon::NotifyIcon;

    bool areaPresent() const override { return area; }
    bool add(const platform::NotifyIconData& data) override;
    bool modify(const platform::NotifyIconData& data) override;
    bool remove() override;
    void setContextMenu(QMenu* menu) override { m_menu = menu; }
    void popUpMenu(QMenu* menu) override;

    // As if the notification area reported this mouse message for the icon.
    void sendMouseMessage(int message) { emit mouseMessage(message); }

    QList<Call> calls;
    bool present = false;
    // False plays a desktop with no notification area (GNOME without an extension).
    bool area = true;
    QMenu* contextMenu() const { return m_menu; }
    QStringList ops() const;

    static void install();
    static void uninstall();
    static RecordingNotifyIcon* last();
    // Every call made to any recording icon, in order, even after the icon is gone.
    static QList<Call>& journal();

private:
    QMenu* m_menu = nullptr;
};
