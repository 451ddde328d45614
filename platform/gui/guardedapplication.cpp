/*
 * Wraps every event delivery in a try block; an exception shows a parentless critical box with its
 * text, and the event is reported unhandled by returning false.
 */
#include "platform/gui/guardedapplication.h"

#include "platform/gui/messagebox.h"

#include <exception>

namespace platform {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    QString failure;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        failure = QString::fromStdString(error.what());
    } catch (...) {
        failure = QCoreApplication::translate("Errors", "An unexpected error occurred.");
    }
    MessageBox::show(nullptr, failure, MessageBox::OkOnly, MessageBox::Critical);
    return false;
}

} // namespace platform
