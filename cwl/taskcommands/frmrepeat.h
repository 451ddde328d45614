#pragma once

#include <QDialog>

class QPushButton;

namespace store {
class TaskConnection;
}

namespace taskcommands {

class RepeatEditor;

// "Repeat": how the selected task repeats. OK sets the chosen rule (one undo step), Cancel changes nothing.
class frmRepeat : public QDialog {
    Q_OBJECT

public:
    frmRepeat(store::TaskConnection& connection, int taskId, QWidget* owner);

    RepeatEditor* editor = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void cmdOK_Click();

    store::TaskConnection& m_connection;
    int m_taskId;
};

} // namespace taskcommands
