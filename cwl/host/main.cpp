// CWL: started on its own it registers itself with the session bus (writes its service file) and ends at
// once, showing nothing. Started to serve (by bus activation, or by the launcher in its own place) it publishes
// clsChorewell and serves until no window is loaded or its bus connection drops.
#include "cwl/host/clschorewell.h"
#include "cwl/host/serviceregistration.h"
#include "cwl/reminders/reminder.h"
#include "cwl/resources/fontwarmup.h"
#include "cwl/resources/icons.h"
#include "cwl/sync/syncscheduler.h"
#include "cwl/tray/frmsystray.h"
#include "platform/core/language.h"
#include "platform/core/launchprotocol.h"
#include "platform/gui/bringtofront.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/guardedapplication.h"
#include "platform/gui/messagebox.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTextStream>
#include <QTimer>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int registerOnly(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    platform::language::install();
    QString error;
    if (!ServiceRegistration::registerExecutable(QCoreApplication::applicationFilePath(), &error)) {
        QTextStream(stderr) << "CWL: " << error << '\n';
        return 1;
    }
    return 0;
}

// The launcher's failure, in a window of the launcher's name: its text (English, translated here) with the
// arguments that follow it in place of %1, %2...
int reportFailure(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::language::install();
    // At most two arguments, filled in at once, so that one holding "%2" stays as it is.
    const QString text = QCoreApplication::translate("Launcher", argv[2]);
    const QString first = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const QString second = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    const QString failure = argc > 4 ? text.arg(first, second) : argc > 3 ? text.arg(first) : text;
    platform::MessageBox::setApplicationTitle(QStringLiteral("Chorewell"));
    platform::MessageBox::show(nullptr, failure, platform::MessageBox::OkOnly, platform::MessageBox::Critical);
    return 1;
}

// The one report to the launcher that became this process (see launchprotocol.h); the socket closes with it.
void reportToLauncher(int& socket, const QString& failure, bool serves)
{
    if (socket < 0)
        return;
    QByteArray report;
    report.append(failure.isEmpty() ? launchprotocol::Shown : launchprotocol::Failed);
    report.append(serves ? launchprotocol::Serves : launchprotocol::Ends);
    report.append(failure.toUtf8());
    // A launcher that is gone by now must not take us with it (no SIGPIPE).
    (void)::send(socket, report.constData(), size_t(report.size()), MSG_NOSIGNAL);
    ::close(socket);
    socket = -1;
}

} // namespace

int main(int argc, char* argv[])
{
    // Wayland's own platform wherever the desktop offers it (Qt would pick X11 on some Wayland desktops), X11
    // where the Wayland plugin is missing, and whatever the user chose. Only for CWL itself: the choice is taken
    // out again once the application has its platform.
    const bool choosesPlatform =
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (choosesPlatform)
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
    // The launcher's socket when it became this process to have the main screen shown.
    int launcher = -1;
    if (argc == 3 && std::strcmp(argv[1], launchprotocol::ShowMainScreenOption) == 0) {
        launcher = std::atoi(argv[2]);
        if (launcher <= STDERR_FILENO || ::fcntl(launcher, F_SETFD, FD_CLOEXEC) != 0)
            return 1;
    } else if (argc >= 3 && std::strcmp(argv[1], launchprotocol::ReportFailureOption) == 0) {
        return reportFailure(argc, argv);
    }
    // The bus sets this for a program it starts. It is not passed on to the programs CWL itself opens (a
    // browser for a link, say).
    const bool serve = launcher >= 0 || qEnvironmentVariableIsSet("DBUS_STARTER_BUS_TYPE");
    qunsetenv("DBUS_STARTER_BUS_TYPE");
    qunsetenv("DBUS_STARTER_ADDRESS");
    if (!serve)
        return registerOnly(argc, argv);

    // A bus started without the desktop's environment starts us without a display: say so and end, and the
    // launcher starts us itself.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString failure =
            QStringLiteral("CWL: no display to show windows on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
        QTextStream(stderr) << failure << '\n';
        reportToLauncher(launcher, failure, false);
        return 1;
    }

    // The desktop's permission to focus the first window, kept from the programs CWL starts. Qt's X11
    // connection takes the startup id itself too, to end the startup notification when the window shows.
    const platform::Activation activation = platform::takeStartupActivation();
    resources::FontWarmUp fonts; // while the application connects to the display
    // The application name becomes the tray item's Id and Title.
    QApplication::setApplicationName(QStringLiteral("Chorewell"));
    // Desktops match the windows to the menu entry by this name (Wayland's app id, X11's desktop-file hint).
    QApplication::setDesktopFileName(QStringLiteral("com.vantrey.Chorewell"));
    platform::GuardedApplication app(argc, argv);
    platform::language::install();
    qunsetenv("DESKTOP_STARTUP_ID");
    if (choosesPlatform)
        qunsetenv("QT_QPA_PLATFORM");
    fonts.wait(); // before the first font, so that Qt finds fontconfig set up
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(resources::dayPlannerIcon());
    platform::MessageBox::setApplicationTitle(QStringLiteral("CWL"));
    reminders::Reminder reminder(&frmSysTray::showMainScreen); // what is due, once the first window is painted

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        const QString failure = QStringLiteral("CWL: no session bus: ") + bus.lastError().message();
        QTextStream(stderr) << failure << '\n';
        reportToLauncher(launcher, failure, false);
        return 1;
    }
    clsChorewell object;
    if (launcher >= 0) {
        bool serves = false;
        const QString failure = object.launch(bus, &serves, activation);
        reportToLauncher(launcher, failure, serves);
        if (!serves)
            return failure.isEmpty() ? 0 : 1; // another CWL serves, and has been asked
    } else if (!object.publish(bus)) {
        return 0; // another CWL already serves
    }

    // This CWL serves: it syncs with the calendar server, when set up.
    syncsettings::startScheduleWhenSyncing();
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
    return app.exec();
}
