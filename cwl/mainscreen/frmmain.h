#pragma once

#include "cwl/taskcommands/taskmenu.h"

#include <QDate>
#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QCloseEvent;
class QLabel;
class QDateEdit;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace store {
class TaskConnection;
}
namespace taskcommands {
class UndoActions;
}

// The main screen: one day's tasks with their status icons, the selected task's details, the way between
// days, and every command on tasks. It owns the task database connection for as long as it is loaded and
// deletes itself when closed; every command rebuilds the list from the database.
class frmMain : public QMainWindow, public taskcommands::TaskMenuItems {
    Q_OBJECT

public:
    // Loads the window: opens the task database at databasePath (throws store::StoreError when it will not
    // open), goes to today and lists its tasks.
    explicit frmMain(const QString& databasePath);
    frmMain();
    ~frmMain() override;

    void ShowTasks(int m_SelectTaskID);
    void DisplayTaskDetails(int taskId);
    void SetPastDueButton();
    // Shows how task taskId repeats beside "Update" (nothing for 0 or a task that does not repeat).
    void ShowRepeat(int taskId);
    void SetPopUpMenuItems();

    // Saves what the user typed into the details of the selected task, as "Update" does (one undo step), before
    // anything leaves that task. True when nothing typed is left unsaved; false when the title is empty, which is
    // refused with a message while the typed text stays in the box.
    bool SaveDetails();
    // The selected tasks, in the list's order (several with Shift, Ctrl or Ctrl+A).
    QList<int> SelectedTaskIDs() const;

    int SelectedTaskID = 0;
    int LastMouseX = 0;
    int LastMouseY = 0;

    store::TaskConnection& TaskConnection() { return *m_connection; }

    // Controls and menus, by the names the commands use.
    QDateEdit* DTPicker1 = nullptr;
    QPushButton* cmdPrev = nullptr;
    QPushButton* cmdToday = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdAddNew = nullptr;
    QPushButton* cmdPastDue = nullptr;
    QTreeWidget* tvwTasks = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* txtTitle = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QLabel* lblRepeat = nullptr; // how the selected task repeats, in words, beside "Update"
    // Says, where the desktop has no notification area, how the program goes on after "Hide".
    QLabel* lblBackground = nullptr;

    QAction* mnuAddNew = nullptr;
    QAction* mnuHide = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuShowHelp = nullptr;
    QAction* mnuAutoStart = nullptr;
    QAction* mnuAbout = nullptr;

    // The task menu's items come from taskcommands::TaskMenuItems.

    QMenu* mnuNewTaskPopUp = nullptr;
    QAction* mnuAddNewPopUp = nullptr;

    // Mouse press on the task list, at a point in the list's viewport coordinates.
    void tvwTasks_MouseDown(Qt::MouseButton button, const QPoint& point);
    void tvwTasks_DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void buildMenus();
    void connectCommands();
    bool selectEntry(QTreeWidgetItem* item, int generation);
    void openPopup(QMenu* menu);

    // Keys on the task list: the task menu (Menu key, Shift+F10), Delete, Space, and moving through the list.
    // Returns true for a key it used up.
    bool tvwTasks_KeyDown(const QKeyEvent& key);
    void toggleComplete();
    // The task an undone or redone step touched, on its day, selected.
    void showTask(int taskId);

    void cmdUpdate_Click();
    bool detailsEdited() const;
    void enableDetails(bool enabled);
    // Shows the details of the list's current entry (after Shift or Ctrl changed the selection).
    void showCurrentEntry();
    // Selects the entry of the task whose details are shown again.
    void reselectShown();
    void hide_Click();
    void moveToDay(const QDate& day);
    void AddNewTask();
    void showPastDue();
    void quit();
    void autoStartOptions();

    std::unique_ptr<store::TaskConnection> m_connection;
    taskcommands::TaskMenu* m_taskMenu = nullptr;
    taskcommands::UndoActions* m_undoActions = nullptr;
    // Bumped by every refresh, so a refresh interrupted by another (through the event pump) stops.
    int m_generation = 0;
    // The day the list shows.
    QDate m_shownDay;
};
