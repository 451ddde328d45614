#pragma once

#include <QDialog>

class QDateEdit;
class QPushButton;

namespace store {
class TaskConnection;
}

// "New Due Date": shows one task's due day and stores the day the user picks.
class frmNewDueDate : public QDialog {
    Q_OBJECT

public:
    frmNewDueDate(store::TaskConnection& connection, QWidget* owner);

    // The task whose day the dialog changes; the picker goes to that task's current day
    // (today for a task that no longer exists).
    void setTaskID(int taskId);

    QDateEdit* DTPicker1 = nullptr;
    QPushButton* cmdSave = nullptr;

private:
    void cmdSave_Click();

    store::TaskConnection& m_connection;
    int m_taskId = 0;
};
