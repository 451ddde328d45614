// CWL: started on its own it registers itself with the session bus (writes its service file) and ends at
// once, showing nothing. Started to serve (by bus activation, or by the launcher the same way) it publishes
// clsChorewell and serves until no window is loaded or its bus connection drops.
#include "cwl/host/clschorewell.h"
#include "cwl/host/serviceregistration.h"
#include "cwl/reminders/reminder.h"
#include "cwl/resources/icons.h"
#include "cwl/tray/frmsystray.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/guardedapplication.h"
#include "platform/gui/messagebox.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTextStream>
#include <QTimer>

namespace {

int registerOnly(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QString error;
    if (!ServiceRegistration::registerExecutable(QCoreApplication::applicationFilePath(), &error)) {
        QTextStream(stderr) << "CWL: " << error << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // The bus sets this for a program it starts; the launcher sets it the same way. It is not passed on to the
    // programs CWL itself opens (a browser for a link, say).
    const bool serve = qEnvironmentVariableIsSet("DBUS_STARTER_BUS_TYPE");
    qunsetenv("DBUS_STARTER_BUS_TYPE");
    qunsetenv("DBUS_STARTER_ADDRESS");
    if (!serve)
        return registerOnly(argc, argv);

    // A bus started without the desktop's environment starts us without a display: say so and end, and the
    // launcher starts us itself.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QTextStream(stderr) << "CWL: no display to show windows on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n";
        return 1;
    }

    // The application name becomes the tray item's Id and Title.
    QApplication::setApplicationName(QStringLiteral("Chorewell"));
    platform::GuardedApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(resources::dayPlannerIcon());
    platform::MessageBox::setApplicationTitle(QStringLiteral("CWL"));

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        QTextStream(stderr) << "CWL: no session bus: " << bus.lastError().message() << '\n';
        return 1;
    }
    clsChorewell object;
    if (!object.publish(bus))
        return 0; // another CWL already serves

    QObject::connect(&platform::FormRegistry::instance(), &platform::FormRegistry::lastFormUnloaded, &app,
                     &QCoreApplication::quit);
    // No orphan outlives its session: QtDBus offers the local Disconnected signal only by slot name.
    bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"), QStringLiteral("org.freedesktop.DBus.Local"),
                QStringLiteral("Disconnected"), &app, SLOT(quit()));
    // Started to serve a caller that never came (it gave up or died): nothing to keep the process for.
    QTimer::singleShot(std::chrono::seconds(30), &app, [] {
        if (platform::FormRegistry::instance().loadedForms().isEmpty())
            QCoreApplication::quit();
    });
    reminders::Reminder reminder(&frmSysTray::showMainScreen); // what is due, once the first window is painted
    return app.exec();
}
