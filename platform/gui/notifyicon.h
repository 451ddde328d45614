#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QMenu;

namespace platform {

// What an add or modify hands to the notification area: the icon's picture and its tooltip.
struct NotifyIconData {
    QIcon icon;
    QString tip;
};

// One icon in the desktop's notification area. add/modify/remove report whether the area took the request
// (adding an icon that is present, or changing or removing one that is not, is refused and changes nothing).
// Mouse actions on the icon come back as mouseMessage() with the number of the mouse message they stand for,
// as fixed numbers (the mouse-message codes the SysTray control decodes), so a control decodes them by exact value.
// create() makes the real one (over QSystemTrayIcon); tests put a recording one in its place with setFactory().
class NotifyIcon : public QObject {
    Q_OBJECT

public:
    // The mouse messages a notification icon reports.
    static constexpr int LeftButtonDown = 0x201;
    static constexpr int LeftButtonUp = 0x202;
    static constexpr int LeftButtonDoubleClick = 0x203;
    static constexpr int RightButtonDown = 0x204;
    static constexpr int RightButtonUp = 0x205;
    static constexpr int RightButtonDoubleClick = 0x206;
    static constexpr int MiddleButtonDown = 0x207;
    static constexpr int MiddleButtonUp = 0x208;

    explicit NotifyIcon(QObject* parent = nullptr);
    ~NotifyIcon() override;

    // Whether the desktop has a notification area to show this icon in (a StatusNotifierItem host or an XEmbed
    // tray).
    virtual bool areaPresent() const { return true; }
    // True while an icon of the program exists but the desktop has nowhere to show it: closing the last window
    // would then leave the program running with nothing on screen.
    static bool iconsUnseen();

    virtual bool add(const NotifyIconData& data) = 0;
    virtual bool modify(const NotifyIconData& data) = 0;
    virtual bool remove() = 0;

    // The menu that belongs to the icon. Hosts that show an icon's menu themselves (StatusNotifierItem hosts,
    // through com.canonical.dbusmenu) get it from here.
    virtual void setContextMenu(QMenu* menu) = 0;

    // Opens the menu at the mouse position, unless the notification area has already opened it.
    virtual void popUpMenu(QMenu* menu) = 0;

    using Factory = std::function<std::unique_ptr<NotifyIcon>(QObject* parent)>;
    static std::unique_ptr<NotifyIcon> create(QObject* parent = nullptr);
    // Tests: the factory create() uses from now on; an empty one restores the real icon.
    static void setFactory(Factory factory);

signals:
    void mouseMessage(int message);
};

} // namespace platform
