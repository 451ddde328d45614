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
            const QString verb = forward ? QStringLiteral("redone") : QStringLiteral("undone");
            platform::MessageBox::show(
                m_window,
                QStringLiteral("\"%1\" cannot be %2: the task has been changed since.").arg(outcome.what, verb),
                platform::MessageBox::OkOnly, platform::MessageBox::Information);
        }
        if (self)
            m_shown(outcome.taskId);
    });
}

void UndoActions::updateTexts()
{
    const QUndoStack& stack = undoStack();
    undoAction->setText(stack.canUndo() ? QStringLiteral("Undo %1").arg(stack.undoText()) : QStringLiteral("Undo"));
    redoAction->setText(stack.canRedo() ? QStringLiteral("Redo %1").arg(stack.redoText()) : QStringLiteral("Redo"));
    undoAction->setEnabled(stack.canUndo());
    redoAction->setEnabled(stack.canRedo());
}

} // namespace taskcommands
