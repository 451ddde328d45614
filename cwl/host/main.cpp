#include "cwl/mainscreen/frmmain.h"
#include "cwl/resources/icons.h"
#include "platform/gui/command.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/messagebox.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Chorewell"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(resources::dayPlannerIcon());
    platform::MessageBox::setApplicationTitle(QStringLiteral("CWL"));
    QObject::connect(&platform::FormRegistry::instance(), &platform::FormRegistry::lastFormUnloaded, &app,
                     &QCoreApplication::quit);

    bool shown = platform::runCommand(nullptr, []() { (new frmMain())->show(); });
    return shown ? app.exec() : 1;
}
