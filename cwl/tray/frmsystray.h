#pragma once

#include "platform/gui/bringtofront.h"

#include <QWidget>

#include <functional>

class QAction;
class QMenu;
class SysTray;

// The tray window: loaded but never shown, it owns the program's notification-area icon and the icon's menu,
// and keeps the program alive while the main screen is closed. Closing it is how the program shuts down:
// it closes every other window and removes the icon.
class frmSysTray : public QWidget {
    Q_OBJECT

public:
    // Loads the window, which puts the icon into the notification area.
    frmSysTray();
    ~frmSysTray() override;

    // Shows the main screen, modeless and without an owner, loading it first when it is not loaded (its load
    // opens the task database and throws store::StoreError when that fails), and brings it to the user with the
    // desktop's permission to focus it, when the request came with one.
    static void showMainScreen(const platform::Activation& activation = {});
    // The first half of that: the main screen, loaded when it is not, but not shown yet.
    static QWidget* loadMainScreen();
    // Tests: how the main screen is loaded (by default a new frmMain on the program's own database).
    static void setMainScreenLoader(std::function<QWidget*()> loader);

    SysTray* SysTray1 = nullptr;
    QMenu* mnuTrayPopUp = nullptr;
    QAction* mnuHideTasks = nullptr;
    QAction* mnuShowTasks = nullptr;
    QAction* mnuExit = nullptr;

    void SysTray1_RClicked();
    void SysTray1_DblClicked();

protected:
    // Unload.
    void closeEvent(QCloseEvent* event) override;

private:
    void SetMenuItems();
    void mnuHideTasks_Click();
    void mnuShowTasks_Click();
    void mnuExit_Click();
    bool modalWindowOpen() const;
    // Closes every open dialog; true while one is still there (open, or closed but not yet ended by its opener).
    bool closeDialogs();
};
