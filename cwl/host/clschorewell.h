#pragma once

#include <QDBusContext>
#include <QObject>

#include "platform/gui/bringtofront.h"

// The program's one way in from outside: the object the launcher reaches on the session bus (name
// com.vantrey.CWL, object /clsChorewell), whose methods bring up the tray icon and the main screen.
// Owning the name is what makes this the one running instance that serves every later request.
class clsChorewell : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.vantrey.CWL.clsChorewell")

public:
    static const QString ServiceName;
    static const QString ObjectPath;
    static const QString InterfaceName;
    // The error a failed ShowMainScreen returns to its caller; its message is the failure's description.
    static const QString ErrorName;

    using QObject::QObject;

    // Puts the object on the connection (only the ShowMainScreen methods are exported), then claims the name. False
    // when the object cannot be registered or another process already owns the name.
    bool publish(QDBusConnection& bus);

    // For a CWL the launcher became: publishes and shows the main screen, or, when another CWL owns the name
    // already, asks that one to. A failure is shown to the user (as the launcher's) and returned; empty on
    // success. *serves: whether this process owns the name now.
    // The desktop's permission to focus the main screen goes with the request.
    QString launch(QDBusConnection& bus, bool* serves, const platform::Activation& activation);

public slots:
    // Loads the tray window when it is not loaded, then shows the main screen. A failure (a database that will
    // not open) goes back to the caller as a D-Bus error, and the tray window stays loaded. The answer goes as
    // soon as the main screen is loaded, before it is shown: success means it is about to appear.
    Q_SCRIPTABLE void ShowMainScreen();
    // The same, with the desktop's permission to focus the main screen that the caller was given: its
    // xdg-activation token and its startup notification id (either may be empty).
    Q_SCRIPTABLE void ShowMainScreenWithToken(const QString& activationToken, const QString& startupId);

private:
    // Loads the tray window when it is not loaded, then the main screen (*main), without showing it; empty, or
    // the failure's description (*main stays null).
    QString loadMainScreen(QWidget** main);
    QString showMainScreen(const platform::Activation& activation);
    void answerAndShow(const platform::Activation& activation);
};
