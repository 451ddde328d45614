#pragma once

#include <QString>

class QWidget;

namespace platform {

// The desktop's permission to give a window the focus: an xdg-activation token on Wayland, a startup
// notification id (whose "_TIME" part is the time of the user's action) on X11. Empty parts: none given.
struct Activation {
    QString token;
    QString startupId;
};

// The permission this program was started with. The token leaves the environment, so that the programs started
// later do not inherit it; the startup id stays for Qt's X11 connection, which takes it when it opens (to end
// the startup notification with the first window), and is the caller's to remove after that.
Activation takeStartupActivation();

// The user asked for this window: shows it, unminimized, raised and focused as far as the desktop allows with the
// given permission, and on X11 ends the desktop's startup notification for the startup id. On Wayland the focus is
// asked for once the window is on screen, as the compositor gives it only to a mapped window.
void bringToFront(QWidget* window, const Activation& activation = {});

// The X11 time in a startup notification id ("..._TIME<n>"); 0 when it has none.
quint32 startupIdTime(const QString& startupId);

} // namespace platform
