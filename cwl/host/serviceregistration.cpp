/*
 * Writes the session bus's service file, which lets the bus start CWL when its name is called.
 * registerExecutable first checks the path. It then asks registeredSystemWide whether a system
 * data folder already holds a file with exactly the text serviceFileText builds for this
 * executable. Only when none does it create the user's services folder and write the file at
 * serviceFilePath. The comparison and the written file both come from serviceFileText, so a match
 * means the bytes are identical.
 */
#include "cwl/host/serviceregistration.h"

#include "cwl/host/clschorewell.h"
#include "platform/core/desktopentry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace ServiceRegistration {

QString serviceFilePath()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return dataHome + QStringLiteral("/dbus-1/services/") + clsChorewell::ServiceName + QStringLiteral(".service");
}

QString serviceFileText(const QString& executable)
{
    // Quoted as dbus-daemon reads Exec: the file's string escapes, then shell-like words.
    return QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2\n")
        .arg(clsChorewell::ServiceName, platform::DesktopEntry::busExecValue(executable));
}

bool registeredSystemWide(const QString& executable)
{
    // The bus reads the system data folders besides the user's own; /usr/share always.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // The user's own folder is taken out, so a file written there earlier never counts as a
    // system-wide registration.
    folders.removeAll(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    if (!folders.contains(QStringLiteral("/usr/share")))
        folders.append(QStringLiteral("/usr/share"));
    // Compared byte for byte: a system file naming another executable path does not match, and the
    // user then still gets a file of their own.
    const QByteArray expected = serviceFileText(executable).toUtf8();
    for (const QString& folder : folders) {
        QFile file(folder + QStringLiteral("/dbus-1/services/") + clsChorewell::ServiceName +
                   QStringLiteral(".service"));
        // A missing or unreadable file simply moves on to the next folder.
        if (file.open(QIODevice::ReadOnly) && file.readAll() == expected)
            return true;
    }
    return false;
}

bool registerExecutable(const QString& executable, QString* error)
{
    // Only an absolute path without line breaks is accepted: a line break inside Exec would end
    // that line of the file and start another.
    if (!QFileInfo(executable).isAbsolute() || executable.contains(QLatin1Char('\n')) ||
        executable.contains(QLatin1Char('\r'))) {
        //: %1 is the program file's path.
        *error = QCoreApplication::translate("ServiceRegistration", "The program path cannot be registered: %1")
                     .arg(executable);
        return false;
    }
    if (registeredSystemWide(executable))
        return true;
    const QString path = serviceFilePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        //: %1 is a file's path.
        *error = QCoreApplication::translate("ServiceRegistration", "Could not create the folder of %1").arg(path);
        return false;
    }
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves any
    // earlier service file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(serviceFileText(executable).toUtf8()) < 0 || !file.commit()) {
        //: %1 is a file's path, %2 the system's reason.
        *error =
            QCoreApplication::translate("ServiceRegistration", "Could not write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace ServiceRegistration
