#include "cwl/tray/frmsystray.h"

#include "cwl/mainscreen/frmmain.h"
#include "cwl/resources/icons.h"
#include "cwl/tray/systray.h"
#include "platform/core/propertybag.h"
#include "platform/gui/command.h"
#include "platform/gui/eventpump.h"
#include "platform/gui/formregistry.h"
#include "platform/gui/isformloaded.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QMenu>
#include <QTimer>

namespace {

std::function<QWidget*()>& mainScreenLoader()
{
    static std::function<QWidget*()> loader;
    return loader;
}

const QString MainScreen = QStringLiteral("frmMain");

// How often an unload waiting for dialogs to go looks again.
constexpr std::chrono::milliseconds DialogWait(20);

} // namespace

frmSysTray::frmSysTray()
{
    setObjectName(QStringLiteral("frmSysTray"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Chorewell"));
    setWindowIcon(resources::dayPlannerIcon());

    SysTray1 = new SysTray(this);
    SysTray1->setObjectName(QStringLiteral("SysTray1"));
    // The settings this window keeps for its icon control; the font plays no part with a picture icon.
    platform::PropertyBag saved;
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(20.25);
    courier.setBold(true);
    saved.writeProperty(QStringLiteral("Font"), courier);
    SysTray1->readProperties(saved);

    //: Title of the notification-area icon's menu (seldom shown; read by screen readers).
    mnuTrayPopUp = new QMenu(tr("Tray PopUp"), this);
    mnuTrayPopUp->setObjectName(QStringLiteral("mnuTrayPopUp"));
    mnuHideTasks = mnuTrayPopUp->addAction(tr("Hide Tasks"));
    mnuHideTasks->setObjectName(QStringLiteral("mnuHideTasks"));
    mnuShowTasks = mnuTrayPopUp->addAction(tr("Show Tasks"));
    mnuShowTasks->setObjectName(QStringLiteral("mnuShowTasks"));
    mnuExit = mnuTrayPopUp->addAction(tr("Quit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    SetMenuItems();

    connect(SysTray1, &SysTray::RClicked, this, &frmSysTray::SysTray1_RClicked);
    connect(SysTray1, &SysTray::DblClicked, this, &frmSysTray::SysTray1_DblClicked);
    // A StatusNotifierItem host opens the menu itself, without a right click reaching us first.
    connect(mnuTrayPopUp, &QMenu::aboutToShow, this, &frmSysTray::SetMenuItems);
    connect(mnuHideTasks, &QAction::triggered, this, &frmSysTray::mnuHideTasks_Click);
    connect(mnuShowTasks, &QAction::triggered, this, &frmSysTray::mnuShowTasks_Click);
    connect(mnuExit, &QAction::triggered, this, &frmSysTray::mnuExit_Click);
    SysTray1->setTrayMenu(mnuTrayPopUp);

    platform::FormRegistry::instance().add(this);

    // Load.
    SysTray1->setTrayType(0);
    // The theme's one-colour icon by name where the desktop has it installed, so the panel can recolour it; our
    // own pixels otherwise.
    SysTray1->setTrayIcon(resources::trayIcon());
    SysTray1->setTrayTip(QStringLiteral("Chorewell"));
    SysTray1->setTrayVisible(true);
}

frmSysTray::~frmSysTray() = default;

void frmSysTray::showMainScreen(const platform::Activation& activation)
{
    platform::bringToFront(loadMainScreen(), activation);
}

QWidget* frmSysTray::loadMainScreen()
{
    QWidget* main = platform::FormRegistry::instance().find(MainScreen);
    if (!main)
        main = mainScreenLoader() ? mainScreenLoader()() : new frmMain();
    return main;
}

void frmSysTray::setMainScreenLoader(std::function<QWidget*()> loader)
{
    mainScreenLoader() = std::move(loader);
}

void frmSysTray::SysTray1_RClicked()
{
    SetMenuItems();
    SysTray1->popUpMenu(mnuTrayPopUp);
}

void frmSysTray::SysTray1_DblClicked()
{
    if (modalWindowOpen() || IsFormLoaded(MainScreen))
        return;
    platform::runCommand(nullptr, [] { showMainScreen(); });
}

void frmSysTray::SetMenuItems()
{
    const bool mainLoaded = IsFormLoaded(MainScreen);
    mnuShowTasks->setVisible(!mainLoaded);
    mnuHideTasks->setVisible(mainLoaded);
    // While one of the program's modal dialogs is open, the icon's menu offers nothing: the dialog's opener
    // acts on its result after it closes, so the windows under it must stay.
    const bool enabled = !modalWindowOpen();
    for (QAction* item : {mnuHideTasks, mnuShowTasks, mnuExit})
        item->setEnabled(enabled);
}

void frmSysTray::mnuHideTasks_Click()
{
    if (modalWindowOpen())
        return;
    if (QWidget* main = platform::FormRegistry::instance().find(MainScreen))
        main->close();
}

void frmSysTray::mnuShowTasks_Click()
{
    if (modalWindowOpen())
        return;
    platform::runCommand(nullptr, [] { showMainScreen(); });
}

void frmSysTray::mnuExit_Click()
{
    if (modalWindowOpen())
        return;
    close();
}

void frmSysTray::closeEvent(QCloseEvent* event)
{
    // A dialog belongs to the code that opened it: its exec() returns once it is closed, and that code (often
    // holding it on the stack) destroys it and may still use the window under it. So open dialogs are only
    // closed, and the rest of the unload waits until the last of them is gone.
    if (closeDialogs()) {
        event->ignore();
        QTimer::singleShot(DialogWait, this, [this] { close(); });
        return;
    }
    for (QWidget* form : platform::FormRegistry::instance().loadedForms()) {
        if (form->objectName().compare(objectName(), Qt::CaseInsensitive) == 0)
            continue;
        // Unload: close it, and make sure a window that does not delete itself on close goes too. A window that
        // keeps something the user must settle first (a title left empty) stops the quit.
        if (!form->close()) {
            event->ignore();
            return;
        }
        if (!form->testAttribute(Qt::WA_DeleteOnClose))
            form->deleteLater();
    }
    SysTray1->setTrayVisible(false);
    platform::pumpEvents(9);
    event->accept();
}

bool frmSysTray::closeDialogs()
{
    bool open = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (!dialog)
            continue;
        // A closed dialog of ours is still there until its opener ends it; a message box that cannot be closed
        // waits for its answer.
        if (dialog->isVisible()) {
            dialog->close();
            open = true;
        } else if (platform::FormRegistry::instance().loadedForms().contains(dialog)) {
            open = true;
        }
    }
    return open;
}

bool frmSysTray::modalWindowOpen() const
{
    return QApplication::activeModalWidget() != nullptr;
}
