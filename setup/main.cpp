// Setup: installs Chorewell from the package folder it stands in.
#include "platform/gui/messagebox.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Setup"));
    platform::MessageBox::setApplicationTitle(QStringLiteral("Setup"));
    // The wizard's first page is shown here once the wizard pages exist; until then there is nothing to ask.
    return 0;
}
