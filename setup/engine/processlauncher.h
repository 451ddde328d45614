#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace setup {

// How Setup starts other programs: always a program path with a list of arguments, never a command line
// for a shell. Window states (minimised, hidden) have no counterpart here and are not passed. Virtual so a
// test can record the starts instead of running them.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher();

    // The environment every program Setup starts gets: Setup's own without the variables of a bus activation
    // (DBUS_STARTER_ADDRESS, DBUS_STARTER_BUS_TYPE). Setup may have been started that way; a program that
    // inherited them would take them for its own activation (CWL would serve instead of registering).
    static QProcessEnvironment environment();

    // Starts the program and waits until it has ended; false when it could not be started. A program that
    // has not ended after timeoutMs is stopped, so Setup can never hang on it.
    virtual bool runAndWait(const QString& program, const QStringList& arguments, int timeoutMs = 60000);

    // Starts the program in the given working folder (empty: the current one) and does not wait for it.
    virtual bool startDetached(const QString& program, const QStringList& arguments,
                               const QString& workingFolder = QString());
};

} // namespace setup
