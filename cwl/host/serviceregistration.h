#pragma once

#include <QString>

// The class registration of CWL on this platform: a D-Bus service file that tells the session bus how to
// start CWL when someone calls its name and nobody owns it.
namespace ServiceRegistration {

// $XDG_DATA_HOME/dbus-1/services/com.vantrey.CWL.service
QString serviceFilePath();

// The file's text for the given executable.
QString serviceFileText(const QString& executable);

// True when a system data folder (a package's /usr/share/dbus-1/services) already holds the service file for
// this executable: the bus starts it for every user, so no user needs a file of their own.
bool registeredSystemWide(const QString& executable);

// Writes (or replaces) the service file for the given executable, creating its folder, unless it is registered
// system-wide. On failure gives false and the reason in *error.
bool registerExecutable(const QString& executable, QString* error);

} // namespace ServiceRegistration
