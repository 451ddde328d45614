#pragma once

#include <QApplication>

namespace platform {

// The programs' application object. Commands catch their own failures (runCommand); this is the last net
// for anything thrown from an event handler that is not a command: the user is told, the event is dropped,
// and the program goes on instead of ending.
class GuardedApplication : public QApplication {
    Q_OBJECT

public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
