#include "platform/core/settingsfiles.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

QString SettingsFiles::configFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Chorewell/CWL.conf");
}

QString SettingsFiles::stateFolder()
{
    // The base directory specification: a relative path in the variable is invalid and ignored.
    QString folder = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(folder))
        folder = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(folder) + QStringLiteral("/Chorewell");
}

QString SettingsFiles::stateFile()
{
    return stateFolder() + QStringLiteral("/CWL.state");
}

void SettingsFiles::moveStateOutOfConfig(const QString& configFile, const QString& stateFile, const QStringList& keys)
{
    QSettings config(configFile, QSettings::IniFormat);
    QStringList found;
    for (const QString& key : keys) {
        if (config.contains(key))
            found.append(key);
    }
    if (found.isEmpty())
        return;
    QSettings state(stateFile, QSettings::IniFormat);
    for (const QString& key : found) {
        if (!state.contains(key))
            state.setValue(key, config.value(key));
    }
    state.sync();
    // Only once the state file holds them: a state folder that cannot be written keeps them where they were.
    if (state.status() != QSettings::NoError)
        return;
    for (const QString& key : found)
        config.remove(key);
}

} // namespace platform
