#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Where the programs keep what lasts between runs, as INI files, split the freedesktop way: what the user chose
// (the sync account, whether reminders are on) is configuration; what the programs only remember (the last day a
// reminder told of, the last sync's outcome) is state, which a user may delete or leave out of a backup.
class SettingsFiles {
public:
    // $XDG_CONFIG_HOME/Chorewell/CWL.conf
    static QString configFile();
    // $XDG_STATE_HOME/Chorewell ($XDG_STATE_HOME: ~/.local/state unless set to an absolute path)
    static QString stateFolder();
    // stateFolder()/CWL.state
    static QString stateFile();

    // Moves each of keys that configFile still holds (an earlier version kept state there) into stateFile, unless
    // stateFile has a value of its own, and removes it from configFile: once it has moved, nothing is found to
    // move again. Called before state is read or written.
    static void moveStateOutOfConfig(const QString& configFile, const QString& stateFile, const QStringList& keys);
};

} // namespace platform
