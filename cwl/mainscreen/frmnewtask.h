#pragma once

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace store {
class TaskConnection;
}

namespace taskcommands {
class RepeatEditor;
}

// The task the new-task dialog stored last, 0 while it has stored none since it was opened.
extern int NewTaskID;

// "New Task": asks for a day, a title, a description and whether the task is special, and stores it.
class frmNewTask : public QDialog {
    Q_OBJECT

public:
    // Opens on day (the day the main screen shows) and sets NewTaskID to 0.
    frmNewTask(store::TaskConnection& connection, const QDate& day, QWidget* owner);

    QDateEdit* DTPicker1 = nullptr;
    QLineEdit* txtTitle = nullptr;
    QPlainTextEdit* txtDescription = nullptr;
    QCheckBox* chkSpecial = nullptr;
    taskcommands::RepeatEditor* repeatEditor = nullptr; // how the new task repeats, under the description
    QPushButton* cmdSave = nullptr;

private:
    void cmdSave_Click();

    store::TaskConnection& m_connection;
};
