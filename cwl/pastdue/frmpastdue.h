#pragma once

#include "cwl/taskcommands/taskmenu.h"

#include <QDialog>

class QAction;
class QMenu;
class QTreeWidget;

namespace store {
class TaskConnection;
}

// "Past Due Tasks": every task due before today that is not complete, the oldest first, with its days late,
// and a context menu that completes, deletes or re-dates a task. Every action rebuilds the list.
class frmPastDue : public QDialog, public taskcommands::TaskMenuItems {
    Q_OBJECT

public:
    explicit frmPastDue(store::TaskConnection& connection);

    void ShowPastDue();

    // Right press on the list at a point in the list's viewport coordinates.
    void lstTasks_MouseDown(Qt::MouseButton button, const QPoint& point);

    QTreeWidget* lstTasks = nullptr;
    // The task menu's items come from taskcommands::TaskMenuItems; here "Delete Task" is called mnuDelete.
    QAction* mnuDelete = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    int selectedTaskId() const;
    // Selects the row of that task, when it is listed, and gives the list the focus.
    void selectTask(int taskId);
    void fitColumns();

    store::TaskConnection& m_connection;
    taskcommands::TaskMenu* m_taskMenu = nullptr;
    int m_nextRow = 0;
};
