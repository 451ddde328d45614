// Chorewell: the launcher the user's shortcuts start. It asks CWL (starting it when needed) to show the main
// screen and ends with 0; on failure it says why on stderr and in a message box, and ends with 1.
#include "launcher/launcher.h"
#include "platform/gui/messagebox.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QString failure;
    {
        // No windows on the way that works, so it starts fast and runs without a display.
        QCoreApplication app(argc, argv);
        Launcher launcher(QDBusConnection::sessionBus(),
                          QCoreApplication::applicationDirPath() + QStringLiteral("/CWL"));
        failure = launcher.showMainScreen();
    }
    if (failure.isEmpty())
        return 0;

    QTextStream(stderr) << "Chorewell: " << failure << '\n';
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return 1;
    QApplication app(argc, argv);
    platform::MessageBox::setApplicationTitle(QStringLiteral("Chorewell"));
    platform::MessageBox::show(nullptr, failure, platform::MessageBox::OkOnly, platform::MessageBox::Critical);
    return 1;
}
