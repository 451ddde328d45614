#include "cwl/help/helpcommands.h"

#include "cwl/help/frmabout.h"
#include "cwl/help/frmhelp.h"
#include "platform/gui/formregistry.h"

#include <QPointer>

namespace help {

void ShowHelp()
{
    auto* form = qobject_cast<frmHelp*>(platform::FormRegistry::instance().find(QStringLiteral("frmHelp")));
    if (!form)
        form = new frmHelp;
    form->setWindowState((form->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    form->show();
    form->raise();
    form->activateWindow();
}

void ShowAbout()
{
    // On the heap and watched: whatever unloads the program's windows while this one is open may delete it.
    QPointer<frmAbout> form = new frmAbout;
    form->exec();
    delete form.data();
}

} // namespace help
