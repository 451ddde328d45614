/*
 * Runs a user command inside a try block and turns any exception into a critical box with one Ok
 * button, so the caller only sees true or false.
 */
#include "platform/gui/command.h"

#include "platform/gui/messagebox.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>

namespace platform {

bool runCommand(QWidget* parent, const std::function<void()>& command)
{
    // The command may close its own window before it fails.
    const QPointer<QWidget> owner(parent);
    QString failure;
    try {
        command();
        return true;
    } catch (const std::exception& error) {
        failure = QString::fromStdString(error.what());
    } catch (...) {
        failure = QCoreApplication::translate("Errors", "An unexpected error occurred.");
    }
    // The guarded pointer is null if the command destroyed its parent, so the box then opens
    // without one.
    MessageBox::show(owner.data(), failure, MessageBox::OkOnly, MessageBox::Critical);
    return false;
}

} // namespace platform
