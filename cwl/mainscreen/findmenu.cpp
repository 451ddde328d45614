#include "cwl/mainscreen/findmenu.h"

#include "cwl/find/frmfind.h"
#include "cwl/mainscreen/frmmain.h"
#include "cwl/store/taskconnection.h"
#include "platform/gui/bringtofront.h"
#include "platform/gui/command.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTreeWidget>

namespace find {

namespace {

// The main screen shows the task's day with the task selected, in front, with the list ready for the keyboard.
void showOnMainScreen(const QPointer<frmMain>& form, int taskId, const QDate& day)
{
    // Leaving the shown task saves what was typed for it; a refused save stays on it.
    if (!form || !form->SaveDetails())
        return;
    form->DTPicker1->setDate(day);
    form->ShowTasks(taskId);
    if (!form)
        return;
    platform::bringToFront(form);
    form->tvwTasks->setFocus();
}

} // namespace

void addMenuItems(QMenu* extras, frmMain* mainScreen)
{
    extras->addSeparator();
    QAction* findTasks = extras->addAction(QCoreApplication::translate("FindMenu", "Find Tasks..."));
    findTasks->setObjectName(QStringLiteral("mnuFindTasks"));
    findTasks->setShortcut(QKeySequence::Find);
    // The main screen's own shortcut, whatever has the focus inside it.
    findTasks->setShortcutContext(Qt::WindowShortcut);
    mainScreen->addAction(findTasks);
    QObject::connect(findTasks, &QAction::triggered, mainScreen,
                     [mainScreen]() { platform::runCommand(mainScreen, [mainScreen]() { openFind(*mainScreen); }); });
}

frmFind* openFind(frmMain& mainScreen)
{
    auto* window = mainScreen.findChild<frmFind*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        const QPointer<frmMain> form(&mainScreen);
        window = new frmFind(
            mainScreen.TaskConnection().path(),
            [form](int taskId, const QDate& day) { showOnMainScreen(form, taskId, day); }, &mainScreen);
    }
    window->show();
    window->raise();
    window->activateWindow();
    window->txtFind->setFocus();
    window->txtFind->selectAll();
    return window;
}

} // namespace find
