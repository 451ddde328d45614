#pragma once

#include <QObject>

#include <functional>

class QAction;
class QWidget;

namespace store {
class TaskConnection;
}

namespace taskcommands {

// "Undo <what>" and "Redo <what>" for one window (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y), kept in step with the
// process's undo stack. Each runs as a command of the window on its connection, says so when the step's task was
// changed elsewhere since (the step is dropped then), and calls shown(taskId) so the window shows the task the
// step touched. The window puts the actions into a menu, or adds them to itself to have only the keys.
class UndoActions : public QObject {
    Q_OBJECT

public:
    // ready, when given, runs first: false stops the undo or redo (the window has something to settle first).
    UndoActions(store::TaskConnection& connection, QWidget* window, std::function<void(int taskId)> shown,
                std::function<bool()> ready = {});

    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;

private:
    void run(bool forward);
    void updateTexts();

    store::TaskConnection& m_connection;
    QWidget* m_window;
    std::function<void(int)> m_shown;
    std::function<bool()> m_ready;
};

} // namespace taskcommands
