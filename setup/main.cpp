// Setup: installs Chorewell from the package folder it stands in.
#include "platform/core/language.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/messagebox.h"
#include "setup/frmlicense.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    platform::language::install();
    QApplication::setApplicationName(QStringLiteral("Setup"));
    platform::MessageBox::setApplicationTitle(QStringLiteral("Setup"));
    // Setup ends when its last window is unloaded, not when the last one is hidden: the welcome page stays
    // loaded but hidden while the data-access prompt is up, and the options page while the progress page runs.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&platform::FormRegistry::instance(), &platform::FormRegistry::lastFormUnloaded, &app,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    auto* license = new setup::frmLicense;
    license->show();
    return app.exec();
}
