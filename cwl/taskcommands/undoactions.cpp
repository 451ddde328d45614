#include "cwl/taskcommands/undoactions.h"

#include "cwl/taskcommands/taskchanges.h"
#include "platform/gui/command.h"
#include "platform/gui/messagebox.h"

#include <QAction>
#include <QPointer>
#include <QUndoStack>
#include <QWidget>

namespace taskcommands {

UndoActions::UndoActions(store::TaskConnection& connection, QWidget* window, std::function<void(int)> shown,
                         std::function<bool()> ready)
    : QObject(window), m_connection(connection), m_window(window), m_shown(std::move(shown)), m_ready(std::move(ready))
{
    undoAction = new QAction(window);
    undoAction->setShortcut(QKeySequence::Undo);
    redoAction = new QAction(window);
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(undoAction, &QAction::triggered, this, [this]() { run(false); });
    connect(redoAction, &QAction::triggered, this, [this]() { run(true); });
    // A push, an undo, a redo and a clear move the stack's index; a step dropped on redo does not (see run()).
    connect(&undoStack(), &QUndoStack::indexChanged, this, &UndoActions::updateTexts);
    updateTexts();
}

void UndoActions::run(bool forward)
{
    platform::runCommand(m_window, [this, forward]() {
        const QPointer<QObject> self(this);
        if (m_ready && (!m_ready() || !self))
            return;
        const StepOutcome outcome = forward ? redo(m_connection) : undo(m_connection);
        if (!self)
            return;
        updateTexts();
        if (outcome.taskId == 0)
            return;
        if (!outcome.done) {
            //: %1 is the step's name, e.g. "Mark Complete".
            const QString message = forward ? tr("\"%1\" cannot be redone: the task has been changed since.")
                                            //: %1 is the step's name, e.g. "Mark Complete".
                                            : tr("\"%1\" cannot be undone: the task has been changed since.");
            platform::MessageBox::show(m_window, message.arg(outcome.what), platform::MessageBox::OkOnly,
                                       platform::MessageBox::Information);
        }
        if (self)
            m_shown(outcome.taskId);
    });
}

void UndoActions::updateTexts()
{
    const QUndoStack& stack = undoStack();
    //: Edit menu item; %1 is the name of the step it undoes, e.g. "Mark Complete".
    undoAction->setText(stack.canUndo() ? tr("Undo %1").arg(stack.undoText()) : tr("Undo"));
    //: Edit menu item; %1 is the name of the step it redoes, e.g. "Mark Complete".
    redoAction->setText(stack.canRedo() ? tr("Redo %1").arg(stack.redoText()) : tr("Redo"));
    undoAction->setEnabled(stack.canUndo());
    redoAction->setEnabled(stack.canRedo());
}

} // namespace taskcommands
