#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace store {
class TaskConnection;
}

namespace taskcommands {

// The items of the task menu, by the names the commands use. A task view inherits them, so its menu's items are
// its own members (frmMain::mnuMarkComplete); the day view's status items are null in the past-due list.
struct TaskMenuItems {
    QMenu* mnuPopUp = nullptr;
    QAction* mnuMarkComplete = nullptr;
    QAction* mnuMarkSpecial = nullptr;
    QAction* mnuMarkNotSpecial = nullptr;
    QAction* mnuMarkIncomplete = nullptr;
    QAction* mnuDeleteTask = nullptr;
    QAction* mnuDueToday = nullptr;
    QAction* mnuDueTomorrow = nullptr;
    QAction* mnuProcrastinate = nullptr; // the submenu's own entry
    QAction* mnuPro[7] = {};
    QAction* mnuNewDueDate = nullptr;
    QAction* mnuRepeat = nullptr;       // "Repeat...", after the items above
    QAction* mnuSkipThisTime = nullptr; // "Skip This Time", shown for an open repeating task
};

// The task menu ("PopUp") and its commands, shared by every view that lists tasks. The view says which task
// the menu acts on and how it shows the outcome; the menu runs each command through platform::runCommand, so a
// failure ends the command with a message and leaves the view as it is.
class TaskMenu : public QObject {
    Q_OBJECT

public:
    // The day view offers every status command; the past-due list only "Mark Complete" (its tasks are never
    // complete) and calls its due-date item "Choose Due Date" without the dots.
    enum class Kind { DayView, PastDue };

    struct View {
        std::function<int()> selectedTask;
        // Every selected task, when the view lets the user select several; the commands then act on all of them
        // as one undo step. Unset: the selected task alone.
        std::function<QList<int>()> selectedTasks;
        // Runs before every command; false stops the command (the view has something the user must settle first).
        std::function<bool()> ready;
        // The title the delete question names ("Delete " + title + "?").
        std::function<QString()> deleteTitle;
        // After a command: shows the list again, with the task selected when keepSelection is true.
        std::function<void(int taskId, bool keepSelection)> refresh;
    };

    // Builds the menu into items. The menu belongs to owner, which is also the owner of the due-date dialog and
    // the parent of messages.
    TaskMenu(Kind kind, store::TaskConnection& connection, QWidget* owner, View view, TaskMenuItems& items);

    // Shows the items that fit a task of this status (upper-cased first; the empty text for a missing task).
    void SetPopUpMenuItems(const QString& status);

private:
    void build(Kind kind);
    void connectCommands();
    // Runs change on the selected task, then refreshes the view.
    void act(const std::function<void(const QList<int>&)>& change, bool keepSelection);
    void deleteTask();
    void chooseDueDate();
    void chooseRepeat();
    // Shows "Skip This Time" only when the selected task repeats and is open.
    void showRepeatItems();
    QList<int> selectedTasks() const;
    bool ready() const { return !m_view.ready || m_view.ready(); }

    store::TaskConnection& m_connection;
    QWidget* m_owner;
    View m_view;
    TaskMenuItems& m_items;
};

} // namespace taskcommands
