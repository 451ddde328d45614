#include "cwl/host/serviceregistration.h"

#include "cwl/host/clschorewell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace ServiceRegistration {

namespace {

// The bus splits Exec= like a shell would (without running one): a path with anything beyond the plain
// characters goes in single quotes, a quote inside as '\''.
QString quotedForExec(const QString& path)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9/._+-]+$"));
    if (plain.match(path).hasMatch())
        return path;
    QString quoted = path;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

QString serviceFilePath()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return dataHome + QStringLiteral("/dbus-1/services/") + clsChorewell::ServiceName + QStringLiteral(".service");
}

QString serviceFileText(const QString& executable)
{
    return QStringLiteral("[D-BUS Service]\nName=%1\nExec=%2\n")
        .arg(clsChorewell::ServiceName, quotedForExec(executable));
}

bool registeredSystemWide(const QString& executable)
{
    // The bus reads the system data folders besides the user's own; /usr/share always.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    folders.removeAll(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    if (!folders.contains(QStringLiteral("/usr/share")))
        folders.append(QStringLiteral("/usr/share"));
    const QByteArray expected = serviceFileText(executable).toUtf8();
    for (const QString& folder : folders) {
        QFile file(folder + QStringLiteral("/dbus-1/services/") + clsChorewell::ServiceName +
                   QStringLiteral(".service"));
        if (file.open(QIODevice::ReadOnly) && file.readAll() == expected)
            return true;
    }
    return false;
}

bool registerExecutable(const QString& executable, QString* error)
{
    if (!QFileInfo(executable).isAbsolute() || executable.contains(QLatin1Char('\n')) ||
        executable.contains(QLatin1Char('\r'))) {
        *error = QStringLiteral("The program path cannot be registered: %1").arg(executable);
        return false;
    }
    if (registeredSystemWide(executable))
        return true;
    const QString path = serviceFilePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QStringLiteral("Could not create the folder of %1").arg(path);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(serviceFileText(executable).toUtf8()) < 0 || !file.commit()) {
        *error = QStringLiteral("Could not write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace ServiceRegistration
